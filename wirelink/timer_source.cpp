/*
 * Supplies timers for connections. A process-wide default uses steady_clock for the current time
 * and asio steady timers for ticks, and a replaceable source can take its place, as the tests do
 * with manual timers. SetConnectionTimerSource and ConnectionTimerSource share one static pointer
 * under one mutex; while that pointer is empty, the steady default is used. A SteadyTimer rearms
 * itself before each tick and stops once destroyed.
 */
#include "wirelink/timer_source.h"

#include <mutex>

namespace wirelink {

namespace {

class SteadyTimer : public PeriodicTimer {
  public:
    SteadyTimer(asio::io_context& io, std::chrono::milliseconds period, std::function<void()> tick)
        : timer_(io),
          period_(period),
          tick_(std::move(tick)),
          alive_(std::make_shared<bool>(true)) {
        // Arming in the constructor makes the first tick come one period after creation.
        Arm();
    }
    // The pending handler holds its own copy of alive_, so a handler that runs after this
    // destructor sees false and returns without touching the destroyed timer.
    ~SteadyTimer() override {
        *alive_ = false;
        timer_.cancel();
    }

  private:
    void Arm() {
        timer_.expires_after(period_);
        timer_.async_wait([this, alive = alive_](const std::error_code& error) {
            if (error || !*alive) {
                return;
            }
            // Rearming before the tick keeps the period counted from this expiry, whatever the
            // tick takes; if the tick destroys the timer, the flag stops the rearmed wait.
            Arm();
            tick_();
        });
    }

    asio::steady_timer timer_;
    std::chrono::milliseconds period_;
    std::function<void()> tick_;
    std::shared_ptr<bool> alive_;
};

class SteadySource : public TimerSource {
  public:
    int64_t NowMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // The int argument is ignored; only the period and the tick shape the timer.
    std::unique_ptr<PeriodicTimer> Start(asio::io_context& io, int,
                                         std::chrono::milliseconds period,
                                         std::function<void()> tick) override {
        return std::make_unique<SteadyTimer>(io, period, std::move(tick));
    }
};

// Function-local statics are built on first use, so no other file's static initialization can find
// them unbuilt.
std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<TimerSource>& ConnectionSource() {
    static std::shared_ptr<TimerSource> source;
    return source;
}

}  // namespace

std::shared_ptr<TimerSource> SteadyTimerSource() {
    static std::shared_ptr<TimerSource> source = std::make_shared<SteadySource>();
    return source;
}

void SetConnectionTimerSource(std::shared_ptr<TimerSource> source) {
    std::lock_guard lock(SourceMutex());
    ConnectionSource() = std::move(source);
}

std::shared_ptr<TimerSource> ConnectionTimerSource() {
    std::lock_guard lock(SourceMutex());
    // Returns a copy taken under the lock, so the caller keeps its source alive even if another
    // thread replaces it right after.
    return ConnectionSource() ? ConnectionSource() : SteadyTimerSource();
}

}  // namespace wirelink
