/*
 * Tracks players and kibitzers coming to and leaving the table, keeping the seat names painted,
 * the history columns, the chat target list, the role icons and the Sit buttons in step with the
 * session. PlayerLeftTable reads all the facts it needs first, then holds the table ending's lock
 * while it clears the seat's display. It then takes one of three paths: the money exit page,
 * closing the user's own seat, or the notice for another player's going. director_name_ is shared
 * by the kibitzer methods so that a director's leaving is told as his. seat_offer_ gates the Sit
 * buttons.
 */
#include "tabula1/table/players_part.h"

#include <climits>
#include <optional>
#include <string>

#include "controls/auctrail/auctrail_interfaces.h"
#include "logging/logging.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/gui_kibitzer.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ending.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/teaching_part.h"

namespace table {

namespace {

// The Sit buttons by direction, North to West.
constexpr int kSitByDirection[4] = {339, 337, 336, 338};

// Shown both when the user's seat is ejected and when the user, as a kibitzer, is ejected.
constexpr const char* kEjectedText = "You were ejected from the table !";

}  // namespace

PlayersPart::PlayersPart(TableContext& table, ChatPart& chat, HandsPart& hands,
                         AuctionPart& auction, DealPart& deal, LeavingPart& leaving,
                         MoneyPart& money, PlayPart& play, TeachingPart& teaching)
    : table_(table),
      chat_(chat),
      hands_(hands),
      auction_(auction),
      deal_(deal),
      leaving_(leaving),
      money_(money),
      play_(play),
      teaching_(teaching) {}

// Does nothing without a session, without the user's own player, or when the direction has no
// screen position.
void PlayersPart::AddPlayerToMyTable(const std::string& name, Direction direction) {
    table_.Log().Add(DebugNotice, "Tabula - PlayerEnteredToMyTable %s Direction: %d", name.c_str(),
                     static_cast<int>(direction));
    const int position = table_.seat_map().PositionOf(direction);
    TableC* session = table_.Session();
    if (session == nullptr || session->GetMyPlayer() == nullptr || position < 0) {
        return;
    }
    // In teacher mode a vacant seat is filled first, while the teaching part still counts one.
    if (table_.teacher_state().teacher_mode && teaching_.vacant_seats() > 0) {
        teaching_.FillVacantSeat();
    }
    const bool money = table_.Edition().money();
    TableView& view = table_.View();
    // Money tables keep no chat targets, robots are never targets, and a name already listed is
    // not added twice.
    if (!money && !table::IsRobotName(name) && !view.HasItem(kChatTargets, name)) {
        view.AddItem(kChatTargets, name);
    }
    const SeatRecord& seat = table_.seats()[position];
    Player* player = session->GetPlayer(direction);
    const bool robot = player != nullptr && player->IsRobot();
    // A money table paints the seat's name, and names only a robot's column: "Robot".
    const std::string shown = money ? table_.seat_names()[static_cast<size_t>(direction)] : name;
    // The label's text is removed before the new name is added, so the label does not carry two
    // names.
    table_.paint_items().RemoveText("", seat.name_label, kNormalWeight, kSeatNameHeight);
    table_.paint_items().AddText(shown, seat.name_label, kNormalWeight, kSeatNameHeight);
    // The history column is written only when a history control exists and the rules give a column
    // name for this player.
    const std::optional<std::string> column = table::HistoryColumnName(money, robot, name);
    if (table_.history() != nullptr && column) {
        table_.history()->put_UserName(static_cast<int16_t>(direction), *column);
    }
    ShowSeatRoleIcon(direction);
    // The seat is taken, so its Sit button goes.
    view.Show(kSit[position], false);
}

void PlayersPart::StartSit() {
    chat_.PostSystemLine(table_.Edition().teaching() ? "Seating in progress. Please wait..."
                                                     : "Seating approved. Please wait...");
    // Leave stays disabled while the seating runs.
    table_.View().Enable(kLeave, false);
}

// Every fact is taken before anything changes, because CloseOwnSeat forgets the session later on.
void PlayersPart::PlayerLeftTable(const std::string& table_name, Direction direction,
                                  engine::LeaveReason reason) {
    const int left = static_cast<int>(direction);
    Logging& log = table_.Log();
    log.Add(DebugNotice, "Tabula - PlayerLeftTable  Direction: %d", left);
    const int position = table_.seat_map().PositionOf(direction);
    if (position < 0) {
        log.Add(DebugError, "Tabula - PlayerLeftTable: no seat %d", left);
        return;
    }
    TableC* session = table_.Session();
    const engine::KibitzMode mode = table_.OwnKibitzMode();
    Player* leaving = session != nullptr ? session->GetPlayer(left) : nullptr;
    const std::string leaving_name = leaving != nullptr ? leaving->GetUserName() : "";
    const bool leaving_robot = leaving != nullptr && leaving->IsRobot();
    // An empty name never counts as the user's own, so an unknown leaver is never taken for him.
    const bool me_leaving = !leaving_name.empty() && leaving_name == table_.UserName();
    const Direction own = session != nullptr ? session->GetMyDirection() : engine::kNoSeat;
    const std::string my_table_name = session != nullptr ? session->GetTableName() : "";
    const bool my_table = session != nullptr && table_name == my_table_name;
    const bool own_seat = my_table && mode == engine::KibitzSeated && left == own;
    const bool money_end = own_seat && engine::EndsMoneySession(reason);
    LeavingPart& leaving_part = leaving_;
    TableEnding& ending = leaving_part.ending();
    // The user's own seat is lost unless the reason ends a money session, or a mode switch is
    // pending and the reason is not an ejection. For example, an ejection from the own seat while
    // a switch is pending still gives seat_gone.
    const bool seat_gone =
        own_seat && !money_end && (!ending.mode_switch_pending() || reason == engine::LeftEjected);

    teaching_.TeacherControlOnLeaving(leaving);

    // The hold keeps the ending locked until this method returns, across the boxes and calls
    // below.
    const TableEnding::Hold hold = ending.Lock();
    if (seat_gone) {
        // Ends the table before any box: what arrives inside the box finds it ending.
        ending.Begin();
        // session is not null here: own_seat needs my_table, and my_table needs a session.
        session->BlockRx();
        table_.DropChat();
    }

    TableView& view = table_.View();
    if (table_.Edition().money()) {
        money_.HideSeatBadge(position);
    }
    const SeatRecord& seat = table_.seats()[position];
    view.Show(seat.picture_control, false);
    if (seat.picture != nullptr) {
        seat.picture->PlayerLeft();
    }
    view.Show(seat.role_icon, false);
    if (table_.history() != nullptr) {
        table_.history()->put_UserName(static_cast<int16_t>(left), "");
    }
    view.RemoveItem(kChatTargets, leaving_name);
    log.Add(DebugNotice, "Tabula - get direction player");
    table_.paint_items().RemoveText("", seat.name_label, kNormalWeight, kSeatNameHeight);

    log.Add(DebugNotice, "Tabula - get my player");
    log.Add(DebugNotice, "Tabula - get my kibitz mode");
    // When the user himself leaves, every seated player and kibitzer comes off the chat list. The
    // ejection box shows outside money editions, or in a tournament.
    if (me_leaving) {
        if (reason == engine::LeftEjected &&
            (!table_.Edition().money() || table_.Edition().tournament())) {
            view.MessageBox(kEjectedText, table_.Caption(), TableView::Buttons::Ok);
        }
        if (TableC* current = table_.Session()) {
            for (int seat_direction = North; seat_direction <= West; ++seat_direction) {
                if (Player* seated = current->GetPlayer(seat_direction)) {
                    view.RemoveItem(kChatTargets, seated->GetUserName());
                }
            }
            for (const std::string& kibitzer : current->GetKibitzers()) {
                view.RemoveItem(kChatTargets, kibitzer);
            }
        }
        log.Add(DebugNotice, "Tabula - PlayerLeftTable, ShowCardsDlg - hide ");
        if (dialogs::ShowCardsBox* show_cards = table_.Dialogs().show_cards) {
            show_cards->Show(false);
        }
    }

    Direction dummy = engine::kNoSeat;
    GameC* game = table_.Game();
    // The dummy is known only once the auction is complete; otherwise kNoSeat goes on to
    // OffersSeat and OtherPlayerLeft.
    if (game != nullptr && game->GetBidCollection().IsComplete()) {
        log.Add(DebugNotice, "Tabula - get dummy direction");
        dummy = table_.Dummy();
    }
    // A Sit button comes back only when seats are offered and the table is shown; a tournament
    // never shows it.
    if (seat_offer_ && table_.deal_state().table_shown &&
        table::OffersSeat(mode, direction, dummy)) {
        log.Add(DebugNotice, "Tabula - I'm a kibitzer that can sit");
        if (!table_.Edition().tournament()) {
            view.Show(kSit[position], true);
        }
    }

    log.Add(DebugNotice, "Tabula - my table: %s", my_table_name.c_str());
    if (my_table) {
        log.Add(DebugNotice, "Tabula - leaving my table");
        log.Add(DebugNotice, "Tabula - kibitz mode: %d", static_cast<int>(mode));
    }
    // money_end and seat_gone both need own_seat and exclude each other, so at most one of the
    // first two paths runs. The third path runs only when neither holds.
    if (money_end) {
        leaving_part.OpenExitPage(
            table::ExitPagePath(table_.Edition().game(), static_cast<int>(reason)));
        money_.LeaveAfterExitPage();
    } else if (seat_gone) {
        CloseOwnSeat(direction);
    } else if (my_table) {
        OtherPlayerLeft(leaving, direction, reason, dummy, mode, own);
    }
    // The pending mode switch is cleared whichever path ran.
    ending.SetModeSwitchPending(false);

    // The session is read again, since CloseOwnSeat may have forgotten it. A robot's leaving never
    // blocks the chat.
    if (TableC* current = table_.Session(); current != nullptr && !leaving_robot) {
        Player* opposite = current->GetPlayer(engine::PartnerOf(direction));
        if (table::BlocksChat(mode, own, direction, opposite == nullptr || opposite->IsRobot())) {
            chat_.PostSystemLine("Chat to the table is now blocked because you have no opponents.");
        }
    }
    log.Add(DebugNotice, "Tabula - End of PlayerLeftTable  Direction: %d", left);
}

// Both timers are killed and the table windows closed before the session is forgotten. This keeps
// the main work timer, which plays the automatic card, from running after.
void PlayersPart::CloseOwnSeat(Direction left) {
    table_.Log().Add(DebugNotice,
                     "Tabula - PlayerLeftTable - I am leaving my table - calling "
                     "Fire_OnLeaveTable. Direction: %d",
                     left);
    LeavingPart& leaving = leaving_;
    table_.View().KillTimer(kLeaveFallbackTimer);
    leaving.CloseTableWindows();
    table_.View().KillTimer(kMainWorkTimer);
    table_.ForgetSession("Tabula - terminate");
    leaving.CloseOwnPlace("PlayerLeftTable");
}

// Posts the leave notice built from the edition and the leaver. It may start the declarer-gone
// timer, and takes the reconnecting user back into his seat.
void PlayersPart::OtherPlayerLeft(const Player* leaving, Direction direction,
                                  engine::LeaveReason reason, Direction dummy,
                                  engine::KibitzMode mode, Direction own) {
    const int left = static_cast<int>(direction);
    table_.Log().Add(DebugNotice, "Tabula - not me...");
    const engine::Edition& edition = table_.Edition();
    table::LeaveFacts facts;
    facts.money = edition.money();
    facts.tournament = edition.tournament();
    facts.robot = leaving != nullptr && leaving->IsRobot();
    facts.name = leaving != nullptr ? leaving->GetUserName() : "";
    facts.seat_name = table_.seat_names()[static_cast<size_t>(left)];
    facts.reason = static_cast<int>(reason);
    chat_.PostSystemLine(table::LeaveNotice(facts));
    // The user sits as dummy, his partner the declarer left or dropped in a bridge edition, and
    // not all hands have been seen. A delay of zero or less starts no timer.
    if (edition.bridge() && (reason == engine::LeftTable || reason == engine::LeftDisconnected) &&
        dummy >= 0 && left == engine::PartnerOf(dummy) && mode == engine::KibitzSeated &&
        own == dummy && !table_.deal_state().all_hands_seen) {
        const int delay = table::DeclarerGoneDelay(edition);
        if (delay > 0) {
            table_.View().SetTimer(table::kDeclarerGoneTimer, delay);
        }
    }
    TableC* session = table_.Session();
    // The leaving seat is the one the reconnecting user held, so he becomes seated again there.
    // The sit button, the seats, the call box and the painted items are cleared, and the whole
    // window is repainted.
    if (session->IsReconnectPlayer() && left == session->GetReconnectDirection()) {
        table_.Log().Add(DebugNotice,
                         "Tabula - Reconnect player - change mode from kibitzer to player ");
        ChangeKibitzMode(engine::KibitzSeated, false, direction, false);
        // kSitByDirection is indexed by direction, unlike kSit, which is indexed by screen
        // position.
        table_.View().Show(kSitByDirection[left], false);
        leaving_.ClearSeats();
        auction_.ShowCallBox(false);
        table_.paint_items().ClearAll();
        table_.View().Invalidate(0, 0, INT_MAX, INT_MAX);
    }
}

// Remembers the director by name, and forgets him when the same name comes back as an ordinary
// kibitzer.
void PlayersPart::AddKibitzerToMyTable(const std::string& name, bool director, bool teacher) {
    if (director) {
        director_name_ = name;
    } else if (name == director_name_) {
        // He watches as anyone else now: his going is not the director's.
        director_name_.clear();
    }
    const engine::Edition& edition = table_.Edition();
    // Money tables record only the director's coming: no kibitzer list, notice or chat target for
    // others.
    if (edition.money() && !director) {
        return;
    }
    // The user is never listed among his own table's kibitzers.
    if (name != table_.UserName()) {
        table_.kibitzers().Add(name);
    }
    if (!edition.vugraph()) {
        chat_.PostSystemLine(table::KibitzerEnteredNotice(name, director, teacher));
    }
    TableView& view = table_.View();
    if (!edition.money() && !table::IsRobotName(name) && !view.HasItem(kChatTargets, name)) {
        view.AddItem(kChatTargets, name);
    }
}

// The kibitzer always comes off the list and the chat targets. The rest runs only when he is gone
// from the table.
void PlayersPart::KibitzerLeftTable(const std::string& name, bool gone, bool exit, bool teacher,
                                    bool ejected) {
    table_.kibitzers().Remove(name);
    table_.View().RemoveItem(kChatTargets, name);
    if (!gone) {
        return;
    }
    const std::string& user = table_.UserName();
    if (name == user) {
        table_.Log().Add(DebugNotice, "Tabula - KibitzerLeftTable - my player %s", user.c_str());
        LeavingPart& leaving = leaving_;
        // The ending stays locked until return, while the user's session ends. Exit fires the exit
        // request and returns without closing the place itself.
        const TableEnding::Hold hold = leaving.ending().Lock();
        leaving.EndOwnSession();
        if (exit) {
            table_.Fire(tabula1_events::kOnRequestToExit);
            return;
        }
        if (ejected) {
            table_.View().MessageBox(kEjectedText, table_.Caption(), TableView::Buttons::Ok);
        }
        leaving.CloseOwnPlace("KibitzerLeftTable");
        return;
    }
    table_.Log().Add(DebugStep, "Tabula - KibitzerLeftTable - not my player %s", user.c_str());
    // The notice is built before director_name_ is cleared, so it can still tell the director's
    // going as his.
    const std::string notice =
        table::KibitzerLeftNotice(name, director_name_, teacher, table_.Edition().money(), ejected);
    if (!director_name_.empty() && name == director_name_) {
        director_name_.clear();
    }
    if (!table_.Edition().vugraph()) {
        chat_.PostSystemLine(notice);
    }
}

}  // namespace table
