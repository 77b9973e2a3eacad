/*
 * Captures log records by installing an observer that appends each record under a mutex, and
 * removes it with an empty observer on destruction. The accessors lock the same mutex and return
 * copies, so they can be called while other threads still log.
 */
#include "testing/log_capture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    SetLogObserver([this](const LogRecord& record) {
        std::lock_guard lock(mutex_);
        records_.push_back(record);
    });
}

LogCapture::~LogCapture() {
    SetLogObserver({});
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& record : records_) {
        texts.push_back(record.text);
    }
    return texts;
}

bool LogCapture::Contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.text == text; });
}

}  // namespace testing_support
