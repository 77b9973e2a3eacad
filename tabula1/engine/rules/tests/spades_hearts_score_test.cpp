/*
 * Table-driven checks of CScore. Each spades case passes the bets and tricks of the four seats
 * with the running bag counts. It then compares both sides' scores, the bonuses, the North-South
 * penalty and bags, and the North-South running count that comes back. A hearts check stores the
 * points of the four seats.
 */
#include "tabula1/engine/rules/c_score.h"

#include <gtest/gtest.h>

namespace {

struct SpadesCase {
    const char* label;
    bool rubber;
    // Bets and tricks of North, South, East, West.
    int32_t bets[4];
    int32_t tricks[4];
    // A running count of -1 scores without bags, and the count stays -1. In that mode the cases
    // show that a set gives its points to the opponents and that each overtrick costs one.
    int16_t ns_running;
    int16_t ew_running;
    int32_t ns_score;
    int32_t ew_score;
    int16_t ns_bonus;
    int16_t ew_bonus;
    int16_t ns_penalty;
    int16_t ns_bags;
    int16_t ns_running_after;
};

TEST(CScoreSpades, StandardRubberAndWithoutBags) {
    // The first two cases traced: North-South bet 3 + 2 = 5 and take 4 + 2 = 6, so 50 plus 1 bag
    // gives 51, and the running count goes from 8 to 9. East-West bet 8 and take 7, so they are
    // set for -80. Taking 7 tricks with 9 running adds 2 bags, for 52. The count reaches 11, so
    // 100 comes off (-48) and 10 bags are removed, leaving 1. With rubber the 52 and the 11 stay.
    const SpadesCase cases[] = {
        {"bets made with a bag", false, {3, 2, 4, 4}, {4, 2, 4, 3}, 8, 0, 51, -80, 0, 0, 0, 1, 9},
        {"tenth bag costs 100",
         false,
         {3, 2, 4, 4},
         {5, 2, 3, 3},
         9,
         0,
         -48,
         -80,
         0,
         0,
         -100,
         2,
         1},
        {"nil made", false, {0, 4, 4, 4}, {0, 5, 4, 4}, 0, 0, 141, 80, 100, 0, 0, 1, 1},
        {"nil set does not help partner",
         false,
         {0, 4, 4, 4},
         {2, 3, 4, 4},
         0,
         0,
         -140,
         80,
         0,
         0,
         -100,
         0,
         0},
        {"double nil made", false, {14, 3, 3, 4}, {0, 3, 6, 4}, 0, 0, 230, 73, 200, 0, 0, 0, 0},
        {"double nil set", false, {14, 3, 3, 4}, {1, 3, 5, 4}, 0, 0, -170, 72, 0, 0, -200, 0, 0},
        {"rubber keeps counting bags",
         true,
         {3, 2, 4, 4},
         {5, 2, 3, 3},
         9,
         0,
         52,
         -80,
         0,
         0,
         0,
         2,
         11},
        {"without bags: set gives the opponents",
         false,
         {3, 2, 4, 4},
         {2, 2, 5, 4},
         -1,
         -1,
         -50,
         129,
         0,
         0,
         0,
         0,
         -1},
        {"without bags: each overtrick costs one",
         false,
         {3, 2, 3, 3},
         {4, 2, 4, 3},
         -1,
         -1,
         49,
         59,
         0,
         0,
         0,
         0,
         -1},
        {"without bags: 14 is a bet",
         false,
         {14, 0, 3, 3},
         {5, 0, 4, 4},
         -1,
         -1,
         -40,
         198,
         100,
         0,
         0,
         0,
         -1},
        {"without bags: nils",
         false,
         {3, 3, 0, 0},
         {6, 6, 1, 0},
         -1,
         -1,
         154,
         -1,
         100,
         100,
         0,
         0,
         -1},
    };
    for (const SpadesCase& c : cases) {
        Logging log;
        CScore score(log, c.rubber);
        // Copies, because SetSpadesScore writes the updated running counts back through these
        // arguments, which the loop checks.
        int16_t ns_running = c.ns_running;
        int16_t ew_running = c.ew_running;
        score.SetSpadesScore(c.bets[0], c.tricks[0], c.bets[1], c.tricks[1], c.bets[2], c.tricks[2],
                             c.bets[3], c.tricks[3], ns_running, ew_running);
        EXPECT_EQ(score.GetNSScore(), c.ns_score) << c.label;
        EXPECT_EQ(score.GetEWScore(), c.ew_score) << c.label;
        EXPECT_EQ(score.GetNSBonus(), c.ns_bonus) << c.label;
        EXPECT_EQ(score.GetEWBonus(), c.ew_bonus) << c.label;
        EXPECT_EQ(score.GetNSPenalty(), c.ns_penalty) << c.label;
        EXPECT_EQ(score.GetNSBags(), c.ns_bags) << c.label;
        EXPECT_EQ(ns_running, c.ns_running_after) << c.label;
    }
}

TEST(CScoreHearts, StoresThePointsAndMarksTheDealScored) {
    Logging log;
    CScore score(log, false);
    EXPECT_EQ(score.SetHeartsScore({0, 26, 26, 26}), 0);
    EXPECT_TRUE(score.IsScored());
    EXPECT_EQ(score.GetHeartsPoints(North), 0);
    EXPECT_EQ(score.GetHeartsPoints(West), 26);
    EXPECT_EQ(score.GetHeartsPoints(-1), 0);
}

}  // namespace
