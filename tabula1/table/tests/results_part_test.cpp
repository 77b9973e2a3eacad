/*
 * Tests ResultsPart on the fake table context. A COM failure inside WithResults is logged under
 * the action's name and stops the action, and selecting a side tab shows its page. The hearts sum
 * page renames the first tab, and replay requests wait for the replay timer, so only the last
 * request runs, with any hearts passes given before it.
 */
#include "tabula1/table/results_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/com/com_error.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "testing/log_capture.h"

namespace {

using table::kSideTab;
using testing::ElementsAre;

class ResultsPartTest : public testing::Test {
  protected:
    ResultsPartTest() {
        // The side tabs are looked up by name; "Bids" comes first because ShowHeartsSumPage turns
        // the first tab into "Sum".
        for (const char* page : {"Bids", "Last Trick", "Kibitzers", "Results"}) {
            table_.view.AddItem(kSideTab, page);
        }
    }

    table::FakeTableContext table_;
    table::ResultsPart& results_ = table_.parts().results;
};

TEST_F(ResultsPartTest, ARefusalOfTheResultsControlIsLoggedAndGoesNoFurther) {
    testing_support::LogCapture log;
    bool after = false;
    results_.WithResults("ShowScore", [&] {
        throw com::ComError(static_cast<HRESULT>(0x80004005), IID_IUnknown);
        after = true;
    });
    // after stays false because the lambda throws before setting it; the test only reaches this
    // check if WithResults kept the ComError from escaping.
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.Contains("Tabula - ShowScore: the results control refused 0x80004005"));
}

TEST_F(ResultsPartTest, TheSelectedTabShowsItsPageAndHeartsRenamesTheBids) {
    results_.SelectSidePage("Results");
    EXPECT_EQ(table_.view.SelectedItem(kSideTab), "Results");
    EXPECT_TRUE(table_.view.Shown(table::kResults));
    EXPECT_FALSE(table_.view.Shown(table::kBiddingHistory));

    results_.ShowHeartsSumPage();
    EXPECT_THAT(table_.view.Items(kSideTab),
                ElementsAre("Sum", "Last Trick", "Kibitzers", "Results"));
    EXPECT_EQ(table_.view.SelectedItem(kSideTab), "Sum");
    EXPECT_TRUE(table_.view.Shown(table::kBiddingHistory));
    EXPECT_EQ(table_.view.focused, table::kChatEdit);
}

// Writes the board and the hearts passes of each replay run.
class ReplayRuns : public dialogs::ReplayDialogs {
  public:
    void RunReplay(const Logging&, const std::string&, Direction, const GameInfoMessageSt& game,
                   const HeartsGameAdditionalInfoSt* hearts_info, const engine::Edition&) override {
        // A trailing "+" marks a run that was given hearts passes.
        runs.push_back(std::to_string(game.board.board_id) + (hearts_info != nullptr ? "+" : ""));
    }
    std::vector<std::string> runs;
};

TEST_F(ResultsPartTest, AReplayWaitsForItsTimerAndALaterAnswerReplacesIt) {
    ReplayRuns replays;
    table_.dialogs.replay = &replays;
    table_.edition = engine::Edition(engine::Edition::Game::kHearts, 0);
    GameInfoMessageSt first;
    first.board.board_id = 7;
    GameInfoMessageSt second;
    second.board.board_id = 8;
    HeartsGameAdditionalInfoSt passes;
    // Both requests come before the timer fires: only board 8 runs, and the passes set between the
    // two requests go with it.
    results_.ReplayBoard(&first);
    results_.SetHeartsReplayAdditionalInfo(&passes);
    results_.ReplayBoard(&second);
    EXPECT_EQ(table_.view.timers.at(table::kReplayTimer), 200);
    EXPECT_TRUE(replays.runs.empty());
    // Two ticks still run the board once, and the timer is removed afterwards.
    results_.OnReplayTimer();
    results_.OnReplayTimer();
    EXPECT_THAT(replays.runs, ElementsAre("8+"));
    EXPECT_EQ(table_.view.timers.count(table::kReplayTimer), 0u);
    EXPECT_EQ(table_.view.focused, table::kChatEdit);
}

}  // namespace
