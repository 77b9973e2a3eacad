/*
 * Builds, wires and tears down the table window for CTable. GetWidget creates the window on first
 * use; OnInitTable attaches the view, binds the four hand controls in InitSeats, connects event
 * sinks and applies settings, and OnDestroy undoes this in reverse. Commands, notifications and
 * timers from the window are dispatched by id to CTable methods or to the table's parts. Events of
 * hosted controls reach CTable methods through Calls, which unpacks the event arguments. The
 * shared alive_ flag is cleared in the destructor, so the window and posted work can tell that the
 * table is gone.
 */
#include <climits>
#include <memory>
#include <tuple>
#include <type_traits>

#include <QFrame>
#include <QWidget>

#include "cardnumbers/card_number.h"
#include "controls/tallyview/tallyview_interfaces.h"
#include "platform/com/dispatch_args.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/hosted_control.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/main_work_timer.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"

// The table window: made, attached and ended with its controls, its message map and the
// events of its hosted controls.

namespace {

// A route with this notification matches whatever notification comes with its id.
constexpr int kAnyNotification = -1;

// Notices of the side tab and the chat list.
constexpr int kTabSelectionChanged = -551;
// Both this code and kTabSelectionChanged from the side tab lead to the same handling in OnNotify.
constexpr int kTabSelectionChosen = 4912;
constexpr int kListClicked = -2;

// The direction each hand is drawn for, by screen position: bottom, left, top, right.
constexpr int kHandFacing[4] = {2, 3, 0, 1};

// The hosted controls whose events the table handles, with their event interfaces.
struct EventSource {
    // The same list is used to connect the sinks and to drop them, so a control left out here
    // receives no events, even if AdviseSinks lists handlers for it.
    int id;
    IID events;
};
constexpr EventSource kEventSources[] = {
    {217, DIID__IHandEvents},
    {218, DIID__IHandEvents},
    {219, DIID__IHandEvents},
    {220, DIID__IHandEvents},
    {262, DIID__ISeatcardCtlEvents},
    {263, DIID__ISeatcardCtlEvents},
    {264, DIID__ISeatcardCtlEvents},
    {265, DIID__ISeatcardCtlEvents},
    {table::kBiddingHistory, DIID__IAuctrailEvents},
    {table::kResults, DIID__IResultEvents},
};

// One entry of the OnCommand dispatch table: a control id, the notification it must carry, and the
// handler to run.
struct Route {
    int id;
    int notification;
    void (*handle)(CTable& table);
};

// A handler of an event: reads the event's arguments as the method's parameters and calls it;
// an event whose arguments do not fit is ignored.
template <class... T>
com::EventHandler Calls(CTable* table, void (CTable::*method)(T...)) {
    // Each parameter is read into a default-constructed tuple slot of its decayed type. For
    // example, OnCardSelectTop(int32_t, int32_t, int16_t) reads three arguments in order.
    return [table, method](const std::vector<com::Variant>& args) {
        std::tuple<std::decay_t<T>...> values;
        const HRESULT hr =
            std::apply([&args](auto&... value) { return com::ReadArgs(args, &value...); }, values);
        // If ReadArgs fails, the method is not called.
        if (SUCCEEDED(hr)) {
            std::apply([table, method](auto&... value) { (table->*method)(value...); }, values);
        }
    };
}

}  // namespace

// alive_ is cleared first, so anything still holding it sees the table as gone before the window
// is torn down.
CTable::~CTable() {
    *alive_ = false;
    if (window_) {
        // The window reports nothing more; it goes once its own call has returned.
        OnDestroy();
        window_->hide();
        // deleteLater rather than delete, because the destructor may run inside one of the
        // window's own calls.
        window_->deleteLater();
    }
}

// The window is made only on first use. It stays null when no make_window service is given, and
// each later call retries.
QWidget* CTable::GetWidget() {
    if (!window_ && core_->services().make_window) {
        window_ = core_->services().make_window(*this, alive_);
    }
    return window_;
}

void CTable::OnInitTable(table::TableView& view, dialogs::TableDialogs dialogs) {
    // The view has to be attached first, because InitSeats and AdviseSinks reach the controls
    // through core_->View().
    core_->AttachWindow(view, dialogs);
    // A failed InitSeats only shows a message; sinks and settings are still set up.
    if (FAILED(InitSeats())) {
        view.MessageBox("Cannot load hand control", "", table::TableView::Buttons::Ok);
    }
    AdviseSinks();
    core_->ApplySettings();
}

