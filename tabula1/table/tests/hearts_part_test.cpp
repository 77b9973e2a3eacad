/*
 * Drives the hearts part directly against a fake table context. It covers choosing cards to pass
 * by slot, starting a round of passing as a watcher, and ending a game at a total of 100 with the
 * final sheet and its timer. FakeSheets stands in for the score sheet dialogs and records the
 * totals and results it was given.
 */
#include "tabula1/table/hearts_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/com/com_object.h"
#include "tabula1/dialogs/models/hearts_score_sheets.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "tabula1/table/tests/fake_controls.h"
#include "tabula1/table/undo_part.h"
#include "testing/log_capture.h"

namespace {

using table_control_test::FakeHand;
using testing::ElementsAre;

class FakeSheets : public dialogs::HeartsScoreSheets {
  public:
    std::vector<std::array<int, 4>> finals;
    std::vector<int> ended;
    // Each Run call returns `answer`; the final sheet's timer later passes that result to
    // EndFinalSheet.
    int answer = 1;

    int RunBoardSheet(int, const std::array<int, 4>&) override { return answer; }
    int RunFinalSheet(const std::array<int, 4>& totals) override {
        finals.push_back(totals);
        return answer;
    }
    void EndBoardSheet(int) override {}
    void EndFinalSheet(int result) override { ended.push_back(result); }
};

// A line of the log with its level.
auto Line(DebugLevel level, const std::string& text) {
    return testing::Contains(testing::AllOf(testing::Field(&LogRecord::level, level),
                                            testing::Field(&LogRecord::text, text)));
}

class HeartsPartTest : public testing::Test {
  protected:
    HeartsPartTest() {
        table_.dialogs.hearts_sheets = &sheets_;
        // Slots 0 to 3 hold control cards 0, 13, 26 and 39 and the rest are empty, so slot 1 is
        // card 14 in the engine's numbering.
        hand_->cards = {0, 13, 26, 39, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    }
    void SeatBottomHand() { table_.seat_records[table::kBottom].hand = hand_; }

    FakeSheets sheets_;
    com::ComPtr<FakeHand> hand_ = com::MakeObject<FakeHand>();
    table::FakeTableContext table_;
    // Bound to the part owned by `table_`, which is declared earlier and so is built before this
    // reference is set.
    table::HeartsPart& hearts_ = table_.parts().hearts;
};

TEST_F(HeartsPartTest, AClickChoosesACardASecondClickUnchoosesAndAnEmptySlotChoosesNothing) {
    SeatBottomHand();
    testing_support::LogCapture log;
    // Slot 1 holds control card 13, which is chosen and logged as 14.
    hearts_.OnPassingCardSelectBottom(1);
    EXPECT_EQ(hearts_.pass_selection().At(1), 14);
    EXPECT_THAT(log.Records(), Line(DebugNotice, "Tabula - OnPassingCardSelectBottom Card:14"));
    hearts_.OnPassingCardSelectBottom(1);
    EXPECT_EQ(hearts_.pass_selection().At(1), -1);
    // Slot 5 is empty and slot 13 is past the hand, so neither chooses anything.
    hearts_.OnPassingCardSelectBottom(5);
    hearts_.OnPassingCardSelectBottom(13);
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_EQ(hearts_.pass_selection().At(slot), -1) << slot;
    }

    // Three chosen cards without a game to pass them in stay chosen, and nothing is sent.
    table_.OpenSession();
    table_.sent.clear();
    for (const int16_t slot : {0, 1, 2}) {
        hearts_.OnPassingCardSelectBottom(slot);
    }
    hearts_.OnPassCards();
    EXPECT_TRUE(table_.sent.empty());
    EXPECT_TRUE(table_.view.Shown(table::kPassCards));
    EXPECT_EQ(hearts_.pass_selection().At(2), 27);
}

TEST_F(HeartsPartTest, PassingClearsTheTableFirstAndAWatcherGetsNoPassButton) {
    SeatBottomHand();
    table_.OpenSession().SetKibitzMode(engine::KibitzAll);
    table_.view.Show(table::kPassCards, false);
    table_.view.Show(table::kBoard, true);
    table_.view.Enable(table::kUndo, true);
    hearts_.OnPassingCardSelectBottom(0);
    testing_support::LogCapture log;
    hearts_.StartHeartsPassing();
    EXPECT_THAT(log.Records(), Line(DebugNotice, "Tabula - StartGame: "));
    // The table is cleared.
    EXPECT_FALSE(table_.view.controls[table::kBoard].shown);
    // These two sounds are the only lines written while the table is cleared.
    EXPECT_THAT(table_.lines,
                testing::UnorderedElementsAre("Sound(qlSystemMessage)", "Sound(qlGameStarts)"));
    EXPECT_FALSE(table_.view.controls[table::kUndo].enabled);
    EXPECT_EQ(hearts_.pass_selection().At(0), -1);
    // The hand's passing status is reset to all zeros, and the earlier choice in slot 0 is
    // dropped.
    EXPECT_THAT(hand_->passing, ElementsAre("0,0,0,0"));
    EXPECT_FALSE(table_.view.Shown(table::kPassCards));
    EXPECT_FALSE(table_.parts().undo.enabled());
}

TEST_F(HeartsPartTest, AGameEndsAtOneHundredWithTheFinalSheetWhichItsTimerEnds) {
    TableC& session = table_.OpenSession();
    // No total has reached 100, so the game goes on and no final sheet is run.
    session.SetHeartsTotals(99, 40, 12, 0);
    EXPECT_TRUE(hearts_.CheckHeartsGameEnd());
    EXPECT_TRUE(sheets_.finals.empty());

    session.SetHeartsTotals(100, 40, 12, 0);
    sheets_.answer = 7;
    // At 100 the game ends: the final sheet gets the totals before they are reset to zero, and its
    // timer is set to 60000 ms.
    EXPECT_FALSE(hearts_.CheckHeartsGameEnd());
    EXPECT_THAT(sheets_.finals, ElementsAre(std::array<int, 4>{100, 40, 12, 0}));
    for (const Direction seat : {North, East, South, West}) {
        EXPECT_EQ(session.GetHeartsTotal(seat), 0);
    }
    EXPECT_EQ(table_.view.timers[table::kHeartsFinalTimer], 60000);
    // The timer firing removes itself and ends the sheet with the 7 that the sheet returned.
    hearts_.OnHeartsFinalTimer();
    EXPECT_EQ(table_.view.timers.count(table::kHeartsFinalTimer), 0u);
    EXPECT_THAT(sheets_.ended, ElementsAre(7));
}

}  // namespace
