#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/leave_countdown.h"
#include "tabula1/dialogs/models/money_spades_sheet.h"
#include "tabula1/dialogs/models/money_spades_sheet_dialog.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"

namespace dialogs {

namespace {

// A restart flag as the table keeps it: set by the test, taken by the countdown.
struct RestartFlag {
    bool set = false;
    std::function<bool()> Taker() {
        return [this] {
            const bool was = set;
            set = false;
            return was;
        };
    }
};

// 120 seconds: a step of 2 every 2 seconds fills the bar, and the end after exactly 120 seconds
// is a leave.
TEST(LeaveCountdownTest, TwoMinutesFillTheBarInSixtyStepsThenLeave) {
    LeaveCountdown countdown(120);
    RestartFlag flag;
    EXPECT_EQ(countdown.maximum(), 120);
    EXPECT_EQ(countdown.step(), 2);
    EXPECT_EQ(countdown.step_period_ms(), 2000);
    EXPECT_EQ(countdown.end_period_ms(), 120000);
    countdown.AdvanceTo(1999, flag.Taker());
    EXPECT_EQ(countdown.position(), 0);
    countdown.AdvanceTo(2000, flag.Taker());
    EXPECT_EQ(countdown.position(), 2);
    EXPECT_EQ(countdown.next_due(), 4000);
    countdown.AdvanceTo(119999, flag.Taker());
    EXPECT_EQ(countdown.position(), 118);
    EXPECT_FALSE(countdown.ended());
    countdown.AdvanceTo(120000, flag.Taker());
    EXPECT_EQ(countdown.position(), 120);
    EXPECT_TRUE(countdown.ended());
    EXPECT_TRUE(countdown.leave());
}

// A restart seen at the next step empties the bar before the step and gives the whole duration
// again from that step.
TEST(LeaveCountdownTest, ARestartStartsTheCountAgainAtTheNextStep) {
    LeaveCountdown countdown(120);
    RestartFlag flag;
    countdown.AdvanceTo(61000, flag.Taker());
    EXPECT_EQ(countdown.position(), 60);
    flag.set = true;
    countdown.AdvanceTo(62000, flag.Taker());
    EXPECT_FALSE(flag.set);
    EXPECT_EQ(countdown.position(), 2);
    countdown.AdvanceTo(181999, flag.Taker());
    EXPECT_FALSE(countdown.ended());
    EXPECT_EQ(countdown.position(), 120);
    countdown.AdvanceTo(182000, flag.Taker());
    EXPECT_TRUE(countdown.leave());
}

// Under a minute the bar stays still, its timer still ticks each second (never with no
// period), and the end comes after exactly the duration; nothing is no wait at all.
TEST(LeaveCountdownTest, UnderAMinuteTheBarStaysAndTheEndIsExact) {
    struct Case {
        int duration;
        int end_ms;
    };
    for (const Case c :
         {Case{59, 59000}, Case{30, 30000}, Case{1, 1000}, Case{0, 0}, Case{-5, 0}}) {
        LeaveCountdown countdown(c.duration);
        EXPECT_EQ(countdown.step(), 0) << c.duration;
        EXPECT_EQ(countdown.step_period_ms(), 1000) << c.duration;
        EXPECT_EQ(countdown.end_period_ms(), c.end_ms) << c.duration;
        countdown.AdvanceTo(c.end_ms - 1, nullptr);
        EXPECT_FALSE(countdown.ended()) << c.duration;
        countdown.AdvanceTo(c.end_ms, nullptr);
        EXPECT_TRUE(countdown.leave()) << c.duration;
        EXPECT_EQ(countdown.position(), 0) << c.duration;
    }
}

// Leave ends the count with the leave; ended from outside it has none, and no later time or
// press gives one.
TEST(LeaveCountdownTest, LeaveAndTheEndFromOutside) {
    LeaveCountdown left(300);
    left.Leave();
    EXPECT_TRUE(left.ended());
    EXPECT_TRUE(left.leave());

    LeaveCountdown cancelled(300);
    cancelled.AdvanceTo(10000, nullptr);
    cancelled.Cancel();
    cancelled.AdvanceTo(400000, nullptr);
    cancelled.Leave();
    EXPECT_TRUE(cancelled.ended());
    EXPECT_FALSE(cancelled.leave());
    EXPECT_EQ(cancelled.position(), 10);
}

TEST(MoneySpadesSheetTest, DifferentialsBonusAndTotals) {
    MoneySpadesScores scores;
    scores.ns_score = 100;
    scores.ew_score = 60;
    scores.ns_bags = 2;
    scores.ew_bags = 5;
    scores.group_number = 10;
    const dialogs::Texts texts = dialogs::TextsOf(scores);
    EXPECT_EQ(texts.caption, "Results for boards group 10");
    const dialogs::SideTexts& ns = texts.north_south;
    const dialogs::SideTexts& ew = texts.east_west;
    EXPECT_EQ(ns.score, "100");
    EXPECT_EQ(ns.score_differential, "40");
    EXPECT_EQ(ns.bags_differential, "-3");
    EXPECT_EQ(ns.win_bonus, "0");
    EXPECT_EQ(ns.total, "-300");
    EXPECT_EQ(ew.score, "60");
    EXPECT_EQ(ew.score_differential, "-40");
    EXPECT_EQ(ew.bags_differential, "3");
    EXPECT_EQ(ew.win_bonus, "200");
    EXPECT_EQ(ew.total, "660");

    // Equal totals: no bonus. Scores at the ends of the range do not overflow.
    const dialogs::Texts tie = dialogs::TextsOf({250, 250, 3, 3, 10, North});
    EXPECT_EQ(tie.north_south.win_bonus, "0");
    EXPECT_EQ(tie.east_west.win_bonus, "0");
    EXPECT_EQ(tie.north_south.total, "250");
    const dialogs::Texts wide = dialogs::TextsOf({2147483647, -2147483647 - 1, 0, 0, 10, North});
    EXPECT_EQ(wide.north_south.score_differential, "4294967295");
    EXPECT_EQ(wide.north_south.win_bonus, "200");
    EXPECT_EQ(wide.north_south.total, "23622320322");
}

// The table window with the anchors the dialogs sit on.
class MoneyDialogsTest : public testing::Test {
  protected:
    MoneyDialogsTest() {
        table_.resize(1040, 780);
        for (const auto& [id, at] : {std::pair{414, QPoint(252, 246)}, {415, QPoint(256, 296)}}) {
            auto* anchor = new QWidget(&table_);
            anchor->setObjectName(QString::number(id));
            anchor->setGeometry(QRect(at, QSize(0, 0)));
        }
        table_.show();
    }
    QPoint Anchor(int id) const {
        return table_.findChild<QWidget*>(QString::number(id))->mapToGlobal(QPoint(0, 0));
    }