void CTable::OnDestroy() {
    core_->EndWindowSessions();
    // The window's controls go with it.
    DropSinks();
    core_->DetachWindow();
}

// Does nothing when the table has no window or the control has no widget.
void CTable::EmbedControl(IControlWidget& control, int left, int top, int width, int height) {
    if (!window_) {
        return;
    }
    if (QWidget* picture = control.GetWidget()) {
        // The control's host window, with a sunken edge round the control. It stays on the
        // window when the control goes.
        auto* host = new QFrame(window_);
        // The control is laid into the frame's contents rectangle, so it sits inside the sunken
        // edge.
        host->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        host->setGeometry(left, top, width, height);
        picture->setParent(host);
        picture->setGeometry(host->contentsRect());
        host->show();
        picture->show();
    }
}

HRESULT CTable::InitSeats() {
    table::SeatRecords& seats = core_->seats();
    table::TableView& view = core_->View();
    // Earlier bindings are cleared before the seats are filled again.
    seats.Unbind();
    for (const int position : {table::kBottom, table::kRight, table::kLeft, table::kTop}) {
        table::SeatRecord& seat = seats[position];
        seat.hand = table::ControlAs<IHand>(view, seat.hand_control, IID_IHand);
        if (seat.hand == nullptr) {
            // Stops at the first hand without the interface, so the remaining seats stay unbound.
            return E_NOINTERFACE;
        }
        // The seat picture is optional; a null value is checked wherever it is used, as in OnSit.
        seat.picture = table::ControlAs<ISeatcardCtl>(view, seat.picture_control, IID_ISeatcardCtl);
        // Each hand shows its cards toward the table's middle.
        seat.hand->SetDirection(static_cast<int16_t>(kHandFacing[position]));
        if (position == table::kLeft || position == table::kRight) {
            seat.hand->SetVerticalMode(1);
        }
        seat.hand->SetCardSpacing(table::kHandCardSpacing);
        // Cards are hidden until a deal shows them.
        seat.hand->ShowCards(0);
    }
    return S_OK;
}

void CTable::AdviseSinks() {
    using namespace cardfan_events;
    // Sinks from an earlier call are dropped first, so events are not connected twice.
    DropSinks();
    sinks_ = std::make_unique<com::SinkTable>(std::vector<com::SinkEntry>{
        {217, kCardSelect, Calls(this, &CTable::OnCardSelectTop)},
        {218, kCardSelect, Calls(this, &CTable::OnCardSelectBottom)},
        {220, kCardSelect, Calls(this, &CTable::OnCardSelectRight)},
        {219, kCardSelect, Calls(this, &CTable::OnCardSelectLeft)},
        {264, seatcard_events::kClickPicture, Calls(this, &CTable::OnClickPictureBottom)},
        {263, seatcard_events::kClickPicture, Calls(this, &CTable::OnClickPictureLeft)},
        {265, seatcard_events::kClickPicture, Calls(this, &CTable::OnClickPictureRight)},
        {262, seatcard_events::kClickPicture, Calls(this, &CTable::OnClickPictureTop)},
        {table::kBiddingHistory, auctrail_events::kOnExplanationRequested,
         Calls(this, &CTable::OnExplanationRequested)},
        {table::kResults, tallyview_events::kOnReplay, Calls(this, &CTable::OnReplay)},
        {table::kResults, tallyview_events::kOnAdjust, Calls(this, &CTable::OnAdjust)},
        {table::kResults, tallyview_events::kOnSelectedBoard,
         Calls(this, &CTable::OnSelectedBoard)},
        {218, kCardClick, Calls(this, &CTable::OnPassingCardSelectBottom)},
    });
    for (const EventSource& source : kEventSources) {
        IUnknown* control = core_->View().Control(source.id);
        // A control missing from the view is skipped; a failed Advise is logged, and the other
        // controls are still connected.
        if (control == nullptr) {
            continue;
        }
        if (FAILED(sinks_->Advise(source.id, control, source.events))) {
            core_->Log().Add(DebugError, "Tabula - no events from control %d", source.id);
        }
    }
}

void CTable::DropSinks() {
    if (sinks_ == nullptr) {
        return;
    }
    for (const EventSource& source : kEventSources) {
        sinks_->Unadvise(source.id);
    }
    // The window may go while one of its events is handled: the table is freed after it.
    std::shared_ptr<com::SinkTable> dropped(std::move(sinks_));
    core_->HandOver().Post([dropped] {});
}

