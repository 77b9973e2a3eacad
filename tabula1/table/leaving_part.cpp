/*
 * Ends the user's stay at a table along several paths: the server's refusals, the Leave button,
 * leaving with the application, the fallback timer and a lost connection. These paths go through
 * the shared TableEnding, hold its Lock while they run, and stop when Begin reports that another
 * ending came first. PrepareLeaveTable is the common step: it tells the listeners, clears the
 * seats and sends the leave or stop-kibitzing request while the session is still known.
 * ForgetSession follows it, and RaiseLeaveTable fires OnLeaveTable last. Message boxes run their
 * own loop, so the paths check the ending again after each box.
 */
#include "tabula1/table/leaving_part.h"

#include <climits>
#include <exception>
#include <string>

#include "logging/logging.h"
#include "sundrykit/site_pages.h"
#include "tabula1/dialogs/models/lobby_view_dialogs.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/video_part.h"

namespace table {

namespace {

// Ten seconds for the server to confirm a leave before OnLeaveFallbackTimer raises it anyway.
constexpr int kLeaveFallbackMilliseconds = 10000;

constexpr const char* kPlainLeaveText = "Are you sure you want to leave this table?";
// Asked of a seated player at a rated, non-tournament table once the auction's leave text is no
// longer the before-call one; see AskAndLeave.
constexpr const char* kRatedLeaveText =
    "If you leave the table after you have bid it will effect your DAR rating - are you sure you "
    "want to leave?";
constexpr const char* kSessionLostText =
    "The connection with the server has been lost, probably because of a problem with your "
    "internet connection.\n Please check your internet connection is OK and then reenter the "
    "room.";

}  // namespace

LeavingPart::LeavingPart(TableContext& table, ConventionPart& convention, ResultsPart& results,
                         VideoPart& video, HandsPart& hands, AuctionPart& auction, DealPart& deal)
    : table_(table),
      convention_(convention),
      results_(results),
      video_(video),
      hands_(hands),
      auction_(auction),
      deal_(deal) {}

void LeavingPart::RaiseLeaveTable() {
    // TakeLeaveEvent gates the event, so every path may call this and the host still sees
    // OnLeaveTable at most once.
    if (ending_.TakeLeaveEvent()) {
        table_.Fire(tabula1_events::kOnLeaveTable);
    }
}

void LeavingPart::EndOwnSession() {
    // The answer of Begin is ignored: this path ends the table whether or not another ending
    // began.
    ending_.Begin();
    table_.View().KillTimer(kMainWorkTimer);
    table_.View().KillTimer(kLeaveFallbackTimer);
    table_.DropChat();
    CloseDetailsDialog();
    table_.ForgetSession("Tabula - terminate");
}

void LeavingPart::CloseDetailsDialog() {
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (dialogs.player_details != nullptr) {
        dialogs.player_details->Close();
    }
    if (dialogs.lobby_view != nullptr) {
        dialogs.lobby_view->Close();
    }
}

void LeavingPart::CloseTableWindows() {
    convention_.HideConventionCardDlg();
    CloseDetailsDialog();
}

void LeavingPart::EndOfTable(const std::string& text, const std::string& caption, const char* line,
                             bool hide_call_box) {
    const TableEnding::Hold hold = ending_.Lock();
    // A second ending, or one started inside another ending's box, stops here.
    if (!ending_.Begin()) {
        return;
    }
    if (TableC* session = table_.Session()) {
        // Receipt is blocked first, so server notices cannot act on a table that is being ended.
        session->BlockRx();
    }
    table_.View().KillTimer(kMainWorkTimer);
    // Nothing may send through the ending session while the box runs its loop.
    table_.DropChat();
    CloseDetailsDialog();
    table_.View().MessageBox(text, caption, TableView::Buttons::Ok);
    // The leave request goes out before ForgetSession; after it, PrepareLeaveTable would have no
    // session to send on.
    PrepareLeaveTable();
    table_.ForgetSession(line);
    if (hide_call_box) {
        auction_.ShowCallBox(false);
    }
    RaiseLeaveTable();
}

void LeavingPart::SeatTaken() {
    const TableEnding::Hold hold = ending_.Lock();
    // At money tables outside tournaments the user leaves with the application. The ending this
    // begins makes the following EndOfTable return at once.
    if (table_.Edition().money() && !table_.Edition().tournament()) {
        LeaveAndExit();
    }
    // Read after any LeaveAndExit, so the log line is written only when the table had not ended
    // before EndOfTable.
    const bool first = !ending_.ended();
    EndOfTable("Seat taken", table_.Caption(), "Tabula - Terminate", true);
    if (first) {
        table_.Log().Add(DebugNotice, "Tabula - SeatTaken %s", table_.UserName().c_str());
    }
}

void LeavingPart::JoinRejected(const std::string& name, int reason) {
    EndOfTable(table::JoinRejectedText(name, reason), "", "Tabula - terminate", true);
}

void LeavingPart::KibitzingNotAllowed() {
    EndOfTable("Kibitzing this table is not allowed", "", "Tabula - terminate", false);
}

void LeavingPart::PrepareLeaveTable() {
    Logging& log = table_.Log();
    const char* user = table_.UserName().c_str();
    log.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table %s", user);
    table_.DropChat();
    hands_.ForgetContractPicture();
    if (TableC* session = table_.Session()) {
        log.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table clienttable %s", user);
        video_.VideoStopped();
        if (Player* me = session->GetMyPlayer()) {
            log.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table player %s", user);
            // The mode is read before the seats are cleared and chooses the request: a kibitzer
            // stops kibitzing, and a seated player leaves the table.
            const engine::KibitzMode mode = me->GetKibitzMode();
            listeners_.Tell([](Listener& listener) { listener.OnPlaceGivenUp(); });
            ClearSeats();
            auction_.ShowCallBox(false);
            table_.paint_items().ClearAll();
            table_.View().Invalidate(0, 0, INT_MAX, INT_MAX);
            log.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table mode: %d!",
                    static_cast<int>(mode));
            if (mode != engine::KibitzSeated) {
                session->LeaveKibitzingReq(false, -1, true);
            } else {
                session->LeaveTableReq(true);
            }
            log.Add(DebugStep, "Tabula -  PrepareLeaveTable - Exiting table after mode: %d!",
                    static_cast<int>(mode));
        }
    }
    table_.View().Show(kBoard, false);
    if (table_.Dialogs().wait != nullptr) {
        table_.Dialogs().wait->Hide();
    }
    // Recorded last, so that CloseOwnPlace raises the leave even at a tournament that would
    // otherwise keep its player.
    ending_.SetLeaveRequested();
}

