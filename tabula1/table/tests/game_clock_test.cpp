#include "tabula1/table/game_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "logging/logging.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

constexpr std::chrono::milliseconds kPeriod{1};

// The counts a clock reported, for the test thread to wait for.
class Ticks {
  public:
    void Add(int seconds) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            seen_.push_back(seconds);
        }
        added_.notify_all();
    }
    // Waits until `count` counts have come; false when they do not come within a minute.
    bool WaitFor(size_t count) {
        std::unique_lock<std::mutex> hold(lock_);
        return added_.wait_for(hold, std::chrono::minutes(1),
                               [&] { return seen_.size() >= count; });
    }
    std::vector<int> seen() {
        std::lock_guard<std::mutex> hold(lock_);
        return seen_;
    }

  private:
    std::mutex lock_;
    std::condition_variable added_;
    std::vector<int> seen_;
};

// Lets several periods pass: a second clock of the same period counts `periods` times.
void WaitPeriods(int periods) {
    std::atomic<int> seconds{0};
    const std::atomic<int> no_pauses{0};
    Ticks ticks;
    Logging log;
    table::GameClock measure(
        log, seconds, no_pauses, [&ticks](int value) { ticks.Add(value); }, kPeriod);
    ASSERT_TRUE(ticks.WaitFor(static_cast<size_t>(periods)));
}

// The clock counts once a period from the value set, stands while a pause is pending, counts on
// from where it stood once the pause is over, and is joined when stopped.
TEST(GameClockTest, CountsUnlessPausedAndStops) {
    std::atomic<int> seconds{58};
    std::atomic<int> pauses{0};
    Ticks ticks;
    Logging log;
    table::GameClock clock(
        log, seconds, pauses,
        [&](int value) {
            // A pause arrives with the second count, before the clock can count again.
            if (value == 60) {
                pauses = 1;
            }
            ticks.Add(value);
        },
        kPeriod);
    ASSERT_TRUE(ticks.WaitFor(2));
    WaitPeriods(5);
    EXPECT_EQ(seconds, 60);
    EXPECT_EQ(ticks.seen(), (std::vector<int>{59, 60}));

    pauses = 0;
    ASSERT_TRUE(ticks.WaitFor(3));
    clock.Stop();
    const std::vector<int> stopped = ticks.seen();
    EXPECT_EQ(stopped[2], 61);
    WaitPeriods(5);
    EXPECT_EQ(ticks.seen(), stopped);
}

// A tick that throws stops the clock, with a line in the log.
TEST(GameClockTest, ATickThatThrowsStopsTheClockWithALine) {
    testing_support::LogCapture capture;
    std::atomic<int> seconds{0};
    const std::atomic<int> no_pauses{0};
    Ticks ticks;
    Logging log;
    table::GameClock clock(
        log, seconds, no_pauses,
        [&ticks](int value) {
            ticks.Add(value);
            throw std::runtime_error("no window");
        },
        kPeriod);
    ASSERT_TRUE(ticks.WaitFor(1));
    WaitPeriods(5);
    clock.Stop();
    EXPECT_EQ(ticks.seen(), std::vector<int>{1});
    bool logged = false;
    for (const LogRecord& record : capture.Records()) {
        logged = logged || (record.level == DebugError &&
                            record.text == "GameClock - stopped by an exception: no window");
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace table_control_test
