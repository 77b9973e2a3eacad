/*
 * Rebuilds the whole table display: clears the painted items, works out once who views the table
 * and which direction sits at the bottom, rotates the seats to match, then runs the steps in a
 * fixed order, each reading the same Viewer. Seats are hidden and controls enabled first, then
 * teacher controls, chat targets, the chat and results, the director and robot buttons, the title,
 * the user line, the seats and the reconnect notice. The shown flag, the Table chat target and the
 * money-room extras come last. The steps after the session check dereference the session without
 * checking it again, relying on ShowTable's early return.
 */
#include <optional>
#include <string>

#include "controls/auctrail/auctrail_interfaces.h"
#include "logging/logging.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/gui_kibitzer.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_ending.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_texts.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/teaching_part.h"

// ShowTable: the whole display rebuilt once the user joined, sat down or the seats changed.

namespace table {

namespace {

// Indexed by the step RotateDirection takes from the bottom direction: step 0, the bottom, is
// "You", step 2 "Partner".
const char* const kMoneySeatNames[4] = {"You", "LHO", "Partner", "RHO"};

}  // namespace

void OpeningPart::ShowTable() {
    Logging& log = table_.Log();
    TableView& view = table_.View();
    const engine::Edition& edition = table_.Edition();
    log.Add(DebugNotice, "Tabula - Enter ShowTable: %s", table_.UserName().c_str());
    // These run before the session check, so even without a session the fallback timer is killed
    // and the painted items cleared.
    view.KillTimer(kLeaveFallbackTimer);
    auction_.ResetLeaveText();
    leaving_.ending().SetModeSwitchPending(false);
    table_.paint_items().ClearAll();
    if (edition.hearts()) {
        results_.ShowHeartsSumPage();
    }
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    Viewer viewer;
    // Null until the server sent the user's own record; each step checks before using it.
    viewer.me = session->GetMyPlayer();
    // Before the server sent the user's own record the session's mode tells.
    const engine::KibitzMode mode =
        viewer.me != nullptr ? viewer.me->GetKibitzMode() : session->GetKibitzMode();
    // Any mode other than seated counts as watching, KibitzNone included.
    viewer.watching = mode != engine::KibitzSeated;
    viewer.bottom = viewer.watching ? table::WatchedBottom(session->GetKibitzMode())
                                    : session->GetMyDirection();
    viewer.teacher = viewer.me != nullptr && (viewer.me->IsPrivileged() || viewer.me->IsTeacher());
    viewer.director = (table_.RoomFlags() & table::kDirectorRoom) != 0;
    viewer.money_only = edition.money() && !session->IsTournament();
    // Rotated before any step, since the steps reach seats through positions the seat map gives.
    RotateSeats(viewer.bottom);

    HideSeats(viewer);
    EnableControls(viewer);
    ShowTeacherControls(viewer);
    FillChatTargets(viewer);

    // The chat sends through the open session; it gets the session's own record, shared.
    table_.OpenChat();
    results_.InitResults();
    if (edition.money()) {
        // Money play is set after InitResults, so the freshly initialised results control takes
        // it.
        results_.WithResults("ShowTable", [&] { table_.results_control().SetMoneyPlay(); });
    }
    ShowDirectorAndRobot(viewer);
    PaintTitle();
    table_.paint_items().AddText("User: " + table_.UserName(), kUserLine, kNormalWeight,
                                 kLineHeight);
    ShowSeats(viewer);
    ShowReconnectNotice();

    // EnableControls already set this flag; it is set again once every step has run.
    table_.deal_state().table_shown = true;
    view.SelectItem(kChatTargets, "Table");
    view.Focus(kChatEdit);
    if (viewer.money_only) {
        table_.paint_items().AddText("Time used to play board:", kTimeUsed, kNormalWeight,
                                     kLineHeight);
        money_.ShowLeave4Money();
    }
    log.Add(DebugNotice, "Tabula - Exit ShowTable: %s", table_.UserName().c_str());
}

void OpeningPart::HideSeats(const Viewer& viewer) {
    TableView& view = table_.View();
    const bool teaching = table_.Edition().teaching();
    // Every position's hand is reset; the teacher flag goes on only in the teaching edition for a
    // privileged or teacher record.
    for (int position = 0; position < 4; ++position) {
        const SeatRecord& seat = table_.seats()[position];
        view.Show(seat.played_card, false);
        if (seat.hand != nullptr) {
            seat.hand->SetCardSpacing(kHandCardSpacing);
            seat.hand->ShowCtrl(0);
            seat.hand->SetTeacher(teaching && viewer.teacher ? 1 : 0);
        }
        view.Show(seat.picture_control, false);
        view.Show(seat.role_icon, false);
        if (seat.picture != nullptr) {
            seat.picture->PlayerLeft();
        }
    }
}

void OpeningPart::EnableControls(const Viewer& viewer) {
    TableView& view = table_.View();
    // These are enabled unconditionally; the lines below and later steps disable some of them
    // again.
    for (const int id : {kChatEdit, kSendChat, kCc, kTd, kOptions, kLeave, kMinimize}) {
        view.Enable(id, true);
    }
    view.Enable(kViewLobby, !viewer.money_only);
    if (viewer.money_only) {
        view.Enable(kLegend, false);
    }
    const int player_mode = table_.PlayerMode();
    // Player modes 2 and 3 lose Options in a tournament.
    if (table_.Edition().tournament() && (player_mode == 2 || player_mode == 3)) {
        view.Enable(kOptions, false);
    }
    view.Show(kNew, false);
    // The flag is already set here, before the rest of the rebuild runs.
    table_.deal_state().table_shown = true;
    claims_.EnableClaimButton(false);
    view.ClearItems(kChatList);
    for (const int sit : kSit) {
        view.Show(sit, false);
    }
    view.Show(kBoard, false);
    if (viewer.me != nullptr) {
        viewer.me->SetPlayerMode(player_mode);
    }
}

void OpeningPart::ShowTeacherControls(const Viewer& viewer) {
    TableView& view = table_.View();
    view.Enable(kTeacher, false);
    // viewer.teacher needs a non-null record, so the calls through viewer.me below have one.
    const bool teacher_mode = table_.Edition().teaching() && viewer.teacher;
    table_.teacher_state().teacher_mode = teacher_mode;
    if (teacher_mode) {
        viewer.me->SetTeacher(true);
        viewer.me->SetTakenControl(true);
        view.SetText(kTeacher, "Take control");
        view.Show(kTeacher, true);
        teaching_.OfferControl();
    }
}

void OpeningPart::FillChatTargets(const Viewer& viewer) {
    TableView& view = table_.View();
    const engine::Edition& edition = table_.Edition();
    const bool tournament = edition.tournament();
    // HasItem checks keep a repeated ShowTable from adding a target twice.
    if (tournament && !viewer.director && !view.HasItem(kChatTargets, "TD")) {
        view.AddItem(kChatTargets, "TD");
    }
    if (viewer.me != nullptr && (viewer.me->IsPrivileged() || viewer.me->IsTournamentDirector()) &&
        !view.HasItem(kChatTargets, "All")) {
        view.AddItem(kChatTargets, "All");
    }
    if (!edition.money()) {
        const engine::KibitzMode mode = table_.Session()->GetKibitzMode();
        // Unlike viewer.watching, KibitzNone counts here as not kibitzing, so that mode gets the
        // Opponents target.
        const bool kibitzing = mode != engine::KibitzSeated && mode != engine::KibitzNone;
        if (kibitzing) {
            view.RemoveItem(kChatTargets, "Opponents");
        } else if (!view.HasItem(kChatTargets, "Opponents")) {
            view.AddItem(kChatTargets, "Opponents");
        }
    }
    const int player_mode = table_.PlayerMode();
    // In a tournament Leave stays enabled only for a director or player modes 2 and 3.
    view.Enable(kLeave, !tournament || viewer.director || player_mode == 2 || player_mode == 3);
}

void OpeningPart::ShowDirectorAndRobot(const Viewer& viewer) {
    TableView& view = table_.View();
    const engine::Edition& edition = table_.Edition();
    TableC& session = *table_.Session();
    if (viewer.director && !view.HasItem(kChatTargets, "All")) {
        view.AddItem(kChatTargets, "All");
    }
    if (viewer.director || (edition.tournament() && table_.PlayerMode() != 2)) {
        view.Enable(kTd, true);
        view.Show(kTd, true);
    }
    const bool rated = session.GetOptions()->IsRated();
    // A rated table disables the robot button but leaves it visible; a tournament or a watcher at
    // an unrated table hides it too. A money room outside a tournament leaves the button as it
    // was.
    if (edition.tournament() || viewer.watching || rated) {
        view.Enable(kRobot, false);
        if (!rated) {
            view.Show(kRobot, false);
        }
    } else if (!edition.money() || session.IsTournament()) {
        view.Enable(kRobot, true);
        view.Show(kRobot, true);
    }
}

void OpeningPart::PaintTitle() {
    TableC& session = *table_.Session();
    table::TitleFacts facts;
    facts.table_name = session.GetTableName();
    facts.director = (table_.RoomFlags() & table::kDirectorRoom) != 0;
    facts.section_name = session.GetSectionName();
    facts.kind = session.GetOptions()->GetKind();
    facts.rated = session.GetOptions()->IsRated();
    facts.other_table = other_table_;
    facts.boards = team_boards_;
    // Money rooms paint no title here.
    if (!table_.Edition().money()) {
        table_.paint_items().AddText(table::Title(facts), kTitle, kNormalWeight, kLineHeight);
    }
}

void OpeningPart::ShowSeats(const Viewer& viewer) {
    const engine::Edition& edition = table_.Edition();
    TableC& session = *table_.Session();
    // The bidding history puts the bottom seat's column last.
    if (IAuctrail* history = table_.history(); !edition.hearts() && history != nullptr) {
        // Watchers outside money rooms always see the bidding from South's side.
        history->put_MyDirection(
            static_cast<int16_t>(viewer.watching && !edition.money() ? South : viewer.bottom));
    }
    if (edition.money()) {
        for (int step = 0; step < 4; ++step) {
            // Money rooms replace seat names by role: the bottom direction gets "You", the next
            // one RotateDirection gives "LHO".
            table_.seat_names()[At(RotateDirection(viewer.bottom, step))] = kMoneySeatNames[step];
        }
    }
    for (const Direction direction : {North, East, South, West}) {
        ShowSeat(viewer, direction);
    }
    // A money room lists only the tournament director.
    for (const std::string& kibitzer : session.GetKibitzers()) {
        // Outside money rooms every kibitzer is listed.
        if (!edition.money() || kibitzer == players_.director_name()) {
            table_.kibitzers().Add(kibitzer);
        }
    }
    // Every turn indicator starts hidden.
    for (int position = 0; position < 4; ++position) {
        table_.turn_indicators().Hide(position, table_.paint_items());
    }
}

void OpeningPart::ShowSeat(const Viewer& viewer, Direction direction) {
    const bool money = table_.Edition().money();
    TableC& session = *table_.Session();
    TableView& view = table_.View();
    OnPaintItems& paint_items = table_.paint_items();
    const std::array<std::string, 4>& seat_names = table_.seat_names();
    const int position = table_.seat_map().PositionOf(direction);
    const SeatRecord& seat = table_.seats()[position];
    Player* player = session.GetPlayer(direction);
    const std::string letter(1, DirectionName(direction)[0]);
    // An empty seat shows its role name in a money room, otherwise its direction letter; watchers
    // outside tournaments also get the Sit button.
    if (player == nullptr) {
        if (money) {
            paint_items.AddText(seat_names[At(direction)], seat.name_label, kNormalWeight,
                                kSeatNameHeight);
        } else {
            paint_items.AddText(letter, seat.direction_label, kBoldWeight, kDirectionHeight);
        }
        if (viewer.watching && !table_.Edition().tournament()) {
            view.Show(kSit[position], true);
        }
        return;
    }
    const std::string name = player->GetUserName();
    table_.Log().Add(DebugNotice, "Tabula - ShowTable: Add player:%s: %s (%s )",
                     DirectionName(direction), name.c_str(), player->GetCountry().c_str());
    std::string shown = name;
    if (money) {
        shown = seat_names[At(direction)];
        // A robot in the user's own money seat is shown as "Robot" rather than "You".
        if (player->IsRobot() && shown == "You") {
            shown = "Robot";
        }
    }
    paint_items.AddText(shown, seat.name_label, kNormalWeight, kSeatNameHeight);
    // The history column is renamed only when HistoryColumnName gives a name.
    const std::optional<std::string> column =
        table::HistoryColumnName(money, player->IsRobot(), name);
    if (IAuctrail* history = table_.history(); history != nullptr && column) {
        history->put_UserName(static_cast<int16_t>(direction), *column);
    }
    if (!money) {
        paint_items.AddText(letter, seat.direction_label, kBoldWeight, kDirectionHeight);
    }
    const bool own_seat = !viewer.watching && direction == session.GetMyDirection();
    // Robots and the user's own seat never become chat targets.
    if (!table::IsRobotName(name) && !own_seat && !view.HasItem(kChatTargets, name)) {
        view.AddItem(kChatTargets, name);
    }
    players_.ShowSeatRoleIcon(static_cast<Direction>(direction));
}

void OpeningPart::ShowReconnectNotice() {
    TableC& session = *table_.Session();
    const int watched = table::WatchDirection(session.GetKibitzMode());
    // Only a reconnecting player whose kibitz mode watches a direction gets the notice.
    if (!session.IsReconnectPlayer() || watched < 0) {
        return;
    }
    Player* substitute = session.GetPlayer(watched);
    const std::string text =
        (substitute != nullptr && substitute->IsRobot()) || table_.Edition().money()
            ? "After the current hand is finished you will be automatically reseated with "
              "your partner. If you want to continue playing with your partner immediately "
              "please ask the tournament director to eject the robot from your seat."
            : "After the current hand is finished you will be automatically reseated with "
              "your partner. If you want to continue playing with your partner immediately "
              "please ask the substitute to vacate his seat.";
    if (table_.Dialogs().notice != nullptr) {
        table_.Dialogs().notice->ShowCentred(text);
    }
    // Counted as played even when no notice dialog exists to show the text.
    session.SetCountAsPlayedFlag();
}

}  // namespace table
