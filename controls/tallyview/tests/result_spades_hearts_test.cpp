// The results list at spades and hearts tables: scores and bags, results seen from the
// player's side, the running totals that end a game, and the tournament average.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/tallyview/result_model.h"
#include "controls/tallyview/tests/result_fixtures.h"

namespace tallyview {
namespace {

using testing::ElementsAre;

// Seat values for the last argument of the add and modify calls; 7, used in a tournament case
// below, lies outside them.
constexpr int32_t kNorth = 0;
constexpr int32_t kEast = 1;
constexpr int32_t kSouth = 2;
constexpr int32_t kWest = 3;

// SpadesInit with (tournament, team, money).
ResultModel Spades(bool tournament, bool team = false, bool money = false) {
    ResultModel model;
    // A failed SpadesInit fails the test, but the model is still returned so the caller's checks
    // run and report too.
    EXPECT_EQ(model.SpadesInit(0, tournament, team, money, 0), S_OK);
    return model;
}

TEST(SpadesResults, PlainRoomsSumScoresAndBagsUntilAGameEnds) {
    ResultModel model = Spades(false);
    EXPECT_EQ(model.caption(), "Spades");
    EXPECT_TRUE(model.totals_shown());
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "NS", "Bags NS", "EW", "Bags EW"));
    EXPECT_EQ(model.SpadesAddUs(1, 1, 50, 30, 7, 3, 0, kNorth), S_OK);
    // Totals read NS score, NS bags, EW score, EW bags; after board 1 they are that row's own
    // values.
    EXPECT_THAT(model.totals(), ElementsAre("50", "7", "30", "3"));
    EXPECT_EQ(model.SpadesAddUs(2, 0, 60, 40, 5, 2, 0, kNorth), S_OK);
    // NS 50 + 60 = 110 and EW 30 + 40 = 70 add up, as do the EW bags 3 + 2 = 5, while the NS bags
    // 7 + 5 = 12 are expected as 2. A second argument of 0 leaves the row's # cell empty.
    EXPECT_THAT(model.totals(), ElementsAre("110", "2", "70", "5"));
    // Board 2 is already in the list, so adding it again is refused and adds no row, as the three
    // rows below show.
    EXPECT_EQ(model.SpadesAddUs(2, 2, 1, 1, 1, 1, 0, kNorth), E_INVALIDARG);
    EXPECT_EQ(model.SpadesAddUs(3, 3, 390, 20, 0, 0, 0, kNorth), S_OK);
    // At 110 + 390 = 500 for NS the totals go back to zero while the rows stay, the last one
    // marked with *.
    EXPECT_THAT(model.totals(), ElementsAre("0", "0", "0", "0"));
    EXPECT_THAT(Rows(model.ours()), ElementsAre("1|50|7|30|3", "|60|5|40|2", "*3|390|0|20|0"));
    // In a plain room the direction, East here, does not change the column order; only the row's
    // values are replaced.
    EXPECT_EQ(model.SpadesModifyUsExt(3, 400, 20, 1, 0, kEast), S_OK);
    EXPECT_EQ(Rows(model.ours()).back(), "*3|400|1|20|0");
    EXPECT_EQ(model.ClearRabber(), S_OK);
    EXPECT_THAT(Rows(model.ours()), testing::IsEmpty());
}

// In a tournament the first pair is the player's side: East puts EW 80 and 3 bags first and South
// puts NS 120 and 2 first. A seat outside the four leaves every cell blank, and a plain room keeps
// NS first whatever the seat.
TEST(SpadesResults, TournamentColumnsFollowThePlayersSide) {
    struct Case {
        bool tournament;
        int32_t direction;
        const char* row;
    };
    const Case cases[] = {
        {true, kEast, "*1|80|3|120|2"},
        {true, kSouth, "*1|120|2|80|3"},
        {true, 7, "*1||||"},
        {false, kEast, "*1|120|2|80|3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ResultModel model = Spades(c.tournament);
        EXPECT_EQ(model.SpadesAddUs(1, 1, 120, 80, 2, 3, 0, c.direction), S_OK);
        EXPECT_THAT(Rows(model.ours()), ElementsAre(c.row));
    }
}

TEST(SpadesResults, TheTournamentAverageCountsOurSidesResults) {
    ResultModel model = Spades(true);
    EXPECT_EQ(model.caption(), "Duplicate Spades");
    // Tournament rooms hide the totals and the Clear button, and the titles name sides rather than
    // pairs.
    EXPECT_FALSE(model.totals_shown());
    EXPECT_FALSE(model.clear_shown());
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "We", "%", "They", "%"));
    EXPECT_EQ(model.SpadesAddUs(1, 1, 120, 80, 0, 0, 0, kWest), S_OK);
    // Board 2 differs from board 1 only in its seventh argument, 1.
    EXPECT_EQ(model.SpadesAddUs(2, 2, 120, 80, 0, 0, 1, kWest), S_OK);
    // The stored direction is West: the East-West result is ours.
    EXPECT_EQ(model.SpadesModifyUs(1, 40, 60, 120, 80, kWest), S_OK);
    EXPECT_EQ(model.SpadesModifyUs(2, 90, 10, 120, 80, kWest), S_OK);
    // Each row shows our score and percentage, then theirs: for West, board 1 gives 80 with 60 and
    // 120 with 40.
    EXPECT_THAT(Rows(model.ours()), ElementsAre("1|80|60|120|40", "*2|80|10|120|90"));
    // The expected 60.00 equals board 1's 60 % alone; board 2's 10 % does not enter it.
    EXPECT_EQ(model.totals_line(), "Average 60.00 %");
}

