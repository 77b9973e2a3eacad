#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <climits>
#include <string>
#include <vector>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/claim_rules.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/accept_undo_widget.h"
#include "tabula1/dialogs/widgets/claim_widgets.h"

namespace dialogs {

namespace {

using Choices = std::vector<std::string>;

TEST(ClaimDialogTest, ChoicesRunFromAllDownToNone) {
    EXPECT_EQ(ClaimChoices(4), (Choices{"All", "3", "2", "1", "None"}));
    EXPECT_EQ(ClaimChoices(1), (Choices{"All", "None"}));
    EXPECT_EQ(ClaimChoices(13).size(), 14u);
}

// The choice or the typed text: "All" the tricks left, a number as read, anything else 0.
TEST(ClaimDialogTest, ReadingTheClaim) {
    struct Case {
        const char* text;
        int claimed;
    };
    const Case cases[] = {{"All", 4},
                          {"All of them", 4},
                          {"3", 3},
                          {"None", 0},
                          {"abc", 0},
                          {"", 0},
                          {" 12", 12},
                          {"2 tricks", 2},
                          {"-2", -2},
                          {"+5", 5},
                          {"99999999999", INT_MAX},
                          {"-99999999999", -INT_MAX - 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ReadClaim(c.text, 4), c.claimed) << c.text;
    }
}

// The explanation keeps 254 characters, never splitting one; the question shows one of 254
// and none of 255 or more.
TEST(ClaimDialogTest, ExplanationIsCutAndLongOnesAreNotShown) {
    EXPECT_EQ(CutExplanation(std::string(300, 'a')), std::string(254, 'a'));
    const std::string accented = std::string(253, 'a') + "\xc3\xa9\xc3\xa9";
    EXPECT_EQ(CutExplanation(accented), std::string(253, 'a') + "\xc3\xa9");
    EXPECT_EQ(ShownExplanation(std::string(254, 'b')), std::string(254, 'b'));
    EXPECT_EQ(ShownExplanation(std::string(255, 'b')), "");
    EXPECT_EQ(ShownExplanation(std::string(250, 'b') + "\xc3\xa9"),
              std::string(250, 'b') + "\xc3\xa9");
}

// An ordinary player's claim shows no side choice; a director's does and keeps the side.
TEST(ClaimWidgetTest, OkKeepsTheEntryAndCancelClaimsNothing) {
    ClaimWidget plain(nullptr, 4, false);
    plain.show();
    EXPECT_FALSE(plain.north_south()->isVisible());
    EXPECT_EQ(plain.client()->size(), qtkit::DialogUnits::Size(182, 119));
    plain.choice()->setEditText(QStringLiteral("two"));
    QTest::keyClicks(plain.explanation_edit(), "rest are good");
    plain.ok_button()->click();
    EXPECT_EQ(plain.result(), ClaimWidget::kOk);
    EXPECT_EQ(plain.entry().tricks, 0);
    EXPECT_EQ(plain.entry().explanation, "rest are good");
    EXPECT_TRUE(plain.entry().north_south);

    ClaimWidget director(nullptr, 4, true);
    director.show();
    EXPECT_TRUE(director.north_south()->isVisible());
    EXPECT_TRUE(director.north_south()->isChecked());
    director.east_west()->click();
    director.choice()->setCurrentIndex(1);
    director.ok_button()->click();
    EXPECT_EQ(director.entry().tricks, 3);
    EXPECT_FALSE(director.entry().north_south);

    ClaimWidget cancelled(nullptr, 4, false);
    cancelled.show();
    cancelled.cancel_button()->click();
    EXPECT_EQ(cancelled.result(), ClaimWidget::kCancel);
    EXPECT_EQ(cancelled.entry().tricks, -1);
}

// The dialog opens with the keyboard in the claim box, its "All" chosen whole: what is typed
// at once replaces it, and Tab moves on to the explanation.
TEST(ClaimWidgetTest, TypingAtOnceReplacesTheChoice) {
    QWidget table;
    table.show();
    ClaimDialogRunner claims(&table);
    QTimer::singleShot(0, [&] {
        ClaimWidget& dialog = *claims.claim();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "trumps are good");
        dialog.ok_button()->click();
    });
    const ClaimEntry entry = claims.RunClaim(4, false);
    EXPECT_EQ(entry.tricks, 3);
    EXPECT_EQ(entry.explanation, "trumps are good");
}

// Each runner runs one dialog of a kind; a second run while it is open answers -1 at once, and
// ending it from outside answers -1. Accept answers 1, Reject 2.
TEST(ClaimDialogRunnerTest, RunsOneAtATimeAndEndsFromOutside) {
    QWidget table;
    ClaimDialogRunner claims(&table);
    int second = 0;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(claims.question(), nullptr);
        EXPECT_EQ(claims.question()->claimer_label()->text(), QStringLiteral("<b>East</b>"));
        second = claims.RunAcceptClaim("South", 9, "");
        claims.EndAcceptClaim();
    });
    EXPECT_EQ(claims.RunAcceptClaim("<b>East</b>", 10, "all good"), -1);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(claims.question(), nullptr);

    QTimer::singleShot(0, [&] { claims.question()->reject_button()->click(); });
    EXPECT_EQ(claims.RunAcceptClaim("East", 10, ""), AcceptClaimWidget::kReject);
    QTimer::singleShot(0, [&] { claims.question()->accept_button()->click(); });
    EXPECT_EQ(claims.RunAcceptClaim("East", 10, ""), AcceptClaimWidget::kAccept);

    QTimer::singleShot(0, [&] {
        claims.claim()->choice()->setEditText(QStringLiteral("2"));
        claims.claim()->ok_button()->click();
    });
    EXPECT_EQ(claims.RunClaim(4, false).tricks, 2);
    QTimer::singleShot(0, [&] { claims.EndClaim(); });
    EXPECT_EQ(claims.RunClaim(4, false).tricks, -1);

    UndoQuestionRunner undo(&table);
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(undo.question()->undone_label()->text(), QStringLiteral("bid"));
        second = undo.Run("North", false);
        undo.End();
    });
    second = 0;
    EXPECT_EQ(undo.Run("West", true), -1);
    EXPECT_EQ(second, -1);
    QTimer::singleShot(0, [&] { undo.question()->accept_button()->click(); });
    EXPECT_EQ(undo.Run("West", false), AcceptUndoWidget::kAccept);
}

