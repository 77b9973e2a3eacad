/*
 * Handles every way a table ends: refusals from the server, the Leave button, leaving with the
 * application, a fall-back when the server never confirms a leave, and a lost connection. The
 * shared ending_ state is locked by a Hold across the modal boxes; a false return from Begin stops
 * a second ending, and TakeSessionLost and TakeLeaveEvent each grant their step once. The usual
 * order is: block receiving, kill the timers, drop the chat and dialogs, send the leave request in
 * PrepareLeaveTable, release the session in ForgetSession, then RaiseLeaveTable. A seated player
 * who presses Leave waits for the server, with kLeaveFallbackTimer ending the session if no
 * confirmation arrives.
 */
#include <climits>
#include <exception>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/table_ids.h"

using namespace table_ids;

// The end of a table: the refusals of the server, the Leave button, leaving with the
// application, the fall-back when the server never confirms and the loss of the connection.
// Every path runs once a table (TableEnding) and raises OnLeaveTable at most once.

namespace {

// How long a player who sent a leave request waits for the server before OnLeaveFallbackTimer ends
// the session.
constexpr int kLeaveFallbackMilliseconds = 10000;

constexpr const char* kPlainLeaveText = "Are you sure you want to leave this table?";
// Shown by OnLeaveButton only when none of its conditions for the plain text hold.
constexpr const char* kRatedLeaveText =
    "If you leave the table after you have bid it will effect your DAR rating - are you sure you "
    "want to leave?";
constexpr const char* kSessionLostText =
    "The connection with the server has been lost, probably because of a problem with your "
    "internet connection.\n Please check your internet connection is OK and then reenter the "
    "room.";

}  // namespace

// Fires only when TakeLeaveEvent grants it, so the several paths that call this can run without
// firing the event twice.
void CTable::RaiseLeaveTable() {
    if (ending_.TakeLeaveEvent()) {
        Fire(tabula1_events::kOnLeaveTable);
    }
}

// The chat and the pointer to its GUI are cleared together, so neither is used after the chat is
// gone.
void CTable::DropChat() {
    chat_.reset();
    chat_gui_ = nullptr;
}

// Called after TakeSessionLost, so the result of Begin is not checked. Both timers are killed so
// that neither runs on the ending table.
void CTable::EndOwnSession() {
    ending_.Begin();
    view_->KillTimer(kMainWorkTimer);
    view_->KillTimer(kLeaveFallbackTimer);
    DropChat();
    CloseDetailsDialog();
    ForgetSession("Tabula - terminate");
}

// Does nothing without a session. Otherwise it removes the session from the results, blocks
// receiving, and terminates the session unless it is already terminated.
void CTable::ForgetSession(const char* line) {
    if (session_ == nullptr) {
        return;
    }
    log_.Add(DebugStep, "%s %s", line, user_name_.c_str());
    results_.ForgetSession(session_.get());
    session_->BlockRx();
    const bool inside_its_notice = session_->IsReceiving();
    if (!session_->IsTerminated()) {
        session_->Terminate();
    }
    // A session that is still delivering a notice cannot be destroyed here, because that would
    // free the object whose notice is still running.
    if (inside_its_notice) {
        // Its ended handler frees it once the notice is done.
        ending_sessions_.push_back(std::move(session_));
    } else {
        session_.reset();
    }
    // Runs on every path that had a session.
    FreeRetiredGuis();
}

void CTable::CloseDetailsDialog() {
    if (dialogs_.player_details != nullptr) {
        dialogs_.player_details->Close();
    }
    if (dialogs_.lobby_view != nullptr) {
        dialogs_.lobby_view->Close();
    }
}

