#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/dialogs/widgets/bid_explanation_widget.h"
#include "tabula1/dialogs/widgets/claim_widgets.h"
#include "tabula1/dialogs/widgets/director_widgets.h"
#include "tabula1/dialogs/widgets/message_widgets.h"

namespace dialogs {

namespace {

TEST(BidExplanationTest, OkComesAliveWithTheFirstChangeAndTheTextIsCut) {
    BidExplanation model("bob", "1 C");
    EXPECT_FALSE(model.ok_enabled());
    model.OnTextChanged();
    EXPECT_TRUE(model.ok_enabled());
    // The cut counts characters, as the message's Windows-1252 bytes hold them.
    const auto repeated = [](const std::string& character, size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) {
            text += character;
        }
        return text;
    };
    const std::pair<std::string, std::string> cases[] = {
        {std::string(300, 'a'), std::string(254, 'a')},
        {repeated("\xc3\xa9", 254), repeated("\xc3\xa9", 254)},
        {repeated("\xc3\xa9", 300), repeated("\xc3\xa9", 254)},
        {std::string(253, 'a') + "\xe2\x82\xac\xe2\x82\xac",
         std::string(253, 'a') + "\xe2\x82\xac"},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(model.Accept(typed), kept);
    }
}

// The call's suit letter is shown as its symbol; other calls as written.
TEST(BidExplanationTest, TheCallShowsItsSuitSymbol) {
    const std::pair<const char*, const char*> cases[] = {{"1 C", "1 \xe2\x99\xa3"},
                                                         {"2 D", "2 \xe2\x99\xa6"},
                                                         {"3 H", "3 \xe2\x99\xa5"},
                                                         {"7 S", "7 \xe2\x99\xa0"},
                                                         {"3 NT", "3 NT"},
                                                         {"Pass", "Pass"},
                                                         {"X", "X"},
                                                         {"XX", "XX"}};
    for (const auto& [call, shown] : cases) {
        EXPECT_EQ(BidExplanation("bob", call).shown_call(), shown) << call;
    }
}

// Enter is OK once OK is enabled.
TEST(BidExplanationWidgetTest, OkIsEnabledByTypingAndEscapeDoesNotClose) {
    BidExplanationWidget dialog(nullptr, BidExplanation("<b>bob</b>", "1 C"));
    dialog.show();
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    QTest::keyClick(dialog.explanation_edit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.explanation_edit(), "x");
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    dialog.explanation_edit()->clear();
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.explanation_edit(), "natural");
    QTest::keyClick(dialog.explanation_edit(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Explanation(), "natural");
}

// The boxes whose text goes to the server keep only what its Windows-1252 holds: a character it
// lacks is left out as it is typed or pasted.
TEST(WireBoxesTest, ACharacterWindows1252LacksIsLeftOut) {
    const QString typed = QString::fromUtf8("a\xc5\x81\xe2\x82\xac b");
    const QString kept = QString::fromUtf8("a\xe2\x82\xac b");
    ClaimWidget claim(nullptr, 4, false);
    EjectWidget eject(nullptr);
    AdjustScoreWidget adjust(nullptr, 12);
    BidExplanationWidget explanation(nullptr, BidExplanation("bob", "1 C"));
    for (QPlainTextEdit* box :
         {claim.explanation_edit(), eject.reason_edit(), adjust.reason_edit()}) {
        box->insertPlainText(typed);
        EXPECT_EQ(box->toPlainText(), kept) << box->objectName().toStdString();
    }
    for (QLineEdit* box : {eject.name_edit(), explanation.explanation_edit()}) {
        box->insert(typed);
        EXPECT_EQ(box->text(), kept) << box->objectName().toStdString();
    }
}

// Template 112: 280 x 102 units at (0, 0) of the table window, its controls by their ids.
TEST(BidExplanationWidgetTest, TheTemplatesSizePlaceAndControls) {
    QWidget table;
    table.setGeometry(40, 30, 900, 700);
    table.show();
    BidExplanationWidget dialog(&table, BidExplanation("North", "1 C"));
    dialog.show();
    EXPECT_EQ(dialog.client()->size(), qtkit::DialogUnits::Size(280, 102));
    EXPECT_EQ(dialog.pos(), table.mapToGlobal(QPoint(0, 0)));
    const QLabel* asker = dialog.findChild<QLabel*>(QStringLiteral("209"));
    ASSERT_NE(asker, nullptr);
    EXPECT_EQ(asker->text(), QStringLiteral("North"));
    const QLineEdit* call = dialog.findChild<QLineEdit*>(QStringLiteral("211"));
    ASSERT_NE(call, nullptr);
    EXPECT_TRUE(call->isReadOnly());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("267")), dialog.explanation_edit());
    EXPECT_EQ(dialog.findChild<QAbstractButton*>(QStringLiteral("1")), dialog.ok_button());
}