TEST(SpadesResults, TeamRowsOfOtherTablesShowButDoNotCount) {
    ResultModel model = Spades(false, true);
    EXPECT_EQ(model.SpadesAddUs(1, 1, 50, 30, 7, 3, 0, kNorth), S_OK);
    EXPECT_EQ(model.SpadesAddThem(1, 900, pt_None, 40, 60, 4, 6, kNorth), S_OK);
    // A second call for game 900 adds no row: the row keeps the scores 40 and 60 and shows the new
    // bags 5 and 7.
    EXPECT_EQ(model.SpadesAddThem(1, 900, pt_None, 0, 0, 5, 7, kNorth), S_OK);
    EXPECT_THAT(Rows(model.others()), ElementsAre("|40|5|60|7"));
    EXPECT_THAT(model.totals(), ElementsAre("50", "7", "30", "3"));
}

TEST(SpadesResults, MoneyRowsShowResultsOnceTheBoardIsComplete) {
    ResultModel model = Spades(false, false, true);
    EXPECT_EQ(model.SetCompareAmount4Money(2), S_OK);
    EXPECT_EQ(model.SpadesAddUs(1, 1, 100, 50, 0, 0, 0, kSouth), S_OK);
    EXPECT_EQ(model.SpadesModifyUs(1, 70, 30, 100, 50, kSouth), S_OK);
    // With a compare amount of 2 and only our result known, the row's second and fourth cells stay
    // empty after the modify.
    EXPECT_THAT(Rows(model.ours()), ElementsAre("*|100||50|"));
    EXPECT_EQ(model.SpadesAddThem(1, 901, pt_TopPlayer, 80, 90, 30, 70, kSouth), S_OK);
    // Another table's result completes the board, so the modify's values 70 and 30 now appear.
    EXPECT_THAT(Rows(model.ours()), ElementsAre("*|100|70|50|30"));
    EXPECT_THAT(Rows(model.others()), ElementsAre("[3]|80|30|90|70"));
    EXPECT_EQ(model.SetReplayOn(), S_OK);
    EXPECT_TRUE(model.replay_enabled());
    // No game ID was added, so the page address ends with a game ID of 0.
    EXPECT_EQ(model.OnInteractiveReplay(),
              "https://spades.quillory.example/spades/Vugraph/InteractiveReplay.asp?GameID=0");
}

TEST(HeartsResults, PlainRoomsSumTheSeatsUntilOneReachesAHundred) {
    ResultModel model;
    EXPECT_EQ(model.HeartsInit(0, 0, 0, 0), S_OK);
    EXPECT_EQ(model.caption(), "Hearts");
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "North", "East", "South", "West"));
    EXPECT_EQ(model.HeartsAddUs(1, 1, 10, 26, 0, 30, 0, kNorth), S_OK);
    EXPECT_EQ(model.HeartsAddUs(2, 2, 20, 60, 5, 0, 0, kNorth), S_OK);
    // Each seat sums its column: North 10 + 20 = 30, East 26 + 60 = 86, South 0 + 5 = 5, West 30 +
    // 0 = 30.
    EXPECT_THAT(model.totals(), ElementsAre("30", "86", "5", "30"));
    EXPECT_EQ(model.HeartsModifyUsExt(2, 21, 59, 5, 0, kNorth), S_OK);
    // Changing board 2 to 21 and 59 replaces the row's cells but leaves the totals where the adds
    // put them.
    EXPECT_THAT(model.totals(), ElementsAre("30", "86", "5", "30"));
    EXPECT_EQ(model.HeartsAddUs(3, 3, 0, 14, 12, 0, 0, kNorth), S_OK);
    // East's 86 + 14 = 100 reaches a hundred, so the totals go back to zero.
    EXPECT_THAT(model.totals(), ElementsAre("0", "0", "0", "0"));
    EXPECT_THAT(Rows(model.ours()), ElementsAre("1|10|26|0|30", "2|21|59|5|0", "*3|0|14|12|0"));
}

TEST(HeartsResults, TournamentListsShowTheBoardOnly) {
    ResultModel model;
    EXPECT_EQ(model.HeartsInit(0, 1, 0, 0), S_OK);
    EXPECT_FALSE(model.totals_shown());
    EXPECT_THAT(model.ours().titles, ElementsAre("#"));
    EXPECT_EQ(model.HeartsAddUs(1, 1, 10, 26, 0, 30, 0, kNorth), S_OK);
    EXPECT_EQ(model.HeartsModifyUsExt(1, 9, 9, 9, 9, kEast), S_OK);
    EXPECT_THAT(Rows(model.ours()), ElementsAre("*1"));
    // The model still holds 10 in the row's second cell after the modify to nines, though only the
    // # column is shown.
    EXPECT_EQ(model.ours().items[0].cells[1], "10");
    // A second HeartsInit on the same model is refused.
    EXPECT_EQ(model.HeartsInit(0, 0, 0, 0), OLE_E_BLANK);
}

}  // namespace
}  // namespace tallyview