void LeavingPart::ClearSeats() {
    for (int position = 0; position < 4; ++position) {
        const SeatRecord& seat = table_.seats()[position];
        if (seat.hand != nullptr) {
            seat.hand->SetCardSpacing(kHandCardSpacing);
            seat.hand->ShowCtrl(0);
        }
        table_.View().Show(seat.picture_control, false);
        if (seat.picture != nullptr) {
            seat.picture->PlayerLeft();
        }
        table_.View().Show(seat.role_icon, false);
    }
}

void LeavingPart::EnableLeave() {
    table_.View().Enable(kLeave, true);
}

void LeavingPart::OnLeaveButton() {
    if (table_.Edition().money() && !table_.Edition().tournament()) {
        LeaveAndExit();
        return;
    }
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    const TableGuard guard = table_.Guard();
    // The end of the table waits for the answer: a notice that would end it meanwhile waits with
    // every notice after it, and then finds the table ended, or not when the user stays.
    session->HoldEndNotices();
    AskAndLeave(*session);
    // The box may have ended this table and brought another session; nothing then touches the new
    // one.
    if (!guard.SameSession()) {
        return;
    }
    table_.Session()->ReleaseEndNotices();
    // Held notices are delivered one at a time, and delivery stops as soon as one of them ends the
    // session.
    while (guard.SameSession() && table_.Session()->DeliverHeldNotice()) {
    }
}

void LeavingPart::AskAndLeave(TableC& session) {
    const TableEnding::Hold hold = ending_.Lock();
    // A press inside another ending's box changes nothing.
    if (ending_.ended()) {
        return;
    }
    // The user counts as exiting while the question is open; a No takes this back.
    ending_.SetExiting(true);
    // Without an own player record no question is asked, and the leave goes ahead.
    if (Player* me = session.GetMyPlayer()) {
        // The plain question is used before the own call, when kibitzing, at tournaments and at
        // unrated tables. Only a seated player who has called at a rated table sees the rating
        // warning.
        const bool plain = auction_.leave_text() == AuctionPart::kLeaveTextBeforeCall ||
                           me->GetKibitzMode() != engine::KibitzSeated ||
                           table_.Edition().tournament() || !session.GetOptions()->IsRated();
        const int answer = table_.View().MessageBox(plain ? kPlainLeaveText : kRatedLeaveText,
                                                    table_.Caption(), TableView::Buttons::YesNo);
        if (answer != TableView::kYes) {
            ending_.SetExiting(false);
            return;
        }
    }
    listeners_.Tell([](Listener& listener) { listener.OnLeaveConfirmed(); });
    // What runs inside the box may have ended the table meanwhile.
    if (!ending_.Begin()) {
        return;
    }
    if (table_.Dialogs().wait != nullptr) {
        table_.Dialogs().wait->Hide();
    }
    table_.View().Enable(kLeave, false);
    table_.Log().Add(DebugNotice, "Tabula - User pressed leave %s", table_.UserName().c_str());
    const bool own_record =
        table_.Session() != nullptr && table_.Session()->GetMyPlayer() != nullptr;
    PrepareLeaveTable();
    // Without an own record no leave request was sent, so the table ends here. Otherwise the
    // fallback timer gives the server ten seconds to confirm.
    if (!own_record) {
        table_.View().KillTimer(kMainWorkTimer);
        table_.ForgetSession("Tabula - terminate");
        auction_.ShowCallBox(false);
        RaiseLeaveTable();
    } else {
        table_.View().SetTimer(kLeaveFallbackTimer, kLeaveFallbackMilliseconds);
    }
    // The table is cleared on both paths, after the leave has been raised or the timer set.
    deal_.ClearTable(false, false);
}

