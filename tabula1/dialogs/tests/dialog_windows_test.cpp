#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/dialogs/widgets/bid_explanation_widget.h"
#include "tabula1/dialogs/widgets/message_widgets.h"

namespace {

TEST(BidExplanationTest, OkComesAliveWithTheFirstChangeAndTheTextIsCut) {
    BidExplanation model("bob", "1 C");
    EXPECT_FALSE(model.ok_enabled());
    model.OnTextChanged();
    EXPECT_TRUE(model.ok_enabled());
    EXPECT_EQ(model.Accept(std::string(300, 'a')).size(), 254u);
    // A character is never split by the cut.
    const std::string text = std::string(253, 'a') + "\xc3\xa9";
    EXPECT_EQ(model.Accept(text), std::string(253, 'a'));
}

TEST(BidExplanationWidgetTest, OkIsEnabledByTypingAndEscapeDoesNotClose) {
    BidExplanationWidget dialog(nullptr, BidExplanation("<b>bob</b>", "1 C"));
    dialog.show();
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    QTest::keyClicks(dialog.explanation_edit(), "x");
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    dialog.explanation_edit()->clear();
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.explanation_edit(), "natural");
    dialog.ok_button()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Explanation(), "natural");
}

// screenshots/tabula1_bid_explanation.png: the asker, the question and the call read as one
// line, with no wider gap than a blank's between them.
TEST(BidExplanationWidgetTest, TheQuestionReadsAsOneLine) {
    BidExplanationWidget dialog(nullptr, BidExplanation("North", "1 C"));
    dialog.show();
    const QImage shown = controls_test::SaveScreenshot(&dialog, "tabula1_bid_explanation");
    const auto light = [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; };
    const QRect band = qtkit::DialogUnits::Rect(0, 21, 280, 8);
    EXPECT_LE(controls_test::WidestGap(shown, band, light), 12);
    EXPECT_GT(controls_test::CountInk(shown, band, light), 100);
}

TEST(MessageWindowsTest, WaitAndNoticeHideAndTakeNewTexts) {
    WaitWindowWidget wait(nullptr);
    wait.ShowCentred("Wait for undo approval.");
    EXPECT_TRUE(wait.isVisible());
    QTest::keyClick(&wait, Qt::Key_Return);
    EXPECT_FALSE(wait.isVisible());
    wait.ShowCentred("       Please wait...");
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(wait.text(), "       Please wait...");

    NoticeWindowWidget notice(nullptr);
    notice.ShowCentred("first");
    notice.ShowCentred("second");
    EXPECT_EQ(notice.text(), "second");
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_FALSE(notice.isVisible());
}

// The bidding box takes the template's size; Enter and Escape hide it.
TEST(BidBoxWidgetTest, TemplateSizeAndKeysHide) {
    QWidget table;
    table.resize(400, 300);
    auto* anchor = new QWidget(&table);
    anchor->setObjectName(QStringLiteral("414"));
    anchor->setGeometry(30, 40, 10, 10);
    table.show();
    BidBoxWidget box(&table);
    EXPECT_EQ(box.size(), qtkit::DialogUnits::Size(108, 170));
    box.dialog().Show(true);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.pos(), anchor->mapToGlobal(QPoint(0, 0)));
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
