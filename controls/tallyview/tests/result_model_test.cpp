// The results list's rules in bridge: set-up, our rows and the other tables' rows, the totals,
// selection, the buttons and the replays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "controls/tallyview/result_model.h"
#include "controls/tallyview/tests/result_fixtures.h"
#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"

namespace tallyview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Init's first argument for match-point scoring; kIMPs gives the "IMPs" caption and the +/-
// columns.
constexpr int32_t kMPs = 0;
constexpr int32_t kIMPs = 1;

// EXPECT_EQ rather than ASSERT_EQ, because gtest's fatal assertions only work in functions
// returning void.
ResultModel Bridge(int32_t mode) {
    ResultModel model;
    EXPECT_EQ(model.Init(mode, 0, 0, 0), S_OK);
    return model;
}

TEST(ResultSetUp, AFailedInitMayBeFollowedByOneThatSucceedsOnce) {
    ResultModel model;
    EXPECT_EQ(model.Init(2, 0, 1, 0), S_OK);
    EXPECT_EQ(model.caption(), "???");
    EXPECT_FALSE(model.initialised());
    // Board calls answer OLE_E_BLANK until an Init succeeds, while each call in the loop below
    // returns S_OK regardless.
    EXPECT_EQ(model.AddUs(1, 1, "1C= N", 70, 0), OLE_E_BLANK);
    EXPECT_EQ(model.CheckUsBoardExists(1), S_FALSE);
    for (const auto& call : std::vector<std::function<HRESULT()>>{
             [&] { return model.DeleteBoard(1); }, [&] { return model.SetReplayOff(); },
             [&] { return model.SetReplayOn(); }, [&] { return model.ClearRabber(); },
             [&] { return model.SetCompareAmount4Money(2); }}) {
        EXPECT_EQ(call(), S_OK);
    }

    // The tournament of the failed Init hid Clear for good.
    EXPECT_EQ(model.Init(kIMPs, 0, 0, 0), S_OK);
    EXPECT_EQ(model.caption(), "IMPs");
    EXPECT_FALSE(model.clear_shown());
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "Result", "Score", "+", "-"));

    // A later Init changes nothing but the flags it sets before its check: money play is gone.
    EXPECT_EQ(model.SetMoneyPlay(), S_OK);
    // After a successful Init, a further Init is refused with OLE_E_BLANK, and the caption and
    // columns stay those of the IMP Init.
    EXPECT_EQ(model.Init(kMPs, 0, 0, 1), OLE_E_BLANK);
    EXPECT_EQ(model.caption(), "IMPs");
    EXPECT_FALSE(model.clear_shown());
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "Result", "Score", "+", "-"));
    // The new row keeps its declarer letter, so money play is off, and it is the one selected.
    EXPECT_EQ(model.AddUs(1, 7, "3NT= N", 400, 0), S_OK);
    EXPECT_THAT(Rows(model.ours()), ElementsAre("*7|3NT= N|400||"));
}

TEST(ResultSetUp, ColumnsAreSetOnceHoweverOftenInitIsCalled) {
    ResultModel model;
    EXPECT_EQ(model.Init(5, 0, 0, 0), S_OK);
    // The earlier Init with 5 left no columns in place, so these MP columns come from the second
    // Init.
    EXPECT_EQ(model.Init(kMPs, 0, 0, 0), S_OK);
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "Result", "Score", "%"));
    EXPECT_THAT(model.others().titles, ElementsAre(" ", "Result", "Score", "NS", "EW"));
    EXPECT_EQ(model.SetVugraphOn(), S_OK);
    // Vugraph after Init retitles the MP "%" column to "NS".
    EXPECT_THAT(model.ours().titles, ElementsAre("#", "Result", "Score", "NS"));

    // Vugraph set before Init retitles no column yet to be built.
    ResultModel early;
    EXPECT_EQ(early.SetVugraphOn(), S_OK);
    EXPECT_EQ(early.Init(kIMPs, 0, 0, 0), S_OK);
    EXPECT_THAT(early.ours().titles, ElementsAre("#", "Result", "Score", "+", "-"));
}

