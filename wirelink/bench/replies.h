#pragma once

#include <condition_variable>
#include <mutex>

namespace bench {

// Counts the echoes a road has received and lets the sending thread wait for them.
class Replies {
  public:
    // Wakes the waiter after letting go of the lock, so it does not wake into a held lock.
    void Add(long count = 1) {
        {
            std::lock_guard lock(mutex_);
            count_ += count;
        }
        changed_.notify_all();
    }
    void WaitFor(long count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return count_ >= count; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    long count_ = 0;
};

}  // namespace bench
