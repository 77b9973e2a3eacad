// A money table on the real window between boards: the next-board panel, the leave countdown
// over the table and the money spades sheet before the panel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>

#include "controls/testing/picture_checks.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/window/tests/table_control_fixture.h"

namespace {

using table::kAddMoney;
using table::kMoneyCashText;
using table::kMoneyCloseText;
using table::kMoneyConfirmText;
using table::kMoneyFrame;
using table::kMoneyLeave;
using table::kMoneyProgress;
using table::kMoneyStepTimer;
using table::kMoneyUnderline;
using table::kNextBoard;

class MoneyWindowTest : public window_test::TableControlTest {
  protected:
    // "ann" sits at South of a full money table.
    void SitAtMoneyTable(bool spades_rubber) {
        table_->Init("Main Room", table::kMoneyRoom, "ann", "10.0.0.5", 0, "", "",
                     spades_rubber ? 1 : 0, 0, 0, spades_rubber ? 1 : 0);
        table_->NewTable("3-12", 0, 0);
        table_->core().Session()->SetMyDirection(South);
        Deliver(table_test::TableInfo({"bob", "cat", "ann", "dan"}));
        table_test::ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        table_->ShowMoneyCategoryInfo(5, 18, 3, 0, 1234.5);
    }
    std::vector<int32_t> Answers() {
        std::vector<int32_t> answers;
        for (const table_test::Bytes& message : sent_) {
            if (message[0] == 342 % 256 && message[1] == 342 / 256) {
                answers.push_back(message[41] * 10 + message[42]);
            }
        }
        return answers;
    }
    // The window with the open dialog drawn where it stands over it, saved as a screenshot.
    QImage SaveWithDialog(QDialog* dialog, const std::string& name) {
        QImage picture = window_->grab().toImage();
        QPainter painter(&picture);
        painter.drawPixmap(dialog->pos() - window_->mapToGlobal(QPoint(0, 0)), dialog->grab());
        painter.end();
        QLabel shown;
        shown.setPixmap(QPixmap::fromImage(picture));
        shown.resize(picture.size());
        return controls_test::SaveScreenshot(&shown, name);
    }
    QPoint AnchorOf(int id) { return Control(id)->mapToGlobal(QPoint(0, 0)); }
};

// screenshots/tabula1_money_next_board.png: between boards, a third of the way through the two
// minutes before the table closes.
TEST_F(MoneyWindowTest, ThePanelBetweenBoards) {
    SitAtMoneyTable(false);
    table_->ShowNextBoard4Money(120, 17.125, true);
    for (int step = 0; step < 20; ++step) {
        table_->OnTimer(kMoneyStepTimer);
    }
    auto* bar = qobject_cast<QProgressBar*>(Control(kMoneyProgress));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 120);
    EXPECT_EQ(bar->value(), 40);
    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_money_next_board");

    const QRect frame = Control(kMoneyFrame)->geometry();
    for (const int id : {kMoneyFrame, kNextBoard, kMoneyLeave, kAddMoney, kMoneyProgress}) {
        EXPECT_TRUE(Control(id)->isVisible()) << id;
        EXPECT_TRUE(frame.contains(Control(id)->geometry())) << id;
    }
    // The panel's four lines are written in light ink inside the frame, above the buttons.
    const auto light = [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; };
    for (const int anchor : {kMoneyConfirmText, kMoneyCloseText, kMoneyUnderline, kMoneyCashText}) {
        const QRect line(Control(anchor)->geometry().topLeft(), QSize(150, 22));
        EXPECT_TRUE(frame.contains(line)) << anchor;
        EXPECT_GT(controls_test::CountInk(shown, line, light), 40) << anchor;
    }

    qobject_cast<QAbstractButton*>(Control(kNextBoard))->click();
    EXPECT_EQ(Answers(), std::vector<int32_t>{1});
    for (const int id : {kMoneyFrame, kNextBoard, kMoneyLeave, kAddMoney, kMoneyProgress}) {
        EXPECT_FALSE(Control(id)->isVisible()) << id;
    }
}

// screenshots/tabula1_money_leave_countdown.png: the countdown over the table while it waits
// for players; its Leave ends the table.
TEST_F(MoneyWindowTest, TheLeaveCountdownOverTheTable) {
    SitAtMoneyTable(false);
    table_->core().gui()->SetDurationLeaveDlg4Money(120);
    table_->ShowLeave4Money();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* countdown = window_->findChild<QDialog*>(QStringLiteral("711"));
        ASSERT_NE(countdown, nullptr);
        controls_test::ProcessEvents();
        EXPECT_EQ(countdown->pos(), AnchorOf(415));
        SaveWithDialog(countdown, "tabula1_money_leave_countdown");
        seen = true;
        countdown->findChild<QAbstractButton*>(QStringLiteral("489"))->click();
    });
    hand_over_.RunAll();
    EXPECT_TRUE(seen);
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_TRUE(table_->IsExiting());
}

// screenshots/tabula1_money_spades_group.png: at a spades rubber money table the group's sheet
// comes before the panel.
TEST_F(MoneyWindowTest, TheSpadesGroupSheetBeforeThePanel) {
    SitAtMoneyTable(true);
    // The table filled: the countdown that sitting started ends without the leave.
    QTimer::singleShot(0, [&] {
        if (auto* countdown = window_->findChild<QDialog*>(QStringLiteral("711"))) {
            countdown->done(0);
        }
    });
    hand_over_.RunAll();
    table_->core().Session()->SetSpadesTotalNS(100);
    table_->core().Session()->SetSpadesTotalEW(60);
    table_->core().Session()->GetSpadesBagsNS() = 2;
    table_->core().Session()->GetSpadesBagsEW() = 5;
    table_->ShowNextBoard4Money(120, 17.125, true);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* sheet = window_->findChild<QDialog*>(QStringLiteral("735"));
        ASSERT_NE(sheet, nullptr);
        controls_test::ProcessEvents();
        // The sheet's top-left corner is on its anchor.
        EXPECT_EQ(sheet->pos(), AnchorOf(414));
        EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("480"))->text(), QStringLiteral("660"));
        SaveWithDialog(sheet, "tabula1_money_spades_group");
        seen = true;
        sheet->findChild<QAbstractButton*>(QStringLiteral("2"))->click();
    });
    EXPECT_FALSE(Control(kNextBoard)->isVisible());
    hand_over_.RunAll();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Control(kNextBoard)->isVisible());
}

}  // namespace