// The Hold keeps the ending locked for the whole call. A false return from Begin means another
// path is already ending the table, so no box is shown.
void CTable::EndOfTable(const std::string& text, const std::string& caption, const char* line,
                        bool hide_call_box) {
    const TableEnding::Hold hold = ending_.Lock();
    if (!ending_.Begin()) {
        return;
    }
    if (session_ != nullptr) {
        session_->BlockRx();
    }
    view_->KillTimer(kMainWorkTimer);
    // Nothing may send through the ending session while the box runs its loop.
    DropChat();
    CloseDetailsDialog();
    view_->MessageBox(text, caption, TableView::Buttons::Ok);
    // PrepareLeaveTable sends the leave request through the session, so it must run before
    // ForgetSession; in the other order session_ would be null and no request would be sent.
    PrepareLeaveTable();
    ForgetSession(line);
    if (hide_call_box) {
        ShowCallBox(false);
    }
    RaiseLeaveTable();
}

// In a money edition outside a tournament, LeaveAndExit ends the table first, so EndOfTable then
// returns early and no box appears; first lets the log line record only a seat taken on a table
// that was not already ended.
void CTable::SeatTaken() {
    const TableEnding::Hold hold = ending_.Lock();
    if (edition_.money() && !IsTournament()) {
        LeaveAndExit();
    }
    const bool first = !ending_.ended();
    EndOfTable("Seat taken", Caption(), "Tabula - Terminate", true);
    if (first) {
        log_.Add(DebugStep, "Tabula - SeatTaken %s", user_name_.c_str());
    }
}

void CTable::JoinRejected(std::string name, Direction /*direction*/, RejectReason reason) {
    // The direction of a refusal is shown nowhere: it is not checked by the session.
    EndOfTable(leave_rules::JoinRejectedText(name, static_cast<int>(reason)), "",
               "Tabula - terminate", true);
}

void CTable::KibitzingNotAllowed() {
    EndOfTable("Kibitzing this table is not allowed", "", "Tabula - terminate", false);
}

// A seated player sends LeaveTableReq and a kibitzer sends LeaveKibitzingReq; without a session or
// the player's own record, no request is sent. The board and the wait dialog are hidden and the
// leave is marked as requested on every path.
void CTable::PrepareLeaveTable() {
    log_.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table %s", user_name_.c_str());
    DropChat();
    contract_picture_.reset();
    if (session_ != nullptr) {
        log_.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table clienttable %s",
                 user_name_.c_str());
        VideoStopped();
        if (Player* me = session_->GetMyPlayer()) {
            log_.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table player %s",
                     user_name_.c_str());
            // The mode is read before ClearSeats clears the seats.
            const KibitzMode mode = me->GetKibitzMode();
            ClearSeats();
            ShowCallBox(false);
            // An INT_MAX rectangle repaints the whole view.
            view_->Invalidate(0, 0, INT_MAX, INT_MAX);
            log_.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table mode: %d!",
                     static_cast<int>(mode));
            if (mode != KibitzSeated) {
                session_->LeaveKibitzingReq(false, -1, true);
            } else {
                session_->LeaveTableReq(true);
            }
            log_.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table after mode: %d!",
                     static_cast<int>(mode));
        }
    }
    view_->Show(kBoard, false);
    if (dialogs_.wait != nullptr) {
        dialogs_.wait->Hide();
    }
    ending_.SetLeaveRequested();
}

// Resets all four seats: card spacing, hidden hand, picture, departed player and role icon.
void CTable::ClearSeats() {
    for (int position = 0; position < 4; ++position) {
        const SeatRecord& seat = seats_[position];
        if (seat.hand != nullptr) {
            seat.hand->SetCardSpacing(kHandCardSpacing);
            seat.hand->ShowCtrl(0);
        }
        view_->Show(seat.picture_control, false);
        if (seat.picture != nullptr) {
            seat.picture->PlayerLeft();
        }
        view_->Show(seat.role_icon, false);
    }
}

void CTable::EnableLeave() {
    view_->Enable(kLeave, true);
}

