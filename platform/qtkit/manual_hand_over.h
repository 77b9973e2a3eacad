#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/qtkit/hand_over.h"

namespace qtkit {

// A hand-over for tests: posted work waits until the test runs it. Posting is safe from any
// thread; the work runs on the thread that calls RunOne or RunAll.
class ManualHandOver final : public HandOver {
  public:
    void Post(std::function<void()> work) override;

    // Runs the oldest waiting item; false when nothing was waiting.
    bool RunOne();
    // Runs items until none is waiting, including those posted by the items themselves;
    // returns how many ran.
    size_t RunAll();
    size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace qtkit
