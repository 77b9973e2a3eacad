/*
 * Tests the seat helpers: names, clockwise rotation, partner and right-hand opponent, steps
 * between seats, and wrap-around increments. It also covers vulnerability, both for a seat under a
 * given code and for a board number under the repeating sixteen-board schedule. A last test covers
 * Card, which splits values 1 to 52 into suit and rank.
 */
#include "tabula1/engine/rules/direction.h"

#include <gtest/gtest.h>

#include "tabula1/engine/rules/card.h"

namespace {

TEST(Direction, NamesRotationAndSides) {
    EXPECT_STREQ(DirectionName(North), "North");
    EXPECT_STREQ(DirectionName(West), "West");
    // Values outside 0 to 3 on either side are named "Illegal".
    EXPECT_STREQ(DirectionName(4), "Illegal");
    EXPECT_STREQ(DirectionName(-1), "Illegal");
    EXPECT_FALSE(engine::IsDirection(engine::kNoSeat));
    EXPECT_EQ(NextDirection(West), North);
    EXPECT_EQ(NextDirection(South), West);
    EXPECT_EQ(RotateDirection(West, 2), East);
    EXPECT_EQ(RotateDirection(North, 3), West);
    // Rotating from -1 by one step lands on North.
    EXPECT_EQ(RotateDirection(-1, 1), North);
    EXPECT_TRUE(IsNorthSouth(South));
    EXPECT_FALSE(IsNorthSouth(East));
}

TEST(Direction, PartnerRightHandAndStepsBetweenSeats) {
    EXPECT_EQ(engine::PartnerOf(North), South);
    EXPECT_EQ(engine::PartnerOf(West), East);
    EXPECT_EQ(engine::RightHandOf(North), West);
    EXPECT_EQ(engine::RightHandOf(South), East);
    // Seats outside 0 to 3 give kNoSeat rather than a wrapped seat.
    for (const int32_t no_seat : {-1, 4}) {
        EXPECT_EQ(engine::PartnerOf(no_seat), engine::kNoSeat) << no_seat;
        EXPECT_EQ(engine::RightHandOf(no_seat), engine::kNoSeat) << no_seat;
    }
    EXPECT_EQ(engine::StepsClockwise(East, East), 0);
    EXPECT_EQ(engine::StepsClockwise(North, West), 3);
    EXPECT_EQ(engine::StepsClockwise(West, East), 2);
    // The results for seat 17 and for kNoSeat are pinned exactly as the helper produces them.
    EXPECT_EQ(engine::StepsClockwise(South, 17), 3);
    EXPECT_EQ(engine::StepsClockwise(engine::kNoSeat, North), 1);
}

// Both forms of increment wrap from West to North; the postfix form returns the old value.
TEST(Direction, IncrementWrapsFromWestToNorth) {
    Direction d = West;
    EXPECT_EQ(++d, North);
    EXPECT_EQ(d++, North);
    EXPECT_EQ(d, East);
}

TEST(Direction, VulnerabilityOfASeat) {
    struct Case {
        int32_t direction;
        int32_t vulnerability;
        bool expected;
    };
    // Codes 0 to 3 mean none, North-South, East-West and both; codes outside that range never make
    // a seat vulnerable.
    const Case cases[] = {
        {North, 0, false}, {North, 1, true}, {East, 1, false}, {East, 2, true},
        {South, 2, false}, {West, 3, true},  {South, 3, true}, {North, 4, false},
        {East, -1, false}, {West, 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsVulnerable(c.direction, c.vulnerability), c.expected)
            << c.direction << " vul " << c.vulnerability;
    }
}

TEST(Direction, VulnerabilityByBoardNumberFollowsTheDuplicateSchedule) {
    // Vulnerability codes for boards 1 to 16 in turn.
    const int32_t schedule[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
    for (int32_t board = 1; board <= 16; ++board) {
        EXPECT_EQ(engine::GetBoardVulnerability(board), schedule[board - 1]) << "board " << board;
        // The schedule repeats every sixteen boards.
        EXPECT_EQ(engine::GetBoardVulnerability(board + 16), schedule[board - 1])
            << "board " << board + 16;
    }
    // Board 0 counts as board 16 and board -15 as board 1.
    EXPECT_EQ(engine::GetBoardVulnerability(0), 2);
    EXPECT_EQ(engine::GetBoardVulnerability(-15), 0);
}

TEST(Card, SuitRankAndName) {
    struct Case {
        int32_t value;
        int32_t suit;
        int32_t rank;
        const char* name;
    };
    // Values 1 to 13 are clubs with ranks 2 to 14, then diamonds, hearts and spades in blocks of
    // thirteen. Values outside 1 to 52 give no suit, rank 0 and an empty name.
    const Case cases[] = {
        {0, engine::kNoSuit, 0, ""},         {53, engine::kNoSuit, 0, ""},
        {-3, engine::kNoSuit, 0, ""},        {1, engine::kClubs, 2, "Clubs"},
        {13, engine::kClubs, 14, "Clubs"},   {14, engine::kDiamonds, 2, "Diamonds"},
        {27, engine::kHearts, 2, "Hearts"},  {50, engine::kSpades, 12, "Spades"},
        {52, engine::kSpades, 14, "Spades"},
    };
    for (const Case& c : cases) {
        Card card(c.value);
        EXPECT_EQ(card.GetSuit(), c.suit) << c.value;
        EXPECT_EQ(card.GetRank(), c.rank) << c.value;
        EXPECT_STREQ(card.GetSuitName(), c.name) << c.value;
    }
    Card card;
    EXPECT_EQ(card.GetValue(), 0);
    // Assigning an integer builds a Card from that value.
    card = 7;
    EXPECT_EQ(card, Card(7));
}

}  // namespace