// A paste keeps the first 254 characters, counted as the message's Windows-1252 bytes hold them:
// a character of three UTF-8 bytes is one.
TEST(BidExplanationWidgetTest, APasteKeepsThe254CharactersTheMessageHolds) {
    BidExplanationWidget dialog(nullptr, BidExplanation("bob", "1 C"));
    const QString wide = QString::fromUtf8("\xe2\x82\xac");
    QApplication::clipboard()->setText(wide.repeated(300));
    QTest::keyClick(dialog.explanation_edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.explanation_edit()->text().toStdString(), wide.repeated(254).toStdString());
    EXPECT_EQ(dialog.Explanation(), wide.repeated(254).toStdString());
    // One line: of a paste of lines, the first.
    dialog.explanation_edit()->selectAll();
    QApplication::clipboard()->setText("natural\nforcing");
    QTest::keyClick(dialog.explanation_edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.Explanation(), "natural");
}

// screenshots/tabula1_bid_explanation.png: the asker, the question and the call read as one
// line, with no wider gap than a blank's between them.
TEST(BidExplanationWidgetTest, TheQuestionReadsAsOneLine) {
    BidExplanationWidget dialog(nullptr, BidExplanation("North", "1 C"));
    dialog.show();
    const QImage shown = SaveDialogScreenshot(dialog, "tabula1_bid_explanation");
    const auto light = [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; };
    const QRect band = qtkit::DialogUnits::Rect(0, 21, 280, 8);
    EXPECT_LE(controls_test::WidestGap(shown, band, light), 12);
    EXPECT_GT(controls_test::CountInk(shown, band, light), 100);
}

// The wait window's caption bar has no close box; the notice's has.
TEST(MessageWindowsTest, WaitAndNoticeHideAndTakeNewTexts) {
    WaitWindowWidget wait(nullptr);
    EXPECT_TRUE(wait.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(wait.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    wait.ShowCentred("Wait for undo approval.");
    EXPECT_TRUE(wait.isVisible());
    QTest::keyClick(&wait, Qt::Key_Return);
    EXPECT_FALSE(wait.isVisible());
    wait.ShowCentred("       Please wait...");
    EXPECT_TRUE(wait.isVisible());
    EXPECT_EQ(wait.text(), "       Please wait...");
    // Template 121's 92 x 36 units are those of its 12-point font: 9 x 19.5 pixels a base unit.
    EXPECT_EQ(wait.size(), QSize(207, 88));

    NoticeWindowWidget notice(nullptr);
    EXPECT_TRUE(notice.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    notice.ShowCentred("first");
    notice.ShowCentred("second");
    EXPECT_EQ(notice.text(), "second");
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_FALSE(notice.isVisible());
}

// The bidding box takes the template's size; Enter and Escape never take the box away while the
// player is to bid.
TEST(BidBoxWidgetTest, TemplateSizeAndKeysLeaveItShown) {
    QWidget table;
    table.resize(1040, 780);
    auto* anchor = new QWidget(&table);
    anchor->setObjectName(QStringLiteral("414"));
    anchor->setGeometry(30, 40, 0, 0);
    table.show();
    BidBoxWidget box(&table);
    EXPECT_EQ(box.client()->size(), qtkit::DialogUnits::Size(108, 170));
    box.dialog().Show(true);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.pos(), anchor->mapToGlobal(QPoint(0, 0)));
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
}

// The box goes where its placement puts it: its top-left corner on its anchor, even where the
// table window is too small for it, or for a teacher at the screen's bottom right, 20 and 1
// pixels in from its edges.
TEST(BidBoxWidgetTest, ItsPlaceIsItsAnchorOrTheScreensCorner) {
    struct Case {
        const char* name;
        QSize table;
        QRect anchor;
        bool teacher;
    };
    const Case cases[] = {
        {"on its anchor", {1040, 780}, {252, 246, 292, 320}, false},
        {"sticking out of a small window", {400, 300}, {30, 40, 0, 0}, false},
        {"a teacher's", {1040, 780}, {252, 246, 292, 320}, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        QWidget table;
        table.resize(one.table);
        auto* anchor = new QWidget(&table);
        anchor->setObjectName(QStringLiteral("414"));
        anchor->setGeometry(one.anchor);
        table.show();
        BidBoxWidget box(&table);
        box.ShowPlacedOver(&table, 414, one.teacher);
        if (!one.teacher) {
            EXPECT_EQ(box.pos(), anchor->mapToGlobal(QPoint(0, 0)));
            continue;
        }
        const QRect screen = box.screen()->geometry();
        EXPECT_EQ(box.frameGeometry().bottomRight(), screen.bottomRight() - QPoint(20, 1));
    }
}

}  // namespace

}  // namespace dialogs