void CTable::OnCommand(int id, int notification) {
    // The table is built once. OnCommand runs the first entry whose id and notification match, and
    // ignores commands that match none.
    static const Route kRoutes[] = {
        {table::kPassCards, kAnyNotification, [](CTable& table) { table.OnPassCards(); }},
        {table::kLeave, kAnyNotification, [](CTable& table) { table.OnLeaveButton(); }},
        {table::kMinimize, kAnyNotification,
         [](CTable& table) {
             // The chat edit has the keyboard when the window comes back.
             table.core().View().Focus(table::kChatEdit);
             table.FireEvent(tabula1_events::kOnRequestToMinimize, {});
         }},
        {table::kTd, kAnyNotification, [](CTable& table) { table.OnDirectorMenu(); }},
        {table::kTeacher, kAnyNotification, [](CTable& table) { table.OnTeacherButton(); }},
        {table::kKibitzerList, 1, [](CTable& table) { table.OnKibitzerChosen(); }},
        {table::kChatEdit, 0x300,
         [](CTable& table) { table.core().parts().chat.OnChatEditChange(); }},
        {table::kCopyMessage, kAnyNotification,
         [](CTable& table) { table.core().parts().chat.OnCopyMessage(); }},
        {table::kReplyToSender, kAnyNotification,
         [](CTable& table) { table.core().parts().chat.OnReplyToSender(); }},
        {table::kClaim, kAnyNotification, [](CTable& table) { table.OnClaim(); }},
        {table::kSendChat, kAnyNotification,
         [](CTable& table) { table.core().parts().chat.OnSendChat(); }},
        {table::kNew, kAnyNotification,
         [](CTable& table) { table.core().parts().chat.OnNewChat(); }},
        {table::kViewLobby, kAnyNotification, [](CTable& table) { table.OnViewLobby(); }},
        {table::kOptions, kAnyNotification, [](CTable& table) { table.OnOptions(); }},
        {table::kHelp, kAnyNotification, [](CTable& table) { table.OnHelp(); }},
        {table::kRobot, kAnyNotification, [](CTable& table) { table.OnRobot(); }},
        {table::kUndo, kAnyNotification, [](CTable& table) { table.OnUndoButton(); }},
        {table::kSit[table::kBottom], kAnyNotification,
         [](CTable& table) { table.OnSit(table::kBottom); }},
        {table::kSit[table::kLeft], kAnyNotification,
         [](CTable& table) { table.OnSit(table::kLeft); }},
        {table::kSit[table::kRight], kAnyNotification,
         [](CTable& table) { table.OnSit(table::kRight); }},
        {table::kSit[table::kTop], kAnyNotification,
         [](CTable& table) { table.OnSit(table::kTop); }},
        {table::kLegend, kAnyNotification, [](CTable& table) { table.OnLegend(); }},
        {table::kCc, kAnyNotification,
         [](CTable& table) { table.core().parts().convention.OnConventionCardButton(); }},
        {table::kChatTargets, 6,
         [](CTable& table) { table.core().parts().chat.OnChatTargetTyped(); }},
        {table::kChatTargets, 1,
         [](CTable& table) { table.core().parts().chat.OnChatTargetChosen(); }},
        {table::kNextBoard, kAnyNotification,
         [](CTable& table) { table.core().parts().money.OnNextBoard(); }},
        {table::kMoneyLeave, kAnyNotification,
         [](CTable& table) { table.core().parts().money.OnMoneyLeave(); }},
        {table::kAddMoney, kAnyNotification,
         [](CTable& table) { table.core().parts().money.OnAddMoney(); }},
        {table::kShowLastTrick, kAnyNotification,
         [](CTable& table) { table.core().parts().results.ShowLastTrick(); }},
    };
    // kChatTargets has two entries, told apart by their notification: one for typing (6) and one
    // for choosing (1).
    for (const Route& route : kRoutes) {
        if (route.id == id &&
            (route.notification == kAnyNotification || route.notification == notification)) {
            route.handle(*this);
            return;
        }
    }
}

void CTable::OnNotify(int id, int code) {
    // Only the side tab and chat list notices are handled; all others are ignored.
    if (id == table::kSideTab && (code == kTabSelectionChanged || code == kTabSelectionChosen)) {
        core_->parts().results.ShowSidePage();
        core_->View().Focus(table::kChatEdit);
    } else if (id == table::kChatList && code == kListClicked) {
        core_->parts().chat.OnChatListClick();
    }
}

