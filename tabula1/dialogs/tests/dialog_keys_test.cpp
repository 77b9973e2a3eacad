/*
 * Checks what Return and Escape do to each template-built dialog. Each case builds a fresh dialog,
 * shows it, sends one key to its focused control, and reads whether the dialog stayed shown, was
 * hidden, or ended with a given result. ExpectKey builds a new dialog for every key, so the Escape
 * check never sees what Return left behind. A second test types into the two dialogs whose OK
 * starts disabled, so that Return then accepts them.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "tabula1/dialogs/widgets/accept_undo_widget.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/dialogs/widgets/bid_explanation_widget.h"
#include "tabula1/dialogs/widgets/claim_widgets.h"
#include "tabula1/dialogs/widgets/director_widgets.h"
#include "tabula1/dialogs/widgets/hearts_sheet_widgets.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/dialogs/widgets/message_widgets.h"
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"
#include "tabula1/dialogs/widgets/spades_bet_widgets.h"
#include "tabula1/dialogs/widgets/spades_sheet_widgets.h"

namespace dialogs {

namespace {

// What a key does to a dialog: leaves it open, hides it (a modeless window), or ends it with
// the command it gives.
constexpr int kStaysOpen = -1;
// Marks a case where only visibility is checked: ExpectKey leaves the result unread.
constexpr int kHides = -2;

// One dialog and the outcome expected for each of the two keys: kStaysOpen, kHides, or the exact
// result code.
struct KeyCase {
    const char* name;
    // Returns a new unparented dialog owned by the caller; ExpectKey wraps it in a unique_ptr, so
    // it is deleted after each key.
    std::function<QDialog*()> make;
    int enter;
    int escape;
};

// Sends `key` where the keyboard is: the dialog's focused control, else the dialog.
void Press(QDialog& dialog, Qt::Key key) {
    // A freshly shown dialog may have no focused child yet; in that case the key goes to the
    // dialog itself.
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &dialog, key);
}

void ExpectKey(const KeyCase& one, Qt::Key key, int expected) {
    // Together with the case name traced in the loop, a failure reads as the case plus the key.
    SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Enter");
    std::unique_ptr<QDialog> dialog(one.make());
    dialog->show();
    // Seeds the result with -1, so a dialog that closes without setting its own result cannot pass
    // on a leftover value from construction.
    dialog->setResult(kStaysOpen);
    Press(*dialog, key);
    if (expected == kStaysOpen) {
        EXPECT_TRUE(dialog->isVisible());
        return;
    }
    // Any outcome other than kStaysOpen means the window must be gone; kHides stops there, while a
    // command code must also match result().
    EXPECT_FALSE(dialog->isVisible());
    if (expected != kHides) {
        EXPECT_EQ(dialog->result(), expected);
    }
}

// Enter gives a dialog its OK command (1) and Escape its Cancel command (2), as a template's
// keys do: each dialog does what its handlers of those commands do, and a dialog without one
// stays open. The bidding box and the bet box, which only the table shows and hides, stay.
TEST(DialogKeysTest, EnterAndEscapeGiveEachDialogItsCommands) {
    // These options and details must outlive the loop because the cases capture them by reference;
    // asking differs from details only in accept mode and the East direction.
    KibitzerOptions kibitzer;
    PlayerOptions player;
    HostOptions host;
    DirectorOptions director;
    PlayerDetails details;
    details.user_name = "bob";
    PlayerDetails asking = details;
    asking.accept_mode = true;
    asking.direction = East;
    // For example, the claim response ends with 1 on Return and 2 on Escape, while the money
    // spades sheet stays on Return and ends with its kContinue code on Escape.
    const KeyCase cases[] = {
        {"claim", [] { return new ClaimWidget(nullptr, 4, false); }, kStaysOpen, kStaysOpen},
        {"claim response", [] { return new AcceptClaimWidget(nullptr, "East", 10, ""); }, 1, 2},
        {"undo response", [] { return new AcceptUndoWidget(nullptr, "East", true); }, 1, 2},
        {"bid explanation before typing",
         [] { return new BidExplanationWidget(nullptr, BidExplanation("bob", "1 C")); }, kStaysOpen,
         kStaysOpen},
        {"leave countdown",
         [] { return new LeaveCountdownWidget(nullptr, 120, [] { return false; }); }, kStaysOpen,
         kStaysOpen},
        {"spades board sheet", [] { return new SpadesScoringWidget(nullptr, {}); }, 1, kStaysOpen},
        {"spades final sheet", [] { return new SpadesFinalWidget(nullptr, 500, 200); }, 1,
         kStaysOpen},
        {"hearts board sheet",
         [] {
             return new HeartsScoringWidget(nullptr, 3, {1, 2, 3, 20});
         },
         1, kStaysOpen},
        {"hearts final sheet",
         [] {
             return new HeartsFinalWidget(nullptr, {1, 2, 3, 100});
         },
         1, kStaysOpen},
        {"money spades sheet", [] { return new MoneySpadesSheetWidget(nullptr, {}); }, kStaysOpen,
         MoneySpadesSheetWidget::kContinue},
        {"teacher's board", [] { return new TeacherWidget(nullptr, 7); }, 1, 2},
        {"legend", [] { return new LegendWidget(nullptr, engine::Edition()); }, kStaysOpen,
         kStaysOpen},
        {"eject without a name", [] { return new EjectWidget(nullptr); }, kStaysOpen, 2},
        {"adjust score", [] { return new AdjustScoreWidget(nullptr, 3); }, 1, 2},
        {"kibitzer options", [&] { return new KibitzerOptionsWidget(nullptr, kibitzer); }, 1, 2},
        {"player options", [&] { return new PlayerOptionsWidget(nullptr, player); }, 1, 2},
        {"host options", [&] { return new HostOptionsWidget(nullptr, host); }, 1, 2},
        {"director options", [&] { return new DirectorOptionsWidget(nullptr, director); }, 1, 2},
        {"player details", [&] { return new PlayerDetailsWidget(nullptr, details); }, 1,
         kStaysOpen},
        {"player details asking", [&] { return new PlayerDetailsWidget(nullptr, asking); }, 1,
         kStaysOpen},
        {"bidding box", [] { return new BidBoxWidget(nullptr); }, kStaysOpen, kStaysOpen},
        {"bet box", [] { return new SpadeBoxWidget(nullptr); }, kStaysOpen, kStaysOpen},
        {"show cards", [] { return new ShowCardsBoxWidget(nullptr); }, kStaysOpen, kStaysOpen},
        {"wait window", [] { return new WaitWindowWidget(nullptr); }, kHides, kHides},
        {"notice", [] { return new NoticeWindowWidget(nullptr); }, kHides, kHides},
    };
    // Every case runs both keys, each on its own new dialog.
    for (const KeyCase& one : cases) {
        SCOPED_TRACE(one.name);
        ExpectKey(one, Qt::Key_Return, one.enter);
        ExpectKey(one, Qt::Key_Escape, one.escape);
    }
}

// Once its OK is enabled, Enter is OK in the bid explanation and, with a name, in the eject
// dialog.
TEST(DialogKeysTest, EnterIsOkOnceOkIsEnabled) {
    // With the explanation empty, OK stays disabled and Return leaves the dialog open, as the case
    // above shows; typing text is what lets Return end it with 1.
    BidExplanationWidget explanation(nullptr, BidExplanation("bob", "1 C"));
    explanation.show();
    QTest::keyClicks(explanation.explanation_edit(), "natural");
    QTest::keyClick(explanation.explanation_edit(), Qt::Key_Return);
    EXPECT_FALSE(explanation.isVisible());
    EXPECT_EQ(explanation.result(), 1);

    // The eject dialog likewise needs a typed name before Return gives OK; without one, only
    // Escape ends it, with 2.
    EjectWidget eject(nullptr);
    eject.show();
    QTest::keyClicks(eject.name_edit(), "mallory");
    QTest::keyClick(eject.name_edit(), Qt::Key_Return);
    EXPECT_FALSE(eject.isVisible());
    EXPECT_EQ(eject.result(), 1);
}

}  // namespace

}  // namespace dialogs
