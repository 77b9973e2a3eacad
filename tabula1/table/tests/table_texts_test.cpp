/*
 * Tests the seat map and the text helpers of the table: which direction sits at the bottom for a
 * player or a watcher, the window title built from TitleFacts, the round counter line and the
 * minutes left in a round.
 */
#include "tabula1/table/table_texts.h"

#include <gtest/gtest.h>

#include "tabula1/table/seat_map.h"

namespace {

TEST(SeatMapTest, TheGivenDirectionSitsAtTheBottom) {
    table::SeatMap map;
    // With no rotation, South sits at screen position 2.
    EXPECT_EQ(map.PositionOf(South), 2);
    // Rotating to West puts West at the bottom, North at the left, East at the top and South at
    // the right.
    map.Rotate(West);
    EXPECT_EQ(map.PositionOf(West), table::kBottom);
    EXPECT_EQ(map.PositionOf(North), table::kLeft);
    EXPECT_EQ(map.PositionOf(East), table::kTop);
    EXPECT_EQ(map.PositionOf(South), table::kRight);
    EXPECT_EQ(map.DirectionAt(table::kLeft), North);
    // Direction 4 and kNoSeat have no position and give -1; position -1 maps back to kNoSeat.
    EXPECT_EQ(map.PositionOf(static_cast<Direction>(4)), -1);
    EXPECT_EQ(map.PositionOf(engine::kNoSeat), -1);
    EXPECT_EQ(map.DirectionAt(-1), engine::kNoSeat);
}

TEST(TableTextsTest, AWatcherSeesTheWatchedSeatAtTheBottom) {
    // Modes 1 to 4 put the watched direction at the bottom; modes 0, 5 and 6 leave South there.
    const Direction expected[] = {South, North, East, South, West, South, South};
    for (int mode = 0; mode <= 6; ++mode) {
        EXPECT_EQ(table::WatchedBottom(mode), expected[mode]) << mode;
    }
}

// Default arguments keep each case to the facts it varies.
table::TitleFacts Facts(std::string name, bool director = false, std::string section = "",
                        int kind = 0, bool rated = false, std::string other = "", int boards = 0) {
    table::TitleFacts facts;
    facts.table_name = std::move(name);
    facts.director = director;
    facts.section_name = std::move(section);
    facts.kind = kind;
    facts.rated = rated;
    facts.other_table = std::move(other);
    facts.boards = boards;
    return facts;
}

TEST(TableTextsTest, Titles) {
    struct Case {
        table::TitleFacts facts;
        std::string title;
    };
    const Case cases[] = {
        {Facts("12-3"), "Table: 3 in Round: 12 (unrated)"},
        {Facts("Main", false, "", 0, true), "Table: Main (rated)"},
        {Facts("12-3", true, "Swiss"), "Table: Swiss in Round: 12 (unrated)"},
        {Facts("Main", true, "Swiss"), "Table: Swiss (unrated)"},
        {Facts("12-3", false, "Swiss"), "Table: 3 in Round: 12 (unrated)"},
        {Facts("2-5", false, "", 3, true),
         "Team Table: 5 in Round: 2 (unrated), No Other Table yet, Number of boards in match: 0"},
        {Facts("2-5", false, "", 3, false, "2-6", 8),
         "Team Table: 5 in Round: 2 (unrated), Other Table - 2-6, Number of boards in match: 8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table::Title(c.facts), c.title);
    }
    // TeamTitle writes "Unrated" with a capital and, even for a director, keeps the table number
    // rather than the section.
    EXPECT_EQ(table::TeamTitle(Facts("2-5", true, "Swiss", 3, false, "2-6", 8)),
              "Team Table: 5 in Round: 2 (Unrated), Other Table - 2-6, Number of boards in "
              "match: 8");
}

TEST(TableTextsTest, RoundCounter) {
    // 125 seconds is shown as 2 minutes; at 40 seconds no time is shown; 119 seconds gives the
    // singular "1 minute".
    EXPECT_EQ(table::RoundCounter(3, 3, 7, 125), "Round 3 of 7 started 2 minutes ago");
    EXPECT_EQ(table::RoundCounter(3, 3, 7, 40), "Round 3 of 7 started ");
    EXPECT_EQ(table::RoundCounter(1, 1, 3, 119), "Round 1 of 3 started 1 minute ago");
    // A current round of 0 means the tournament has not started, whatever the user's round.
    EXPECT_EQ(table::RoundCounter(3, 0, 7, 40), "Tournament has not yet started.");
    // The user's round 2 behind the current round 3 reads as running late; 600 seconds is shown as
    // 10 minutes.
    EXPECT_EQ(table::RoundCounter(2, 3, 7, 600),
              "You are playing in round 2 and running late, round 3 started 10 minutes ago");
    // A user's round ahead of the current one, or a round past the total, gives no text.
    EXPECT_EQ(table::RoundCounter(4, 3, 7, 60), "");
    EXPECT_EQ(table::RoundCounter(3, 3, 2, 60), "");

    // Starts at -1 so the last check can show that a false result leaves the previous 24 in place.
    int minutes = -1;
    EXPECT_TRUE(table::MinutesLeft(3, false, 125, minutes));
    EXPECT_EQ(minutes, 19);
    EXPECT_TRUE(table::MinutesLeft(4, true, 0, minutes));
    EXPECT_EQ(minutes, 24);
    EXPECT_FALSE(table::MinutesLeft(1, false, 0, minutes));
    EXPECT_EQ(minutes, 24);
}

}  // namespace
