#include "tabula1/table/round_part.h"

#include <gtest/gtest.h>

#include "tabula1/table/testing/fake_table_context.h"

namespace {

// The game clock's pauses wait for the next start: a start given uses one up; stopping the
// clock forgets its seconds.
TEST(RoundPartTest, TheGameClockTakesItsStartAndForgetsItWhenStopped) {
    table::FakeTableContext table;
    table::RoundPart& round = table.parts().round;
    round.PauseGameClock();
    round.PauseGameClock();
    round.SetNewGameClockStart(30);
    EXPECT_EQ(round.pending_pauses(), 1);
    EXPECT_EQ(round.game_clock_start(), 30);
    round.StartGameClock();
    EXPECT_TRUE(round.game_clock_running());
    round.StopGameClock();
    EXPECT_FALSE(round.game_clock_running());
    EXPECT_EQ(round.game_clock_start(), 0);
}

}  // namespace
