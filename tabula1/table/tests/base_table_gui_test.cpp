/*
 * Checks the BaseTableGui interface through RecordingTableGui, a window that records each call it
 * overrides as a string in `calls` and keeps bets in `bets`. The tests show three things: the
 * optional operations record nothing, a window can be owned and deleted through a BaseTableGui
 * pointer, and GetBidDirection reports -1 for a seat with no stored bet.
 */
#include "tabula1/table/base_table_gui.h"

#include <gtest/gtest.h>

#include <memory>

#include "tabula1/table/testing/recording_table_gui.h"

namespace {

using gui_testing::RecordingTableGui;

// A window that overrides none of the optional operations takes every one of them silently.
TEST(BaseTableGuiTest, OptionalOperationsDefaultToNothing) {
    RecordingTableGui window;
    // Every call below goes through the base reference, and null or arbitrary arguments are
    // passed; the empty `calls` at the end shows that none of them reached the recorder.
    BaseTableGui& gui = window;
    gui.UpdateRubberBoardResult(nullptr);
    gui.UpdateRubberGameResult(nullptr);
    gui.SetRubberGameWinner(nullptr);
    gui.AddHeartsPassingCards(nullptr);
    gui.StartHeartsPassing();
    gui.UpdateCashBalance4Money(12.5);
    gui.SetDurationLeaveDlg4Money(30);
    gui.ShowLeave4Money();
    gui.ShowMoneyCategoryInfo(1.0, 2.0, 3, 4, 5.0);
    gui.SetNewStartGameTimer(60);
    gui.SetPauseGameTimer();
    gui.RefreshLeaveDlg4Money();
    gui.ShowNextBoard4Money(1, 2.0, true);
    gui.ShowSpadesTeamOtherTableScore();
    gui.ClearRabber();
    gui.ShowDummyInsteadDeclarer(South);
    gui.KibitzingNotAllowed();
    gui.SetSpadesScoreIntoResultsX(1, 2, 3, 4);
    gui.SetShowCards();
    gui.SetDoubleNil();
    EXPECT_TRUE(window.calls.empty());
}

// Sessions hold the window as a BaseTableGui and its owner deletes it through that pointer.
TEST(BaseTableGuiTest, DeletedThroughTheInterface) {
    // The unique_ptr holds the base type, so the window is destroyed through BaseTableGui; the
    // recorded string shows that AddBid still reached the derived window.
    std::unique_ptr<BaseTableGui> gui = std::make_unique<RecordingTableGui>();
    gui->AddBid(East, BidSeq(engine::kStrainClubs, 1, true, "", 7));
    EXPECT_EQ(static_cast<RecordingTableGui&>(*gui).calls,
              std::vector<std::string>{"AddBid(East,1C!)"});
}

TEST(BaseTableGuiTest, UnknownBetIsMinusOne) {
    RecordingTableGui window;
    BaseTableGui& gui = window;
    EXPECT_EQ(gui.GetBidDirection(North), -1);
    window.bets[West] = 3;
    EXPECT_EQ(gui.GetBidDirection(West), 3);
    // A seat index past the four seats, such as 7, gets -1, just as North does with no entry in
    // `bets`.
    EXPECT_EQ(gui.GetBidDirection(7), -1);
}

}  // namespace