    QWidget table_;
};

// On a fake clock the window's bar follows the count, a restart empties it, and the end of the
// count ends the dialog with the leave.
TEST_F(MoneyDialogsTest, TheCountdownWindowFollowsItsClock) {
    int64_t now = 0;
    RestartFlag flag;
    LeaveCountdownWidget countdown(&table_, 120, flag.Taker(), [&now] { return now; });
    countdown.show();
    controls_test::ProcessEvents();
    EXPECT_EQ(countdown.pos(), Anchor(415));
    EXPECT_EQ(countdown.client()->size(), qtkit::DialogUnits::Size(157, 82));
    EXPECT_EQ(countdown.wait_text()->text(), QStringLiteral("Wait for other players to join"));
    EXPECT_EQ(countdown.bar()->maximum(), 120);
    EXPECT_EQ(countdown.bar()->value(), 0);

    now = 20000;
    countdown.Tick();
    EXPECT_EQ(countdown.bar()->value(), 20);
    flag.set = true;
    now = 22000;
    countdown.Tick();
    EXPECT_EQ(countdown.bar()->value(), 2);
    now = 141999;
    countdown.Tick();
    EXPECT_TRUE(countdown.isVisible());
    now = 142000;
    countdown.Tick();
    EXPECT_FALSE(countdown.isVisible());
    EXPECT_EQ(countdown.result(), LeaveCountdownWidget::kLeave);
    EXPECT_TRUE(countdown.leave());
}

// The countdown has no Escape: the key leaves it shown and counting, to its end with the leave.
TEST_F(MoneyDialogsTest, EscapeLeavesTheCountRunning) {
    int64_t now = 0;
    LeaveCountdownWidget countdown(&table_, 120, nullptr, [&now] { return now; });
    countdown.show();
    controls_test::ProcessEvents();
    now = 10000;
    QTest::keyClick(&countdown, Qt::Key_Escape);
    EXPECT_TRUE(countdown.isVisible());
    EXPECT_FALSE(countdown.leave());
    now = 20000;
    countdown.Tick();
    EXPECT_EQ(countdown.bar()->value(), 20);
    now = 120000;
    countdown.Tick();
    EXPECT_FALSE(countdown.isVisible());
    EXPECT_EQ(countdown.result(), LeaveCountdownWidget::kLeave);
    EXPECT_TRUE(countdown.leave());
}

// The runner: Leave answers the leave; ended from outside no leave; one countdown at a time;
// the waiting text changes while it runs.
TEST_F(MoneyDialogsTest, TheRunnerAnswersTheLeave) {
    MoneyDialogRunner runner(&table_);
    bool second = true;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(runner.countdown(), nullptr);
        runner.SetWaitText("Wait for robots to join");
        EXPECT_EQ(runner.countdown()->wait_text()->text(),
                  QStringLiteral("Wait for robots to join"));
        second = runner.Run(60, nullptr);
        runner.countdown()->leave_button()->click();
    });
    EXPECT_TRUE(runner.Run(300, nullptr));
    EXPECT_FALSE(second);
    EXPECT_EQ(runner.countdown(), nullptr);