TEST(ResultSetUp, BoardCallsCheckInitialisationThenOurRow) {
    const std::vector<std::pair<const char*, std::function<HRESULT(ResultModel&)>>> calls = {
        {"ModifyUs", [](ResultModel& m) { return m.ModifyUs(9, 50, "1C= N", 70); }},
        {"AddGameIDToUs", [](ResultModel& m) { return m.AddGameIDToUs(9, 1); }},
        {"GetUsGameID",
         [](ResultModel& m) {
             int32_t id = 0;
             return m.GetUsGameID(9, &id);
         }},
        {"AddThem", [](ResultModel& m) { return m.AddThem(9, 1, pt_None, "1C= N", 70, 50); }},
        {"ModifyUsExt", [](ResultModel& m) { return m.ModifyUsExt(9, "1C= N", 70); }},
        {"SpadesModifyUsExt", [](ResultModel& m) { return m.SpadesModifyUsExt(9, 1, 2, 3, 4, 0); }},
        {"SpadesModifyUs", [](ResultModel& m) { return m.SpadesModifyUs(9, 1, 2, 3, 4, 0); }},
        {"SpadesAddThem",
         [](ResultModel& m) { return m.SpadesAddThem(9, 1, pt_None, 1, 2, 3, 4, 0); }},
        {"HeartsModifyUsExt", [](ResultModel& m) { return m.HeartsModifyUsExt(9, 1, 2, 3, 4, 0); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        ResultModel model;
        // Each call is checked twice: before Init it answers OLE_E_BLANK; afterwards board 9,
        // which has no row of ours, is refused and no other-table row appears.
        EXPECT_EQ(call(model), OLE_E_BLANK);
        ASSERT_EQ(model.Init(kMPs, 0, 0, 0), S_OK);
        ASSERT_EQ(model.AddUs(8, 1, "1C= N", 70, 0), S_OK);
        EXPECT_EQ(call(model), E_INVALIDARG);
        EXPECT_THAT(Rows(model.others()), IsEmpty());
    }
}

TEST(ResultRows, OurRowsKeepTheOrderOfAdditionAndOneRowPerBoard) {
    ResultModel model = Bridge(kMPs);
    // AddUs takes board, number, text, score and kibitzing flag; the number fills the "#" cell.
    EXPECT_EQ(model.AddUs(70, 7, "1S= N", 80, 0), S_OK);
    EXPECT_EQ(model.AddUs(30, 3, "2H-1 E", 50, 0), S_OK);
    EXPECT_EQ(model.AddUs(50, 5, "All pass", 0, 0), S_OK);
    // A second row for board 30 is refused, and its text does not replace the first one.
    EXPECT_EQ(model.AddUs(30, 3, "7NT= S", 2220, 0), E_INVALIDARG);
    EXPECT_THAT(Rows(model.ours()), ElementsAre("7|1S= N|80|", "3|2H-1 E|50|", "*5|All pass|0|"));
    // The row added last is selected and its board becomes current.
    EXPECT_EQ(model.current_board(), 50);
    EXPECT_EQ(model.CheckUsBoardExists(30), S_OK);
}

TEST(ResultRows, ResultsShowBySide) {
    struct Case {
        int32_t mode;
        int32_t result;
        const char* ours;
        const char* theirs;
    };
    const Case cases[] = {
        {kMPs, 62, "*1|4H+1 S|450|62", "[3]|4H+1 S|450|62|38"},
        {kMPs, 0, "*1|4H+1 S|450|0", "[3]|4H+1 S|450|0|100"},
        {kIMPs, -5, "*1|4H+1 S|450||5", "[3]|4H+1 S|450||5"},
        {kIMPs, 3, "*1|4H+1 S|450|3|", "[3]|4H+1 S|450|3|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ours);
        ResultModel model = Bridge(c.mode);
        ASSERT_EQ(model.AddUs(1, 1, "4H= S", 420, 0), S_OK);
        EXPECT_EQ(model.ModifyUs(1, c.result, "4H+1 S", 450), S_OK);
        EXPECT_EQ(model.AddThem(1, 90, pt_TopPlayer, "4H+1 S", 450, c.result), S_OK);
        EXPECT_THAT(Rows(model.ours()), ElementsAre(c.ours));
        EXPECT_THAT(Rows(model.others()), ElementsAre(c.theirs));
    }
}

TEST(ResultRows, AnotherTablesRowIsUpdatedByItsGameAndItsTextIsKeptShort) {
    ResultModel model = Bridge(kMPs);
    ASSERT_EQ(model.AddUs(1, 1, "4H= S", 420, 0), S_OK);
    EXPECT_EQ(model.AddThem(1, 90, pt_Friend, "4H= S", 420, 40), S_OK);
    // Each game keeps its own row, with the newest game first; the text is cut to eleven
    // characters.
    EXPECT_EQ(model.AddThem(1, 91, pt_None, "7NTXX+0 N plus", -10, 30), S_OK);
    // A repeated game 90 updates only its result: its text and score stay, and the other side
    // becomes 45.
    EXPECT_EQ(model.AddThem(1, 90, pt_None, "ignored", 0, 55), S_OK);
    EXPECT_THAT(Rows(model.others()), ElementsAre("|7NTXX+0 N p|-10|30|70", "[0]|4H= S|420|55|45"));
    // Eleven characters, as the Windows-1252 text holds them.
    ResultModel accents = Bridge(kMPs);
    ASSERT_EQ(accents.AddUs(1, 1, "4H= S", 420, 0), S_OK);
    // Six two-byte characters follow "4H= S ", but only five are kept, so the cut counts
    // characters, not bytes.
    EXPECT_EQ(accents.AddThem(1, 91, pt_None,
                              "4H= S \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 420, 30),
              S_OK);
    EXPECT_THAT(Rows(accents.others()),
                ElementsAre("|4H= S \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9|420|30|70"));
}

TEST(ResultTotals, TheLineSumsTheResultsOfRowsPlayed) {
    struct Case {
        int32_t mode;
        bool vugraph;
        std::vector<std::pair<int32_t, bool>> results;  // result, kibitzing
        const char* line;
    };
    const Case cases[] = {
        {kIMPs, false, {{3, false}, {-2, false}, {4, true}}, "Total 1 IMP, Average 0.50 IMP"},
        {kIMPs, true, {{3, false}, {-2, false}, {4, true}}, "Running Score (NS:EW) :   7:2"},
        {kMPs, false, {{55, false}, {60, false}, {10, true}}, "Average 57.50 %"},
        {kMPs, false, {{10, true}}, ""},
        {kIMPs, true, {{0, true}}, "Running Score (NS:EW) :   0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResultModel model = Bridge(c.mode);
        if (c.vugraph) {
            model.SetVugraphOn();
        }
        int32_t board = 0;
        for (const auto& [result, kibitzing] : c.results) {
            ++board;
            ASSERT_EQ(model.AddUs(board, board, "1C= N", 70, kibitzing), S_OK);
            ASSERT_EQ(model.ModifyUs(board, result, "1C= N", 70), S_OK);
        }
        EXPECT_EQ(model.totals_line(), c.line);
    }
}

// Two boards with other tables' results; our row of board 1 has game 555.
class ResultSelection : public testing::Test {
  protected:
    // The product key must exist before the replay tests read and write their site setting. Board
    // 2, added last, is the current board.
    ResultSelection() {
        RegistryKey::EnsureProductKey();
        EXPECT_EQ(model_.AddUs(1, 11, "3NT= S", 400, 0), S_OK);
        EXPECT_EQ(model_.AddGameIDToUs(1, 555), S_OK);
        EXPECT_EQ(model_.AddThem(1, 901, pt_None, "3NT= N", 400, 50), S_OK);
        EXPECT_EQ(model_.AddThem(1, 902, pt_Friend, "4S-1 E", 50, 20), S_OK);
        EXPECT_EQ(model_.AddUs(2, 12, "2C= N", 90, 0), S_OK);
        EXPECT_EQ(model_.AddThem(2, 903, pt_None, "1NT= W", -90, 70), S_OK);
    }

    ResultModel model_ = Bridge(kMPs);
};

TEST_F(ResultSelection, SelectingOurRowShowsItsBoardsOtherResults) {
    // Only the current board 2 has its other table listed at first.
    EXPECT_THAT(Rows(model_.others()), ElementsAre("|1NT= W|-90|70|30"));
    model_.OnSelectOurs(0);
    EXPECT_EQ(model_.current_board(), 1);
    EXPECT_THAT(Rows(model_.ours()), ElementsAre("*11|3NT= S|400|", "12|2C= N|90|"));
    // Selecting our row of board 1 shows its other tables, newest game first; pt_Friend carries
    // image 0.
    EXPECT_THAT(Rows(model_.others()), ElementsAre("[0]|4S-1 E|50|20|80", "|3NT= N|400|50|50"));
    // Outside money rooms no event is raised.
    EXPECT_THAT(Events(model_), IsEmpty());
}

TEST_F(ResultSelection, ButtonsFollowTheSelectionAndOurResult) {
    model_.OnSelectOurs(0);
    EXPECT_FALSE(model_.replay_enabled());
    // Replay stays off until our row has a result from ModifyUs.
    EXPECT_EQ(model_.ModifyUs(1, 48, "3NT= S", 400), S_OK);
    EXPECT_TRUE(model_.replay_enabled());
    EXPECT_TRUE(model_.interactive_enabled());
    EXPECT_TRUE(model_.clear_enabled());
    model_.OnSelectOurs(-1);
    EXPECT_FALSE(model_.replay_enabled());
    EXPECT_FALSE(model_.interactive_enabled());
    model_.OnSelectOther(1);
    EXPECT_TRUE(model_.replay_enabled());
    // SetReplayOff disables both replay and clear until SetReplayOn restores replay.
    EXPECT_EQ(model_.SetReplayOff(), S_OK);
    EXPECT_FALSE(model_.replay_enabled());
    EXPECT_FALSE(model_.clear_enabled());
    EXPECT_EQ(model_.SetReplayOn(), S_OK);
    EXPECT_TRUE(model_.replay_enabled());
}

TEST_F(ResultSelection, ReplayAsksForTheSelectedGame) {
    model_.OnSelectOurs(0);
    // Replay on our row raises event 1 with the board and our game, 555; on another table's row
    // the event carries that row's game instead.
    EXPECT_EQ(model_.OnReplay(), ResultModel::ReplayOutcome::Raised);
    // Another table's row takes the selection from ours and keeps it.
    model_.OnSelectOther(1);
    EXPECT_THAT(Rows(model_.ours()), ElementsAre("11|3NT= S|400|", "12|2C= N|90|"));
    EXPECT_THAT(Rows(model_.others()), ElementsAre("[0]|4S-1 E|50|20|80", "*|3NT= N|400|50|50"));
    EXPECT_EQ(model_.OnReplay(), ResultModel::ReplayOutcome::Raised);
    // TakeEvents drains the queue and returns both events in the order they were raised.
    EXPECT_THAT(Events(model_), ElementsAre("1(1,555)", "1(1,901)"));

    model_.OnSelectOther(-1);
    // With nothing selected, neither replay raises an event, and the interactive replay gives an
    // empty address.
    EXPECT_EQ(model_.OnReplay(), ResultModel::ReplayOutcome::Nothing);
    EXPECT_EQ(model_.OnInteractiveReplay(), "");
    EXPECT_THAT(Events(model_), IsEmpty());
}

TEST_F(ResultSelection, InteractiveReplayOpensTheSitesPageOfTheGame) {
    model_.OnSelectOurs(0);
    // Our row's game id is appended to the default site's replay page.
    EXPECT_EQ(model_.OnInteractiveReplay(),
              "https://bridge.quillory.example/Vugraph/InteractiveReplay.asp?GameID=555");
    // A site setting that is no plain host name is not used.
    for (const std::string hostile : {"evil.example/x?GameID=1#", "a b;rm -rf ~", "-oProxy=x"}) {
        SCOPED_TRACE(hostile);
        registry::WriteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, "BridgeSite",
                             hostile);
        model_.OnSelectOther(0);
        EXPECT_EQ(model_.OnInteractiveReplay(),
                  "https://bridge.quillory.example/Vugraph/InteractiveReplay.asp?GameID=902");
    }
    registry::WriteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, "BridgeSite",
                         std::string("results.example:8080"));
    EXPECT_EQ(model_.OnInteractiveReplay(),
              "https://results.example:8080/Vugraph/InteractiveReplay.asp?GameID=902");
    // Removing the value leaves later tests reading the default host.
    registry::DeleteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, "BridgeSite");
}

TEST_F(ResultSelection, ClearKeepsOtherResultsForABoardAddedAgain) {
    model_.OnClear();
    EXPECT_THAT(Rows(model_.ours()), IsEmpty());
    EXPECT_THAT(Rows(model_.others()), IsEmpty());
    EXPECT_FALSE(model_.replay_enabled());
    EXPECT_EQ(model_.CheckUsBoardExists(1), S_FALSE);
    // Clear drops our rows but keeps the other tables' results: re-adding board 1 restores them,
    // while its game id starts again at 0.
    EXPECT_EQ(model_.AddUs(1, 11, "3NT= S", 400, 0), S_OK);
    EXPECT_THAT(Rows(model_.others()), ElementsAre("[0]|4S-1 E|50|20|80", "|3NT= N|400|50|50"));
    int32_t game = -1;
    EXPECT_EQ(model_.GetUsGameID(1, &game), S_OK);
    EXPECT_EQ(game, 0);
}

TEST_F(ResultSelection, DeleteBoardAndClearRabberRemoveRows) {
    EXPECT_EQ(model_.ModifyUs(2, 60, "2C= N", 90), S_OK);
    // DeleteBoard also drops the board's other-table rows for good, and its result leaves the
    // totals.
    EXPECT_EQ(model_.DeleteBoard(2), S_OK);
    EXPECT_THAT(Rows(model_.ours()), ElementsAre("11|3NT= S|400|"));
    EXPECT_THAT(Rows(model_.others()), IsEmpty());
    EXPECT_EQ(model_.totals_line(), "");
    EXPECT_EQ(model_.AddUs(2, 12, "2C= N", 90, 0), S_OK);
    EXPECT_THAT(Rows(model_.others()), IsEmpty());

    EXPECT_EQ(model_.ModifyUs(1, 40, "3NT= S", 400), S_OK);
    // ClearRabber empties our list, but the totals still hold board 1's 40.
    EXPECT_EQ(model_.ClearRabber(), S_OK);
    EXPECT_THAT(Rows(model_.ours()), IsEmpty());
    EXPECT_EQ(model_.totals_line(), "Average 40.00 %");
}

TEST(ResultLists, SparePixelsGoRoundTheEntriesInTheirOrder) {
    ResultList list;
    list.titles = {"#", "NS", "Bags NS", "EW", "Bags EW"};
    // Each width entry pairs a column index with a character count; at 6 pixels a character the
    // entries ask for 15 × 6 = 90 pixels.
    list.widths = {{0, 1}, {1, 3}, {3, 4}, {2, 3}, {4, 4}};
    const auto seven = [](int characters) { return 6 * characters; };
    // 90 pixels asked for, 7 spare: two rounds reach the first two entries.
    EXPECT_THAT(ColumnWidths(list, 97, seven), ElementsAre(8, 20, 19, 25, 25));
    // With fewer pixels than asked, each column keeps its requested width and none is shrunk.
    EXPECT_THAT(ColumnWidths(list, 80, seven), ElementsAre(6, 18, 18, 24, 24));
    // Entries without a column share the spare pixels but make no column.
    list.titles = {"#"};
    list.widths = {{0, 1}, {-1, 3}, {-1, 1}};
    // Three entries ask for 30 pixels, leaving 2 spare; entries 0 and 1 get one each, so the one
    // real column gains a single pixel.
    EXPECT_THAT(ColumnWidths(list, 32, seven), ElementsAre(7));
}

}  // namespace
}  // namespace tallyview
