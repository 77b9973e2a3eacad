// The results at the table: the control's set-up, the board results of our table and of the
// others, team spades, running totals, the rank list and the control's events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/results_fixtures.h"
#include "tabula1/table/tests/table_fixture.h"
#include "tabula1/table/tour_result_text.h"

namespace table_control_test {
namespace {

using results_test::BridgeResults;
using results_test::FakeResult;
using results_test::ResultRow;
using results_test::SpadesResults;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for the results control: each test hosts a recording FakeResult under the results slot,
// opens a table around it, and reads back what the table asked of the control through Take.
class ResultsAtTableTest : public TableFixture {
  protected:
    // Opens table "3-12" with the seats of `seats` (the user is "ann") and the control in place.
    void Open(const std::array<std::string, 4>& seats, bool spades = false, bool team = false,
              bool vugraph = false, bool hearts = false) {
        // The fake is hosted before Init and NewTable because the control's set-up lines come out
        // of that opening; with nothing hosted, the results calls below have no control to reach.
        view_.hosted[table::kResults] = result_.get();
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", spades, vugraph, hearts, 0);
        table_->NewTable("3-12", 0, 0);
        ByteBuilder info = table_test::TableInfo(seats);
        // A team table is only a different table kind in the table info; it is written over the
        // built message before delivery, so it takes effect in the same opening.
        if (team) {
            info.I32(table_test::kTableKind, TableOptions::kTeamsKind);
        }
        Deliver(info);
    }
    // std::exchange hands back the recorded lines and leaves the list empty, so each Take sees
    // only the calls made since the previous one.
    std::vector<std::string> Take() { return std::exchange(result_->lines, {}); }