    QTimer::singleShot(0, [&] { runner.End(); });
    EXPECT_FALSE(runner.Run(300, nullptr));
    runner.End();
    runner.SetWaitText("nobody listens");
}

TEST_F(MoneyDialogsTest, TheSheetAnswersItsButtons) {
    MoneyDialogRunner runner(&table_);
    const MoneySpadesScores scores{100, 60, 2, 5, 10, South};
    QTimer::singleShot(0, [&] {
        MoneySpadesSheetWidget* sheet = runner.sheet();
        ASSERT_NE(sheet, nullptr);
        controls_test::ProcessEvents();
        EXPECT_EQ(sheet->pos(), Anchor(414));
        EXPECT_EQ(sheet->my_direction(), South);
        sheet->leave_button()->click();
    });
    EXPECT_EQ(runner.Run(scores), MoneySpadesSheetWidget::kLeave);
    QTimer::singleShot(0, [&] { runner.sheet()->continue_button()->click(); });
    EXPECT_EQ(runner.Run(scores), MoneySpadesSheetWidget::kContinue);
}

// screenshots/tabula1_leave_countdown.png: a third of the way through five minutes;
// tabula1_money_spades_sheet.png: North-South 100 with 2 bags against East-West 60 with 5.
TEST(MoneyDialogPictures, CountdownAndSheet) {
    int64_t now = 0;
    LeaveCountdownWidget countdown(nullptr, 300, nullptr, [&now] { return now; });
    countdown.show();
    now = 100000;
    countdown.Tick();
    // The picture buttons take their pictures' size.
    EXPECT_EQ(countdown.leave_button()->size(), QSize(42, 26));
    const QImage shown = SaveDialogScreenshot(countdown, "tabula1_leave_countdown");
    const auto light = [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; };
    EXPECT_GT(controls_test::CountInk(shown, QRect(30, 35, 180, 25), light), 40);

    MoneySpadesSheetWidget sheet(nullptr, {100, 60, 2, 5, 10, North});
    sheet.show();
    EXPECT_EQ(sheet.client()->size(), qtkit::DialogUnits::Size(173, 251));
    const std::pair<int, const char*> values[] = {
        {462, "100"}, {595, "-3"}, {474, "40"},  {476, "0"},   {477, "-300"},
        {478, "60"},  {596, "3"},  {475, "-40"}, {479, "200"}, {480, "660"}};
    for (const auto& [id, text] : values) {
        ASSERT_NE(sheet.Value(id), nullptr) << id;
        EXPECT_EQ(sheet.Value(id)->text(), QString::fromLatin1(text)) << id;
    }
    EXPECT_EQ(sheet.caption(), "Results for boards group 10");
    EXPECT_EQ(sheet.continue_button()->size(), QSize(42, 26));
    const QImage picture = SaveDialogScreenshot(sheet, "tabula1_money_spades_sheet");
    const auto ink = [&](QPoint p) { return picture.pixelColor(p).lightness() > 200; };
    EXPECT_GT(controls_test::CountInk(picture, QRect(0, 0, 150, 18), ink), 10);
}

}  // namespace

}  // namespace dialogs