void LeavingPart::OnLeaveFallbackTimer() {
    table_.View().KillTimer(kLeaveFallbackTimer);
    auction_.ShowCallBox(false);
    RaiseLeaveTable();
}

void LeavingPart::LeaveAndExit() {
    const TableEnding::Hold hold = ending_.Lock();
    try {
        table_.Log().Add(DebugStep, "Tabula - User pressed leave from application %s",
                         table_.UserName().c_str());
        // Exiting is set before the ended check, so it stays set even when an earlier ending makes
        // this return.
        ending_.SetExiting(true);
        if (ending_.ended()) {
            return;
        }
        deal_.ClearTable(true, false);
        listeners_.Tell([](Listener& listener) { listener.OnLeavingWithApplication(); });
        CloseTableWindows();
        results_.WithResults("LeaveAndExit", [this] { table_.results_control().SetReplayOff(); });
        table_.View().Enable(kLeave, false);
        // Begun after the table is cleared and its windows closed, and before the leave is sent.
        ending_.Begin();
        PrepareLeaveTable();
        // Read before the session is forgotten. With an own record the fallback timer runs as
        // well; the leave is raised at once, and the later raise does nothing.
        const bool own_record =
            table_.Session() != nullptr && table_.Session()->GetMyPlayer() != nullptr;
        if (table_.Session() != nullptr) {
            table_.View().KillTimer(kMainWorkTimer);
            table_.ForgetSession("Tabula - terminate");
            RaiseLeaveTable();
        }
        if (own_record) {
            table_.View().SetTimer(kLeaveFallbackTimer, kLeaveFallbackMilliseconds);
        }
        // The host is asked to exit the application once the table's own ending is under way.
        table_.Fire(tabula1_events::kOnRequestToExit);
    } catch (const std::exception&) {
        table_.Log().Add(DebugError, "Tabula - EXCEPTION!!! User pressed leave from application %s",
                         table_.UserName().c_str());
    }
}

void LeavingPart::SessionLost() {
    // Only the first loss report is handled.
    if (!ending_.TakeSessionLost()) {
        return;
    }
    // No other path ends this table again, and nothing sends on the lost connection.
    EndOwnSession();
    // The box comes after EndOwnSession, so nothing runs on the lost session while the box runs
    // its loop.
    table_.View().MessageBox(kSessionLostText, table_.Caption(), TableView::Buttons::Ok);
    auction_.ShowCallBox(false);
    RaiseLeaveTable();
}

void LeavingPart::CloseOwnPlace(const char* operation) {
    auction_.ShowCallBox(false);
    results_.WithResults(operation, [this] { table_.results_control().SetReplayOff(); });
    const bool tournament = table_.Edition().tournament();
    const bool director = (table_.RoomFlags() & kDirectorRoom) != 0;
    // At a tournament, a player who is not a director cannot leave by the button.
    if (tournament && !director) {
        table_.View().Enable(kLeave, false);
    }
    table_.View().Enable(kChatEdit, false);
    table_.View().Enable(kSendChat, false);
    // A tournament keeps its non-director player at the table unless the user asked to leave.
    if (ending_.leave_requested() || !tournament || director) {
        RaiseLeaveTable();
    }
}

void LeavingPart::OpenExitPage(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // The user name goes as the pname parameter, on the spades or the prizes site according to the
    // edition.
    const std::string address = sundrykit::PageAddress(
        table_.Edition().spades() ? sundrykit::Site::Spades : sundrykit::Site::Prizes, path,
        {{"pname", table_.UserName()}});
    table_.OpenInBrowser(address);
}

}  // namespace table
