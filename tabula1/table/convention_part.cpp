/*
 * Keeps the table window's convention card dialog and drives it from the server's card texts, the
 * teacher's command and the CC button's popup menu. Every showing or filling entry point first
 * calls CreateConventionCardDlg. That method asks the dialog holder in the table's dialogs to make
 * its dialog only when a holder exists and has none yet. ConventionCardDlg then answers that
 * dialog or null, and each caller checks for null, so a missing holder or a failed creation only
 * skips the card. DistributeCC sends a chosen standard card through the session and returns the
 * request's result code.
 */
#include "tabula1/table/convention_part.h"

#include <string>

#include "logging/logging.h"
#include "tabula1/conventioncard/convention_card_dialog.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

using table::kCc;
using table::kChatEdit;

namespace table {

ConventionPart::ConventionPart(TableContext& table) : table_(table) {}

// Null when there is no holder or the holder has not made its dialog yet.
ConventionCardDialog* ConventionPart::ConventionCardDlg() {
    return table_.Dialogs().convention_card != nullptr ? table_.Dialogs().convention_card->Dialog()
                                                       : nullptr;
}

void ConventionPart::CreateConventionCardDlg() {
    // Returning when the dialog already exists makes repeated calls harmless: at most one dialog
    // is made per holder.
    if (table_.Dialogs().convention_card == nullptr ||
        table_.Dialogs().convention_card->Dialog() != nullptr) {
        return;
    }
    table_.Log().Add(DebugStep, "Tabula - CreateConventionCardDlg");
    if (table_.Dialogs().convention_card->Create() == nullptr) {
        // A failure is only logged; later lookups answer null and the callers skip the card.
        table_.Log().Add(DebugError, "Tabula - the convention card dialog cannot be made");
    }
}

void ConventionPart::SetConvention(std::string card, bool ours) {
    CreateConventionCardDlg();
    if (ConventionCardDialog* dialog = ConventionCardDlg()) {
        // `ours` picks which of the two cards the text fills.
        dialog->SetCardText(card, ours);
    }
}

void ConventionPart::SetConventionTeacher(std::string card) {
    CreateConventionCardDlg();
    if (ConventionCardDialog* dialog = ConventionCardDlg()) {
        dialog->SetBothCardTexts(card);
    }
}

void ConventionPart::TeacherShowConventionCard() {
    CreateConventionCardDlg();
    const engine::KibitzMode mode = table_.OwnKibitzMode();
    if (ConventionCardDialog* dialog = ConventionCardDlg()) {
        // Watching is true unless the user is seated or kibitzes with KibitzAll; the money and
        // robot-partner flags are passed as false here.
        dialog->ShowCard(true, mode != engine::KibitzSeated && mode != engine::KibitzAll, false,
                         false);
        dialog->Show();
    }
    table_.View().Focus(kChatEdit);
}

void ConventionPart::OnConventionCardButton() {
    CreateConventionCardDlg();
    const engine::KibitzMode mode = table_.OwnKibitzMode();
    // Any mode but seated names the cards by side (NS/EW); watching also needs the teacher mode
    // off.
    const bool seat_captions = mode != engine::KibitzSeated;
    const bool watching = seat_captions && !table_.teacher_state().teacher_mode;
    // Stays false without a session; otherwise it is the robot flag of the partner of the user's
    // direction.
    bool partner_robot = false;
    if (table_.Session() != nullptr) {
        const Player* partner =
            table_.Session()->GetPlayer(engine::PartnerOf(table_.Session()->GetMyDirection()));
        partner_robot = partner != nullptr && partner->IsRobot();
    }
    TableView::MenuItems items{
        {kOurCardCommand, seat_captions ? "NS Convention Card" : "Our Convention Card"},
        {kTheirCardCommand, seat_captions ? "EW Convention Card" : "Their Convention Card"}};
    // The standard cards are offered only in a money room, and there only at a tournament or with
    // a human partner. Example: a money table, no tournament, robot partner: the menu has just the
    // two card items.
    if (table_.Edition().money() && (table_.Edition().tournament() || !partner_robot)) {
        items.emplace_back(kSaycCardCommand, "Set Sayc Convention Card");
        items.emplace_back(kTwoOverOneCardCommand, "Set 2/1 Convention Card");
    }
    // Taken before the popup so that the check after it can tell whether the same window still
    // stands.
    const TableGuard guard = table_.Guard();
    const int choice = table_.View().PopupMenu(kCc, items);
    // The menu delivers messages: the table or its window may have ended meanwhile.
    if (!guard.SameWindow()) {
        return;
    }
    switch (choice) {
        case kOurCardCommand:
        case kTheirCardCommand:
            if (ConventionCardDialog* dialog = ConventionCardDlg()) {
                // The first argument is true for our card and false for theirs.
                dialog->ShowCard(choice == kOurCardCommand, watching, table_.Edition().money(),
                                 partner_robot);
                dialog->Show();
            }
            table_.View().Focus(kChatEdit);
            break;
        case kSaycCardCommand:
            DistributeCC("sayc");
            break;
        case kTwoOverOneCardCommand:
            DistributeCC("2_1");
            break;
        default:
            break;
    }
}

unsigned long ConventionPart::DistributeCC(const std::string& card_text) {
    // The focus moves first, so it returns to the chat even when sending fails.
    table_.View().Focus(kChatEdit);
    if (table_.Session() == nullptr) {
        table_.Log().Add(DebugError, "Tabula - DistributeCC without a table");
        // Without a session nothing is sent and the not-initialized code is answered as an
        // unsigned long.
        return engine::ToUnsignedLong(engine::kSessionNotInitialized);
    }
    return table_.Session()->DistributeCCReq(card_text, table_.teacher_state().teacher_mode,
                                             table_.Edition().money());
}

void ConventionPart::FocusChatUnlessCardShown() {
    // A card dialog that was never made counts as not shown.
    const ConventionCardDialog* dialog = ConventionCardDlg();
    if (dialog == nullptr || !dialog->IsVisible()) {
        table_.View().Focus(kChatEdit);
    }
}

void ConventionPart::HideConventionCardDlg() {
    // Never makes the dialog; only an existing, visible one is hidden.
    ConventionCardDialog* dialog = ConventionCardDlg();
    if (dialog != nullptr && dialog->IsVisible()) {
        dialog->Hide();
    }
}

}  // namespace table
