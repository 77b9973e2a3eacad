/*
 * Runs a clock thread that wakes once per period and counts one second unless a pause is pending.
 * It reports the new count through the tick callback. thread_ is initialised last, so every other
 * member exists before Run starts. Stop sets stopping_ under the lock, wakes the thread and joins
 * it.
 */
#include "tabula1/table/game_clock.h"

#include <exception>

#include "logging/logging.h"

namespace table {

GameClock::GameClock(Logging& log, std::atomic<int>& seconds, const std::atomic<int>& pauses,
                     std::function<void(int seconds)> tick, std::chrono::milliseconds period)
    : log_(log),
      seconds_(seconds),
      pauses_(pauses),
      tick_(std::move(tick)),
      period_(period),
      thread_([this] { Run(); }) {}

GameClock::~GameClock() {
    Stop();
}

void GameClock::Stop() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void GameClock::Run() {
    std::unique_lock<std::mutex> hold(lock_);
    // The predicate returns true only once stopping_ is set; a plain timeout returns false and
    // counts the next second.
    while (!wake_.wait_for(hold, period_, [this] { return stopping_; })) {
        if (pauses_ != 0) {
            continue;
        }
        const int seconds = ++seconds_;
        // The lock is released during the tick, so Stop can set stopping_ without waiting for the
        // callback to finish.
        hold.unlock();
        try {
            tick_(seconds);
        } catch (const std::exception& error) {
            log_.Add(DebugError, "GameClock - stopped by an exception: %s", error.what());
            return;
        } catch (...) {
            log_.Add(DebugError, "GameClock - stopped by an exception");
            return;
        }
        hold.lock();
    }
}

}  // namespace table
