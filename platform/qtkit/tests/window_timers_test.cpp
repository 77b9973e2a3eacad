/*
 * Tests WindowTimers on a live event loop: arming an armed id replaces its period, killing stops
 * it, killing an unknown id is harmless, and a handler may kill its own timer while others keep
 * firing. The fixture's timers record each fired id in fired_.
 */
#include "platform/qtkit/window_timers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "testing/run_events.h"

namespace qtkit {
namespace {

class WindowTimersTest : public ::testing::Test {
  protected:
    // Runs the event loop for about `milliseconds`.
    void Run(int milliseconds) {
        RunUntil([] { return false; }, milliseconds);
    }
    // Runs the event loop until `done` holds or `milliseconds` pass.
    template <class Done>
    void RunUntil(Done done, int milliseconds = 10'000) {
        testing_support::RunEventsUntil(done, milliseconds);
    }

    int argc_ = 1;
    char name_[16] = "qtkit_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
    std::vector<int> fired_;
    // Declared after fired_, timers_ is built after and destroyed before the vector its handler
    // fills.
    WindowTimers timers_{[this](int id) { fired_.push_back(id); }};
};

TEST_F(WindowTimersTest, ArmingAnArmedIdChangesItsPeriodAndKillingStopsIt) {
    timers_.Set(10, 60'000);
    // Only the 1 ms period can give two firings quickly; a surviving 60-second timer could not.
    timers_.Set(10, 1);
    EXPECT_EQ(timers_.Period(10), 1);
    RunUntil([&] { return fired_.size() >= 2; });
    ASSERT_GE(fired_.size(), 2u);
    for (const int id : fired_) {
        EXPECT_EQ(id, 10);
    }

    timers_.Kill(10);
    EXPECT_FALSE(timers_.IsArmed(10));
    fired_.clear();
    // 30 ms covers about thirty periods of the killed timer, and none may come.
    Run(30);
    EXPECT_TRUE(fired_.empty());
    // Killing an id that is not armed does nothing.
    timers_.Kill(10);
    timers_.Kill(99);
    EXPECT_EQ(timers_.Period(99), 0);
}

TEST_F(WindowTimersTest, AHandlerMayKillItsOwnTimerAndTheOthersGoOn) {
    // The handler names timers itself, which is fine because it is called only once the loop runs,
    // after timers is built.
    WindowTimers timers([&](int id) {
        fired_.push_back(id);
        if (id == 20) {
            timers.Kill(20);
        }
    });
    timers.Set(20, 1);
    timers.Set(60, 1);
    // Waiting for 60's second firing gives 20 time to fire again, had its kill not held.
    RunUntil([&] { return std::count(fired_.begin(), fired_.end(), 60) > 1; });
    EXPECT_EQ(std::count(fired_.begin(), fired_.end(), 20), 1);
    EXPECT_GT(std::count(fired_.begin(), fired_.end(), 60), 1);
    EXPECT_FALSE(timers.IsArmed(20));
    EXPECT_TRUE(timers.IsArmed(60));
}

}  // namespace
}  // namespace qtkit
