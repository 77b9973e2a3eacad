#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "logging/log_observer.h"

namespace testing_support {

// Records every log line written while it lives.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    std::vector<std::string> Texts() const;
    // True when some line's text equals `text`.
    bool Contains(const std::string& text) const;

  private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

}  // namespace testing_support
