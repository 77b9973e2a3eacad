/*
 * Runs the real replay control from the tallyview module and the CReplayDlg dialog that hosts it.
 * The fixture constructor checks that each of the four control modules reports version 3 before
 * any test runs. The first test feeds a whole deal straight into the control, then reads back a
 * hand, a player and the play table. The second test rejects null input, then shows a board and
 * closes it with button 217. The destructor processes pending events after each test.
 */
#include "tabula1/dialogs/replay/replay_widget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "controls/testing/control_test_support.h"
#include "tabula1/dialogs/tests/replay_fixtures.h"

namespace dialogs {

namespace {

using dialogs_test::Bridge;

// The replay and the modules of the controls it hosts, registered in the test's store.
class ReplayDialogTest : public testing::Test {
  protected:
    ReplayDialogTest() {
        for (const auto& [module, check] :
             {std::pair{TALLYVIEW_MODULE, "Tallyview.TallyviewVerCheck"},
              {CARDFAN_MODULE, "Cardfan.CardfanVerCheck"},
              {CALLPAD_MODULE, "Callpad.CallpadVerCheck"},
              {AUCTRAIL_MODULE, "Auctrail.AuctrailVerCheck"}}) {
            EXPECT_EQ(controls_test::VersionOf(module, check), 3);
        }
    }
    ~ReplayDialogTest() override { controls_test::ProcessEvents(); }

    Logging log_;
};

TEST_F(ReplayDialogTest, AWholeDealFillsTheReplay) {
    com::ComPtr<IReplayX> replay =
        controls_test::CreateControl<IReplayX>(TALLYVIEW_MODULE, "Tallyview.ReplayX", IID_IReplayX);
    ASSERT_TRUE(replay);
    // Four hearts by North: South, the dummy, holds the hearts alone and keeps its order.
    ASSERT_TRUE(FeedReplay(*replay, Bridge({{3, 4}, {0, 0}, {0, 0}, {0, 0}}), log_));
    std::string hand;
    // Seat 2 is South, which holds fixture cards 27 to 39; the first byte is 39, the highest.
    ASSERT_EQ(replay->get_Hand(2, &hand), S_OK);
    EXPECT_EQ(hand.size(), 13u);
    EXPECT_EQ(static_cast<unsigned char>(hand.front()), 39);
    std::string name;
    ASSERT_EQ(replay->get_Player(3, &name), S_OK);
    EXPECT_EQ(name, "Wendy");
    QWidget* widget = controls_test::WidgetOf(replay.get());
    // Table "216" holds one row per trick, so there are 13 rows.
    auto* plays = widget->findChild<QTableWidget*>("216");
    ASSERT_EQ(plays->rowCount(), 13);
    // Row 12 is the last trick. North, which wins every trick in the fixture, shows AC with the
    // star, while West shows AS.
    EXPECT_EQ(plays->item(12, 1)->text(), "AC*");
    EXPECT_EQ(plays->item(12, 4)->text(), "AS");
    // Releases the control here, before the destructor processes events.
    replay.Reset();
}

TEST_F(ReplayDialogTest, TheDialogShowsTheWholeBoardAndClosesWithTheReplay) {
    CReplayDlg refused(log_, "Sam", South);
    // Both initializers refuse a null pointer with E_INVALIDARG.
    EXPECT_EQ(refused.Init(nullptr, false, false, false, false, false), E_INVALIDARG);
    EXPECT_EQ(refused.HeartsAdditionalInit(nullptr), E_INVALIDARG);

    auto dialog = std::make_unique<CReplayDlg>(log_, "Sam", South);
    const ReplaySource source = Bridge();
    ASSERT_EQ(dialog->Init(&source.game, false, false, false, false, false), S_OK);
    dialog->show();
    // Called by hand after show() to build the dialog's contents.
    dialog->OnInitDialog();
    controls_test::ProcessEvents();
    EXPECT_EQ(dialog->windowTitle(), "Review played hand");
    auto* plays = dialog->findChild<QTableWidget*>("216");
    ASSERT_NE(plays, nullptr);
    EXPECT_EQ(plays->rowCount(), 13);
    EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("222")->isVisible());
    controls_test::SaveScreenshot(dialog.get(), "replay_dialog");

    // Clicking button 217 accepts the dialog and hides it.
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("217"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    dialog.reset();
}

}  // namespace

}  // namespace dialogs
