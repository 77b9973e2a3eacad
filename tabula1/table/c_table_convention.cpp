/*
 * Manages the table's convention card dialog. dialogs_.convention_card creates it lazily the first
 * time an entry point needs it, and it is reused afterwards. Cards from the server fill our side
 * or theirs (SetConvention), or both sides for a teacher (SetConventionTeacher). The CC button
 * pops a menu that either shows one card or, on money editions, sends a standard card to the table
 * through DistributeCC. Helpers hide the dialog, or move focus to the chat edit only while the
 * card is not showing.
 */
#include <memory>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

// Convention cards at the table: the card dialog of the table window, the cards the server
// sends, the CC button's menu, the teacher's card and our card sent to the table.

using table_ids::kCc;
using table_ids::kChatEdit;

// Null when there is no holder or the dialog has not been created yet.
ConventionCardDialog* CTable::ConventionCardDlg() {
    return dialogs_.convention_card != nullptr ? dialogs_.convention_card->Dialog() : nullptr;
}

// Creates the dialog at most once: nothing happens without a holder or when a dialog already
// exists. A failed Create is only logged, and callers then get null from ConventionCardDlg and
// skip their work.
void CTable::CreateConventionCardDlg() {
    if (dialogs_.convention_card == nullptr || dialogs_.convention_card->Dialog() != nullptr) {
        return;
    }
    log_.Add(DebugStep, "Tabula - CreateConventionCardDlg");
    if (dialogs_.convention_card->Create() == nullptr) {
        log_.Add(DebugError, "Tabula - the convention card dialog cannot be made");
    }
}

void CTable::SetConvention(std::string card, bool ours) {
    CreateConventionCardDlg();
    if (ConventionCardDialog* dialog = ConventionCardDlg()) {
        dialog->SetCardText(card, ours);
    }
}

// A teacher's card fills both sides at once.
void CTable::SetConventionTeacher(std::string card) {
    CreateConventionCardDlg();
    if (ConventionCardDialog* dialog = ConventionCardDlg()) {
        dialog->SetBothCardTexts(card);
    }
}

// Creates the dialog if needed and shows it. Focus returns to the chat edit even when no dialog
// could be made.
void CTable::TeacherShowConventionCard() {
    CreateConventionCardDlg();
    const KibitzMode mode = OwnKibitzMode();
    if (ConventionCardDialog* dialog = ConventionCardDlg()) {
        dialog->ShowCard(true, mode != KibitzSeated && mode != KibitzAll, false, false);
        dialog->Show();
    }
    view_->Focus(kChatEdit);
}

void CTable::OnConventionCardButton() {
    CreateConventionCardDlg();
    const KibitzMode mode = OwnKibitzMode();
    // Unseated viewers see NS/EW captions and seated players see Our/Their. Watching means
    // unseated and not a teacher.
    const bool seat_captions = mode != KibitzSeated;
    const bool watching = seat_captions && !teacher_mode_;
    bool partner_robot = false;
    if (session_ != nullptr) {
        const Player* partner =
            session_->GetPlayer(table_rules::PartnerOf(session_->GetMyDirection()));
        partner_robot = partner != nullptr && partner->IsRobot();
    }
    TableView::MenuItems items{
        {kOurCardCommand, seat_captions ? "NS Convention Card" : "Our Convention Card"},
        {kTheirCardCommand, seat_captions ? "EW Convention Card" : "Their Convention Card"}};
    // The standard-card choices appear only on money editions, and there only in a tournament or
    // when our partner is not a robot.
    if (edition_.money() && (IsTournament() || !partner_robot)) {
        items.emplace_back(kSaycCardCommand, "Set Sayc Convention Card");
        items.emplace_back(kTwoOverOneCardCommand, "Set 2/1 Convention Card");
    }
    const TableGuard guard = Guard();
    // The menu's choice picks the action below: the two card commands select the side through
    // ShowCard's first flag, the two set commands send a named standard card, and any other value
    // does nothing.
    const int choice = view_->PopupMenu(kCc, items);
    // The menu delivers messages: the table or its window may have ended meanwhile.
    if (!guard.SameWindow()) {
        return;
    }
    switch (choice) {
        case kOurCardCommand:
        case kTheirCardCommand:
            if (ConventionCardDialog* dialog = ConventionCardDlg()) {
                dialog->ShowCard(choice == kOurCardCommand, watching, edition_.money(),
                                 partner_robot);
                dialog->Show();
            }
            view_->Focus(kChatEdit);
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

// Returns the session's result, or kSessionNotInitialized converted to unsigned long when there is
// no session.
unsigned long CTable::DistributeCC(const std::string& card_text) {
    view_->Focus(kChatEdit);
    if (session_ == nullptr) {
        log_.Add(DebugError, "Tabula - DistributeCC without a table");
        return engine::ToUnsignedLong(engine::kSessionNotInitialized);
    }
    return session_->DistributeCCReq(card_text, teacher_mode_, edition_.money());
}

// Leaves focus on a visible card dialog instead of pulling it back to chat.
void CTable::FocusChatUnlessCardShown() {
    const ConventionCardDialog* dialog = ConventionCardDlg();
    if (dialog == nullptr || !dialog->IsVisible()) {
        view_->Focus(kChatEdit);
    }
}

void CTable::HideConventionCardDlg() {
    ConventionCardDialog* dialog = ConventionCardDlg();
    if (dialog != nullptr && dialog->IsVisible()) {
        dialog->Hide();
    }
}
