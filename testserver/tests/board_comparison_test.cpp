/*
 * Checks the score-to-result conversions: Imps must match each case's IMPs, and CompareBoard gives
 * North-South the IMPs with East-West the negation, or North-South the per cent with East-West the
 * rest of 100. A plus of 10 is 0 IMPs but 100 per cent, since any positive score takes the whole
 * per-cent comparison.
 */
#include "testserver/board_comparison.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardComparison, ScoresTurnIntoImpsOrPerCent) {
    struct Case {
        int32_t score;
        int32_t imps;
        double per_cent;
    };
    for (const Case& each :
         {Case{0, 0, 50}, Case{10, 0, 100}, Case{20, 1, 100}, Case{-100, -3, 0}, Case{420, 9, 100},
          Case{430, 10, 100}, Case{-620, -12, 0}, Case{3990, 23, 100}, Case{7600, 24, 100}}) {
        SCOPED_TRACE(each.score);
        EXPECT_EQ(testserver::Imps(each.score), each.imps);
        const testserver::SideResults imps =
            testserver::CompareBoard(testserver::kImpTable, each.score);
        EXPECT_EQ(imps.north_south, each.imps);
        EXPECT_EQ(imps.east_west, -each.imps);
        const testserver::SideResults per_cent =
            testserver::CompareBoard(testserver::kPerCentTable, each.score);
        EXPECT_EQ(per_cent.north_south, each.per_cent);
        EXPECT_EQ(per_cent.east_west, 100 - each.per_cent);
    }
}

}  // namespace
