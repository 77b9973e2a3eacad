/*
 * Gives tests a clock and periodic timers that they drive by hand. Start records each timer as a
 * shared Entry in a multimap keyed by id and returns a Handle whose destructor marks that Entry
 * dead; dead entries stay in the map and are skipped. Fire posts one tick of each live timer onto
 * the io_context it was started with, then blocks until that tick has run, so ticks run on the
 * worker thread of the code under test. NowMs reads a counter that changes only through Advance.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "wirelink/timer_source.h"

namespace wirelink_testing {

// A timer source the test drives: time moves only when the test says, and a timer ticks only
// when the test fires it.
class ManualTimers : public wirelink::TimerSource {
  public:
    int64_t NowMs() override { return now_ms_; }
    void Advance(int64_t ms) { now_ms_ += ms; }

    std::unique_ptr<wirelink::PeriodicTimer> Start(asio::io_context& io, int id,
                                                   std::chrono::milliseconds period,
                                                   std::function<void()> tick) override {
        std::lock_guard lock(mutex_);
        // The map and the Handle share this Entry, so the flag the destructor clears is the one
        // Fire and Period read.
        auto entry = std::make_shared<Entry>(Entry{&io, std::move(tick), period, true});
        entries_.emplace(id, entry);
        return std::make_unique<Handle>(this, entry);
    }

    // Runs one tick of every running timer with this id on its worker and waits for it (at most
    // a few seconds). Returns how many ticks ran.
    int Fire(int id) {
        std::vector<std::shared_ptr<Entry>> running;
        {
            std::lock_guard lock(mutex_);
            auto [first, last] = entries_.equal_range(id);
            for (auto it = first; it != last; ++it) {
                if (it->second->alive) {
                    running.push_back(it->second);
                }
            }
        }
        int ran = 0;
        for (const auto& entry : running) {
            auto done = std::make_shared<std::promise<bool>>();
            auto result = done->get_future();
            asio::post(*entry->io, [this, entry, done] {
                // Alive is read again on the worker, because the Handle may be destroyed after the
                // timer was collected but before the posted tick runs; such a tick is skipped and
                // not counted.
                bool alive;
                {
                    std::lock_guard lock(mutex_);
                    alive = entry->alive;
                }
                if (alive) {
                    entry->tick();
                }
                done->set_value(alive);
            });
            // A tick that has not finished within 5 seconds is not counted.
            if (result.wait_for(std::chrono::seconds(5)) == std::future_status::ready &&
                result.get()) {
                ++ran;
            }
        }
        return ran;
    }

    std::chrono::milliseconds Period(int id) {
        std::lock_guard lock(mutex_);
        for (auto [it, last] = entries_.equal_range(id); it != last; ++it) {
            if (it->second->alive) {
                return it->second->period;
            }
        }
        // A zero duration means no live timer has this id.
        return {};
    }

  private:
    struct Entry {
        asio::io_context* io;
        std::function<void()> tick;
        std::chrono::milliseconds period;
        bool alive;
    };
    class Handle : public wirelink::PeriodicTimer {
      public:
        Handle(ManualTimers* owner, std::shared_ptr<Entry> entry)
            : owner_(owner), entry_(std::move(entry)) {}
        // This takes the owner's mutex, so the ManualTimers must outlive every Handle it gave out.
        ~Handle() override {
            std::lock_guard lock(owner_->mutex_);
            entry_->alive = false;
        }

      private:
        ManualTimers* owner_;
        std::shared_ptr<Entry> entry_;
    };

    // Atomic because workers may call NowMs while the test thread calls Advance.
    std::atomic<int64_t> now_ms_{1000000};
    std::mutex mutex_;
    std::multimap<int, std::shared_ptr<Entry>> entries_;
};

}  // namespace wirelink_testing
