// The results list in money rooms: boards complete once every table compared has its result,
// texts without the declarer, the selected board reported to the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/tallyview/result_model.h"
#include "controls/tallyview/tests/result_fixtures.h"
#include "sundrykit/registry_key.h"

namespace tallyview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A money room outside tournaments where three tables play each board.
class MoneyResults : public testing::Test {
  protected:
    MoneyResults() {
        RegistryKey::EnsureProductKey();
        EXPECT_EQ(model_.Init(0, 0, 0, 0), S_OK);
        EXPECT_EQ(model_.SetMoneyPlay(), S_OK);
        EXPECT_EQ(model_.SetCompareAmount4Money(3), S_OK);
    }
    ResultModel model_;
};

TEST_F(MoneyResults, ResultsShowOnceTheBoardIsComplete) {
    EXPECT_EQ(model_.AddUs(812, 4, "3NT= S", 400, 0), S_OK);
    EXPECT_EQ(model_.ModifyUs(812, 60, "3NT+1 S", 430), S_OK);
    EXPECT_THAT(Rows(model_.ours()), ElementsAre("*|3NT= |400|"));
    EXPECT_EQ(model_.totals_line(), "");
    EXPECT_FALSE(model_.replay_enabled());

    EXPECT_EQ(model_.AddThem(812, 901, pt_None, "3NT= N", 400, 55), S_OK);
    EXPECT_THAT(Rows(model_.others()), ElementsAre("|3NT= |400||"));
    EXPECT_THAT(Rows(model_.ours()), ElementsAre("*|3NT= |400|"));

    EXPECT_EQ(model_.AddThem(812, 902, pt_TopPlayer, "All pass", 0, 30), S_OK);
    EXPECT_THAT(Rows(model_.ours()), ElementsAre("*|3NT= |400|60"));
    EXPECT_THAT(Rows(model_.others()), ElementsAre("[3]|All pass|0|30|70", "|3NT= |400|55|45"));

    EXPECT_EQ(model_.SetReplayOn(), S_OK);
    EXPECT_TRUE(model_.replay_enabled());
    EXPECT_EQ(model_.OnInteractiveReplay(),
              "https://prizes.quillory.example/prizes/Vugraph/InteractiveReplay.asp?GameID=0");
}

TEST_F(MoneyResults, EveryChangeOfOurSelectionReportsNumberThenBoard) {
    EXPECT_EQ(model_.AddUs(812, 4, "1C= N", 70, 0), S_OK);
    EXPECT_THAT(Events(model_), ElementsAre("4(4,812)"));
    EXPECT_EQ(model_.AddUs(813, 5, "1D= N", 70, 0), S_OK);
    EXPECT_THAT(Events(model_), ElementsAre("4(4,812)", "4(5,813)"));
    model_.OnSelectOurs(-1);
    EXPECT_THAT(Events(model_), ElementsAre("4(5,813)"));
}

// At a money rubber table the own result chooses its board as anywhere in a money room: the
// host learns the board whose winners to list. No board is chosen before the first result, and
// clearing the rubber chooses none until the next one.
TEST(MoneyRubber, TheOwnResultChoosesItsBoard) {
    ResultModel model;
    ASSERT_EQ(model.Init(0, 0, 0, 1), S_OK);
    ASSERT_EQ(model.SetMoneyPlay(), S_OK);
    ASSERT_EQ(model.SetCompareAmount4Money(1), S_OK);
    EXPECT_THAT(Events(model), IsEmpty());

    ASSERT_EQ(model.AddUs(900, 7, "3NT= S", 400, 0), S_OK);
    EXPECT_THAT(Events(model), ElementsAre("4(7,900)"));
    EXPECT_THAT(Rows(model.ours()), ElementsAre("*|3NT= |400|"));

    ASSERT_EQ(model.ClearRabber(), S_OK);
    EXPECT_THAT(Events(model), IsEmpty());
    EXPECT_THAT(Rows(model.ours()), IsEmpty());
    ASSERT_EQ(model.AddUs(901, 1, "4S= N", 420, 0), S_OK);
    EXPECT_THAT(Events(model), ElementsAre("4(1,901)"));
}

TEST(MoneyTournament, ReplayIsOnTheWebAndButtonsStayAsSet) {
    ResultModel model;
    ASSERT_EQ(model.Init(1, 0, 1, 0), S_OK);
    ASSERT_EQ(model.SetMoneyPlay(), S_OK);
    ASSERT_EQ(model.SetReplayOff(), S_OK);
    ASSERT_EQ(model.AddUs(1, 1, "1C= N", 70, 0), S_OK);
    ASSERT_EQ(model.ModifyUs(1, 3, "1C= N", 70), S_OK);
    EXPECT_THAT(Rows(model.ours()), ElementsAre("*|1C= |70|3|"));
    EXPECT_EQ(model.totals_line(), "Total 3 IMP, Average 3.00 IMP");
    EXPECT_EQ(model.SetReplayOn(), S_OK);
    EXPECT_FALSE(model.replay_enabled());
    EXPECT_EQ(model.OnReplay(), ResultModel::ReplayOutcome::AvailableOnTheWeb);
    EXPECT_THAT(Events(model), ElementsAre("4(1,1)"));
}

}  // namespace
}  // namespace tallyview