    com::ComPtr<FakeResult> result_ = com::MakeObject<FakeResult>();
};

TEST_F(ResultsAtTableTest, TheControlIsInitialisedOnceByTheTablesEdition) {
    // The fourth flag is vugraph, which adds SetVugraphOn after SetReplayOff; Init itself comes
    // only with the table's first opening.
    Open({"ann", "bob", "cat", "dan"}, false, false, true);
    EXPECT_THAT(Take(), ElementsAre("Init(0,0,0,0)", "SetReplayOff()", "SetVugraphOn()"));
    // The next table rebinds the session only.
    table_->NewTable("3-13", 0, 0);
    Deliver(table_test::TableInfo({"ann", "", "", ""}));
    EXPECT_THAT(Take(), ElementsAre("SetReplayOff()", "SetVugraphOn()"));

    // A table without the control works without results.
    view_.hosted.clear();
    table_->NewTable("3-14", 0, 0);
    Deliver(table_test::TableInfo({"ann", "", "", ""}));
    table_->core().gui()->ShowBoardResults(*std::make_unique<BoardResultsSt>(
        BridgeResults("3-14", 9, 3, 8, {{.game = 8, .players = {"ann", "b", "c", "d"}}})));
    table_->core().gui()->SetSpadesScoreIntoResultsX(1, 2, 3, 4);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ResultsAtTableTest, AMoneyRoomsListIsAMoneyList) {
    view_.hosted[table::kResults] = result_.get();
    // The money-room flag in Init gives SetMoneyPlay in place of any vugraph line.
    table_->Init("Main Room", table::kMoneyRoom, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    EXPECT_THAT(Take(), ElementsAre("Init(0,0,0,0)", "SetReplayOff()", "SetMoneyPlay()"));
}

TEST_F(ResultsAtTableTest, SpadesTeamTablesInitialiseTheSpadesList) {
    // Spades together with a team table sets up the list with SpadesInit rather than Init.
    Open({"ann", "bob", "cat", "dan"}, true, true);
    EXPECT_THAT(Take(), ElementsAre("SpadesInit(0,0,0,1,0,0)", "SetReplayOff()"));
}

TEST_F(ResultsAtTableTest, OurTablesRecordCreditsTheUsersSide) {
    // The user sits East; in the second record no name is the user's: the own direction counts.
    Open({"bob", "ann", "cat", "dan"});
    Take();
    struct Case {
        std::array<std::string, 4> players;
        const char* modify;
    };
    // Results are truncated, not rounded: in the first two cases the user's East-West side gets 38
    // from 38.9, and with "ann" at North in the third case it gets 62 from 62.7.
    const Case cases[] = {
        {{"bob", "cat", "dan", "ann"}, "ModifyUs(9,8,38,3NT= N,400)"},
        {{"w", "x", "y", "z"}, "ModifyUs(9,8,38,3NT= N,400)"},
        {{"ann", "x", "y", "z"}, "ModifyUs(9,8,62,3NT= N,400)"},
    };
    // Each record holds our game 8 and another table's game 11, so every case expects the same
    // order: the game stored for our row, our row modified, then the other table's row added.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modify);
        BoardResultsSt results =
            BridgeResults("3-12", 9, 3, 8,
                          {{.game = 8, .players = c.players, .ns_result = 62.7, .ew_result = 38.9},
                           {.game = 11,
                            .players = {"p", "q", "r", "s"},
                            .ns_result = 12.5,
                            .declarer = West,
                            .level = 4,
                            .strain = 4,
                            .over = -1,
                            .score = -50,
                            .top_player = 2}});
        table_->core().gui()->ShowBoardResults(results);
        EXPECT_THAT(Take(),
                    ElementsAre("AddGameIDToUs(9,8)", c.modify, "AddThem(9,11,3,4S-1 W,50,12)"));
    }
}

TEST_F(ResultsAtTableTest, OtherTablesNeedOurRowOfTheBoard) {
    Open({"ann", "bob", "cat", "dan"});
    table_->core().Session()->GetMyPlayer()->AddFriend("q");
    Take();
    const BoardResultsSt other = BridgeResults(
        "3-99", 9, 3, 5,
        {{.game = 5, .players = {"p", "q", "r", "s"}, .ns_result = 51, .top_player = 0},
         {.game = 8, .players = {"ann", "b", "c", "d"}, .ns_result = 49}});
    // The record is passed to ShowBoardResults by reference, so the test keeps the original and
    // sends the same copy to both calls.
    BoardResultsSt copy = other;
    table_->core().gui()->ShowBoardResults(copy);
    // While the control reports no row of board 9, the record stops after the check and adds
    // nothing.
    EXPECT_THAT(Take(), ElementsAre("CheckUsBoardExists(9)"));

    // Giving the fake a game for board 9 lets GetUsGameID answer 8, which picks "ann"'s row as
    // ours (49) and adds game 5 as another table.
    result_->games[9] = 8;
    table_->core().gui()->ShowBoardResults(copy);
    EXPECT_THAT(Take(), ElementsAre("CheckUsBoardExists(9)", "GetUsGameID(9)",
                                    "AddThem(9,5,0,3NT= N,400,51)", "ModifyUs(9,8,49,3NT= N,400)"));
}

TEST_F(ResultsAtTableTest, OneBoardResultModifiesOurRowOnceOnACopy) {
    Open({"ann", "bob", "cat", "dan"});
    Take();
    BoardResultsSt result = BridgeResults(
        "3-12", 9, 3, 8,
        {{.game = 8, .players = {"x", "ann", "y", "z"}, .ns_result = 40, .ew_result = 60},
         {.game = 6, .players = {"p", "q", "r", "s"}, .ns_result = 70, .score = 420}});
    // A missing row of ours is added first (AddUs) and then treated like the later records; the
    // user sits East, so the East-West 60 is credited.
    table_->core().gui()->ShowOneBoardResult(result);
    EXPECT_THAT(Take(), ElementsAre("CheckUsBoardExists(9)", "AddUs(9,3,3NT= N,400,0)",
                                    "AddGameIDToUs(9,8)", "ModifyUs(9,8,60,3NT= N,400)",
                                    "AddThem(9,6,-1,3NT= N,420,70)"));
    // The record still holds both rows afterwards, so the call worked on its own copy.
    EXPECT_EQ(result.rows.size(), 2u);

    // Our row exists now; an empty record changes nothing.
    table_->core().gui()->ShowOneBoardResult(result);
    EXPECT_THAT(Take(),
                ElementsAre("CheckUsBoardExists(9)", "AddGameIDToUs(9,8)",
                            "ModifyUs(9,8,60,3NT= N,400)", "AddThem(9,6,-1,3NT= N,420,70)"));
    // A record without rows adds nothing, not even the check for our row.
    BoardResultsSt empty = BridgeResults("3-12", 9, 3, 8, {});
    table_->core().gui()->ShowOneBoardResult(empty);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ResultsAtTableTest, TeamSpadesRowsWaitForTheOtherTablesScore) {
    Open({"ann", "bob", "cat", "dan"}, true, true);
    result_->games[9] = 8;
    Take();
    SpadesBoardResultsSt first = SpadesResults(
        "3-77", 9, 3, 20,
        {{.game = 20, .players = {"p", "q", "r", "s"}, .ns_score = -13, .ew_score = 127}});
    // A team spades record from another table only checks and asks for our game; its row is held
    // until the other table's score arrives.
    table_->core().gui()->ShowBoardSpadesResults(first);
    EXPECT_THAT(Take(), ElementsAre("CheckUsBoardExists(9)", "GetUsGameID(9)"));

    table_->core().gui()->ShowSpadesTeamOtherTableScore();
    EXPECT_THAT(Take(), ElementsAre("SpadesAddThem(9,20,-1,-13,127,7,7,0)"));
    // The rows stay kept: the control updates the row it holds.
    table_->core().gui()->ShowSpadesTeamOtherTableScore();
    EXPECT_THAT(Take(), ElementsAre("SpadesAddThem(9,20,-1,-13,127,7,7,0)"));

    SpadesBoardResultsSt next = SpadesResults(
        "3-77", 9, 3, 21,
        {{.game = 21, .players = {"p", "q", "r", "s"}, .ns_score = 40, .ew_score = 0}});
    // The next record of the other table is added at once, after the check and the game lookup.
    table_->core().gui()->ShowBoardSpadesResults(next);
    EXPECT_THAT(Take(), ElementsAre("CheckUsBoardExists(9)", "GetUsGameID(9)",
                                    "SpadesAddThem(9,21,-1,40,0,0,0,0)"));
    // Our own table's record of a team match stores the game only.
    SpadesBoardResultsSt own = SpadesResults(
        "3-12", 9, 3, 8, {{.game = 8, .players = {"ann", "b", "c", "d"}, .ns_result = 55}});
    // A record of our own table "3-12" stores its game and adds no row.
    table_->core().gui()->ShowBoardSpadesResults(own);
    EXPECT_THAT(Take(), ElementsAre("AddGameIDToUs(9,8)"));
}

TEST_F(ResultsAtTableTest, RunningTotalsBecomeARowOfBoardZero) {
    Open({"bob", "cat", "ann", "dan"}, true);
    Take();
    table_->core().gui()->SetSpadesScoreIntoResultsX(230, 170, 4, 6);
    // The same totals twice show that board 0 is added once: the fake refuses the second
    // SpadesAddUs for an existing row. The last value, 2, matches the user's seat index, as 1 does
    // in the hearts test.
    table_->core().gui()->SetSpadesScoreIntoResultsX(230, 170, 4, 6);
    EXPECT_THAT(Take(), ElementsAre("SpadesAddUs(0,0,230,170,4,6,0,2)", "SpadesAddUs(0) refused"));
    table_->core().gui()->ClearRabber();
    EXPECT_THAT(Take(), ElementsAre("ClearRabber()"));
}

TEST_F(ResultsAtTableTest, HeartsTablesStoreTheGameAndTakeRunningTotals) {
    Open({"bob", "ann", "cat", "dan"}, false, false, false, true);
    EXPECT_THAT(Take(), ElementsAre("HeartsInit(0,0,0,0,0)", "SetReplayOff()"));
    ByteBuilder bytes(70);
    // The message type is 414; the values at offsets 41 and 49 come back as board 9 and game 8 in
    // AddGameIDToUs, and the text at 53 names our table.
    bytes.I32(0, 414).I32(41, 9).I32(45, 3).I32(49, 8).Text(53, "3-12");
    HeartsBoardResultsSt hearts;
    std::string problem;
    ASSERT_TRUE(HeartsBoardResultsSt::Read(bytes.bytes(), hearts, problem)) << problem;
    table_->core().gui()->ShowBoardHeartsResults(hearts);
    table_->core().gui()->SetHeartsScoreIntoResultsX(12, 40, 3, 30);
    EXPECT_THAT(Take(), ElementsAre("AddGameIDToUs(9,8)", "HeartsAddUs(0,0,12,40,3,30,0,1)"));
}

TEST_F(ResultsAtTableTest, PlainSpadesTablesStoreTheGameOfTheirOwnTableOnly) {
    Open({"ann", "bob", "cat", "dan"}, true);
    Take();
    const ResultRow row{.game = 8, .players = {"ann", "b", "c", "d"}, .ns_result = 55};
    // Both records share a row with "ann", but only the one named after our table stores a game;
    // the other table's record adds nothing here.
    SpadesBoardResultsSt other = SpadesResults("3-40", 9, 3, 30, {row});
    SpadesBoardResultsSt own = SpadesResults("3-12", 9, 3, 8, {row});
    table_->core().gui()->ShowBoardSpadesResults(other);
    table_->core().gui()->ShowBoardSpadesResults(own);
    EXPECT_THAT(Take(), ElementsAre("AddGameIDToUs(9,8)"));
}

TEST_F(ResultsAtTableTest, APassedOutBoardIsAddedWithoutADeclarer) {
    Open({"ann", "bob", "cat", "dan"});
    // The dealt board has number 4 and identifier 700, which AddUs below repeats.
    const Bytes board = game_test::BoardMessage(4, 700);
    table_->core().Session()->OnReceive("server", board.data(), board.size());
    Take();
    Logging log;
    const CScore score(log, false);
    // A passed-out contract with no declarer is written as "All pass" with a score of 0.
    table_->core().results_control().AddOurResult(
        Contract(Contract::kPassedOut, 0, 0, engine::kUndoubled), engine::kNoSeat, 0, score);
    EXPECT_THAT(Take(), ElementsAre("CheckUsBoardExists(700)", "AddUs(700,4,All pass,0,0)"));
}

TEST_F(ResultsAtTableTest, TheControlsEventsReachTheTable) {
    Open({"ann", "bob", "cat", "dan"});
    sent_.clear();
    table_->OnReplay(812, 9001);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetGameInfo});
    // The selected board number and identifier are kept by the results part until StartGame resets
    // both to 0.
    table_->OnSelectedBoard(4, 812);
    EXPECT_EQ(table_->core().parts().results.selected_board_number(), 4);
    EXPECT_EQ(table_->core().parts().results.selected_board_id(), 812);
    // A new deal forgets the selection.
    table_->StartGame();
    EXPECT_EQ(table_->core().parts().results.selected_board_number(), 0);
    EXPECT_EQ(table_->core().parts().results.selected_board_id(), 0);
}

