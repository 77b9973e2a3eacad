/*
 * Queues posted work in a mutex-guarded deque and runs it on demand, oldest first, one item per
 * RunOne.
 */
#include "platform/qtkit/manual_hand_over.h"

#include <utility>

namespace qtkit {

void ManualHandOver::Post(std::function<void()> work) {
    // An empty function is dropped rather than queued, so RunOne never calls an empty target.
    if (!work) {
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

bool ManualHandOver::RunOne() {
    std::function<void()> work;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) {
            return false;
        }
        work = std::move(queue_.front());
        queue_.pop_front();
    }
    // Outside the lock, so that the work may post more.
    work();
    return true;
}

size_t ManualHandOver::RunAll() {
    size_t ran = 0;
    while (RunOne()) {
        ++ran;
    }
    return ran;
}

size_t ManualHandOver::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace qtkit