// Ids not listed here are ignored.
void CTable::OnTimer(int id) {
    if (id == table::kMainWorkTimer) {
        OnMainWorkTimer();
    } else if (id == table::kYourTurnTimer) {
        OnYourTurnTimer();
    } else if (id == table::kBidSoundTimer) {
        OnBidSoundTimer();
    } else if (id == table::kLeaveFallbackTimer) {
        OnLeaveFallbackTimer();
    } else if (id == table::kTrickShownTimer) {
        OnTrickShownTimer();
    } else if (id == table::kReplayTimer) {
        core_->parts().results.OnReplayTimer();
    } else if (id == table::kLobbyViewTimer) {
        OnLobbyViewTimer();
    } else if (id == table::kDeclarerGoneTimer) {
        core_->parts().players.OnDeclarerGoneTimer();
    } else if (id == table::kSpadesSheetTimer) {
        core_->parts().spades.OnSpadesSheetTimer();
    } else if (id == table::kSpadesFinalTimer) {
        core_->parts().spades.OnSpadesFinalTimer();
    } else if (id == table::kTeacherTimer) {
        core_->parts().teaching.OnTeacherTimer();
    } else if (id == table::kHeartsSheetTimer) {
        core_->parts().hearts.OnHeartsSheetTimer();
    } else if (id == table::kHeartsFinalTimer) {
        core_->parts().hearts.OnHeartsFinalTimer();
    } else if (id == table::kMoneyStepTimer || id == table::kMoneyCloseTimer ||
               id == table::kMoneyAnswerTimer || id == table::kMoneyExitTimer) {
        // The four money timers share one handler, which gets the id to tell them apart.
        core_->parts().money.OnMoneyTimer(id);
    }
}

void CTable::OnFocusRequest() {
    core_->View().Focus(table::kChatEdit);
}

// position is a screen position; the seat map turns it into the direction taken.
void CTable::OnSit(int position) {
    table::TableCore& core = *core_;
    table::TableView& view = core.View();
    const Direction direction = core.seat_map().DirectionAt(position);
    if (TableC* session = core.Session()) {
        // The sit request is marked before the kibitz mode changes to seated.
        session->SetSitRequested();
    }
    ChangeKibitzMode(engine::KibitzSeated, false, direction, true);
    core.kibitzers().Clear();
    // Sitting clears the kibitzer view: sit buttons, call box, played cards, hands and seat
    // pictures are all hidden.
    for (const int sit : table::kSit) {
        view.Show(sit, false);
    }
    core.parts().auction.ShowCallBox(false);
    for (int seat = 0; seat < 4; ++seat) {
        const table::SeatRecord& record = core.seats()[seat];
        view.Show(record.played_card, false);
        if (record.hand != nullptr) {
            record.hand->ShowCtrl(0);
        }
        view.Show(record.picture_control, false);
        if (record.picture != nullptr) {
            record.picture->PlayerLeft();
        }
    }
    core.paint_items().ClearAll();
    view.Focus(table::kChatEdit);
    // INT_MAX for width and height invalidates the whole window.
    view.Invalidate(0, 0, INT_MAX, INT_MAX);
}

void CTable::SetControlTooltip(int control, const std::string& text) {
    core_->View().SetToolTip(control, text);
}

// The first two event arguments are ignored; only the card slot is passed on, with the screen
// position and a name for the handler.
void CTable::OnCardSelectTop(int32_t, int32_t, int16_t slot) {
    core_->parts().play.OnCardSelect(table::kTop, "OnCardSelectTop", slot);
}

void CTable::OnCardSelectBottom(int32_t, int32_t, int16_t slot) {
    core_->parts().play.OnCardSelect(table::kBottom, "OnCardSelectBottom", slot);
}

void CTable::OnCardSelectRight(int32_t, int32_t, int16_t slot) {
    core_->parts().play.OnCardSelect(table::kRight, "OnCardSelectRight", slot);
}

void CTable::OnCardSelectLeft(int32_t, int32_t, int16_t slot) {
    core_->parts().play.OnCardSelect(table::kLeft, "OnCardSelectLeft", slot);
}

void CTable::OnMainWorkTimer() {
    table::OnMainWorkTimer(core_->parts());
}

void CTable::OnYourTurnTimer() {
    core_->parts().auction.OnYourTurnTimer();
}

void CTable::OnBidSoundTimer() {
    core_->parts().auction.OnBidSoundTimer();
}

void CTable::OnTrickShownTimer() {
    core_->parts().play.OnTrickShownTimer();
}