// In a money edition outside a tournament, the button goes straight to LeaveAndExit with no
// question. Otherwise exiting is marked while the question is shown and cleared again on No.
void CTable::OnLeaveButton() {
    if (edition_.money() && !IsTournament()) {
        LeaveAndExit();
        return;
    }
    if (session_ == nullptr) {
        return;
    }
    const TableEnding::Hold hold = ending_.Lock();
    // A press inside another ending's box changes nothing.
    if (ending_.ended()) {
        return;
    }
    ending_.SetExiting(true);
    if (Player* me = session_->GetMyPlayer()) {
        const bool plain = leave_text_ == 118 || me->GetKibitzMode() != KibitzSeated ||
                           IsTournament() || !session_->GetOptions()->IsRated();
        const int answer = view_->MessageBox(plain ? kPlainLeaveText : kRatedLeaveText, Caption(),
                                             TableView::Buttons::YesNo);
        if (answer != TableView::kYes) {
            ending_.SetExiting(false);
            return;
        }
    }
    // The box's loop may have ended the table meanwhile.
    if (!ending_.Begin()) {
        return;
    }
    if (dialogs_.wait != nullptr) {
        dialogs_.wait->Hide();
    }
    view_->Enable(kLeave, false);
    log_.Add(DebugStep, "Tabula - User pressed leave %s", user_name_.c_str());
    // Captured before PrepareLeaveTable. Without the player's own record no confirmation can come,
    // so the table ends at once; with it, the fallback timer waits.
    const bool own_record = session_ != nullptr && session_->GetMyPlayer() != nullptr;
    PrepareLeaveTable();
    if (!own_record) {
        view_->KillTimer(kMainWorkTimer);
        ForgetSession("Tabula - terminate");
        ShowCallBox(false);
        RaiseLeaveTable();
    } else {
        view_->SetTimer(kLeaveFallbackTimer, kLeaveFallbackMilliseconds);
    }
    // Runs on both branches.
    ClearTable(false, false);
}

// If the confirmation arrived first, ForgetSession finds no session and returns, and the leave
// event is not raised a second time.
void CTable::OnLeaveFallbackTimer() {
    view_->KillTimer(kLeaveFallbackTimer);
    ShowCallBox(false);
    // The server never confirmed: the session ends here.
    ForgetSession("Tabula - terminate");
    RaiseLeaveTable();
}

// Exiting is marked before the ended check, so it stays set even when another path already ended
// the table; in that case kOnRequestToExit is not fired.
void CTable::LeaveAndExit() {
    const TableEnding::Hold hold = ending_.Lock();
    try {
        log_.Add(DebugStep, "Tabula - User pressed leave from application %s", user_name_.c_str());
        ending_.SetExiting(true);
        if (ending_.ended()) {
            return;
        }
        ClearTable(true, false);
        CloseDetailsDialog();
        WithResults("LeaveAndExit", [this] { results_.SetReplayOff(); });
        view_->Enable(kLeave, false);
        ending_.Begin();
        PrepareLeaveTable();
        // The session is ended right away. If the fallback timer fires later, it finds no session.
        const bool own_record = session_ != nullptr && session_->GetMyPlayer() != nullptr;
        if (session_ != nullptr) {
            view_->KillTimer(kMainWorkTimer);
            ForgetSession("Tabula - terminate");
            RaiseLeaveTable();
        }
        if (own_record) {
            view_->SetTimer(kLeaveFallbackTimer, kLeaveFallbackMilliseconds);
        }
        Fire(tabula1_events::kOnRequestToExit);
    } catch (const std::exception&) {
        log_.Add(DebugError, "Tabula - EXCEPTION!!! User pressed leave from application %s",
                 user_name_.c_str());
    }
}

// Runs only the first time TakeSessionLost grants it. The box is shown only after the session is
// released.
void CTable::SessionLost() {
    if (!ending_.TakeSessionLost()) {
        return;
    }
    // No other path ends this table again, and nothing sends on the lost connection.
    EndOwnSession();
    view_->MessageBox(kSessionLostText, Caption(), TableView::Buttons::Ok);
    ShowCallBox(false);
    RaiseLeaveTable();
}