// The caption is white ink in the caption band of the background.
void ExpectCaption(const QImage& shown) {
    EXPECT_GT(
        controls_test::CountInk(shown, QRect(0, 0, 100, 18),
                                [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; }),
        10);
}

bool Light(const QImage& shown, QPoint p) {
    return shown.pixelColor(p).lightness() > 200;
}

// A line of static texts reads as one line: no gap wider than a few blanks between its words,
// and the whole line inside the dialog.
void ExpectOneLine(const QImage& shown, const QRect& band) {
    const auto ink = [&](QPoint p) { return Light(shown, p); };
    EXPECT_LE(controls_test::WidestGap(shown, band, ink), 12) << band.y();
    const QRect line = controls_test::InkBounds(shown, band, ink);
    EXPECT_GT(line.left(), 0);
    EXPECT_LT(line.right(), shown.width() - 1);
}

// screenshots/tabula1_claim_dialog.png: the claim dialog with 4 tricks left;
// tabula1_claim_question.png: a money-room claim question naming its claimer;
// tabula1_undo_question.png: the undo question of a card.
TEST(ClaimPictures, ClaimDialogQuestionAndUndoQuestion) {
    ClaimWidget claim(nullptr, 4, false);
    claim.show();
    EXPECT_EQ(claim.choice()->count(), 5);
    EXPECT_EQ(claim.choice()->currentText(), QStringLiteral("All"));
    EXPECT_EQ(claim.findChild<QLabel*>(QStringLiteral("273"))->text(), QStringLiteral("4"));
    const QImage claim_shown = SaveDialogScreenshot(claim, "tabula1_claim_dialog");
    ExpectCaption(claim_shown);
    // "of the remaining 4 tricks".
    ExpectOneLine(claim_shown, qtkit::DialogUnits::Rect(4, 42, 120, 10));

    AcceptClaimWidget question(nullptr, "RHO", 11, "Trumps are drawn, the clubs are good.");
    question.show();
    EXPECT_EQ(question.claimer_label()->text(), QStringLiteral("RHO"));
    EXPECT_EQ(question.total_label()->text(), QStringLiteral("11"));
    EXPECT_EQ(question.accept_button()->size(), QSize(66, 26));
    const QImage question_shown = SaveDialogScreenshot(question, "tabula1_claim_question");
    ExpectCaption(question_shown);
    ExpectOneLine(question_shown, qtkit::DialogUnits::Rect(0, 24, 191, 10));
    // The explanation wraps inside its box, without a scroll bar across.
    auto* explanation = question.findChild<QPlainTextEdit*>(QStringLiteral("267"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_FALSE(explanation->horizontalScrollBar()->isVisible());

    AcceptUndoWidget undo(nullptr, "West", false);
    undo.show();
    EXPECT_EQ(undo.undone_label()->text(), QStringLiteral("card"));
    EXPECT_EQ(undo.client()->size(), qtkit::DialogUnits::Size(191, 73));
    const QImage undo_shown = SaveDialogScreenshot(undo, "tabula1_undo_question");
    ExpectCaption(undo_shown);
    ExpectOneLine(undo_shown, qtkit::DialogUnits::Rect(0, 24, 191, 10));
}

}  // namespace

}  // namespace dialogs