TEST(TourResultText, PercentagesKeepFourDigitsAndImpsTheirSign) {
    struct Case {
        double value;
        int32_t method;
        const char* text;
    };
    // Percentages ('M') keep four significant digits, drop the leading zero below 1 and round at
    // that precision (99.996 to 100.0, 12346 to 12350.); IMPs ('I') are truncated toward zero,
    // signed unless zero, and clamped to the int32 maximum for 1e300.
    const Case cases[] = {
        {55.23, 'M', "55.23%"},
        {100, 'M', "100.0%"},
        {5.5, 'M', "5.500%"},
        {0.5, 'M', ".5000%"},
        {99.996, 'M', "100.0%"},
        {1234.4, 'M', "1234.%"},
        {12346, 'M', "12350.%"},
        {0.05, 'M', ".05000%"},
        {0.0012344, 'M', ".001234%"},
        {0, 'M', "0.000%"},
        {3.7, 'I', "+3"},
        {-2.5, 'I', "-2"},
        {0.4, 'I', "0"},
        {1e300, 'I', "+2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(table::TourResultText(c.value, c.method), c.text);
    }
}

TEST_F(ResultsAtTableTest, TheRankListShowsEveryEntry) {
    InitTable();
    TourResSt results;
    results.scoring_method = 'M';
    // The second entry has an empty partner, so its line shows "cat" alone, without the " - "
    // separator.
    results.rows = {{"ann", "bob", 61.5}, {"cat", "", 48.25}};
    table_->core().gui()->AcceptTourResults(&results);
    // The list starts with a heading line; each entry is numbered from 1 and shows its result with
    // two decimals before the names.
    EXPECT_THAT(view_.Items(table::kRank),
                ElementsAre("Rank        Players          Result", "1  :  (61.50%)   ann - bob",
                            "2  :  (48.25%)   cat"));
}

}  // namespace
}  // namespace table_control_test
