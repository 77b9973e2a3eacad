/*
 * Lays out the table for the user's seat. ShowTable rotates the seat map so the user's direction,
 * or the watched one, sits at the bottom. It then resets the four seats, sets buttons and chat
 * targets, rebuilds the chat, sets up results, and paints the title, user line and seat names into
 * paint_items_. Each later call works from that rotation: round counter and team title repaint
 * single lines, ShowPictures fills a seat's picture, SetConnectionSpeed redraws the four lamps,
 * and ShowIconPlayerOnTable rebinds the chat to the session's player. Seat names for money play
 * are stored by direction in seat_names_.
 */
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_texts.h"
#include "tabula1/table/teaching_part.h"

using namespace table;

namespace {

// Text heights given to paint_items_->AddText for seat names, direction letters, ordinary lines
// and the round counter.
constexpr int kSeatNameHeight = 14;
constexpr int kDirectionHeight = 18;
constexpr int kLineHeight = 16;
constexpr int kCounterHeight = 13;
// kStockPicture is set into the top and right stock controls. The three values after it are
// control ids that are shown, hidden or given a picture.
constexpr int kStockPicture = 703;
constexpr int kLeftStockPicture = 361;
constexpr int kTopStockPicture = 231;
constexpr int kRightStockPicture = 287;

// Indexed by steps clockwise from the bottom seat. With bottom 2, seat_names_[2] is "You", [3]
// "LHO", [0] "Partner" and [1] "RHO".
const char* const kMoneySeatNames[4] = {"You", "LHO", "Partner", "RHO"};

struct Lamp {
    int picture;
    const char* tip;
};

// Only speeds 1, 3, 5 and 0 have a lamp. Any other speed returns false and leaves lamp untouched.
bool LampOf(int speed, Lamp& lamp) {
    switch (speed) {
        case 1:
            lamp = {464, "Good Connection"};
            return true;
        case 3:
            lamp = {463, "Fair Connection"};
            return true;
        case 5:
            lamp = {462, "Poor Connection"};
            return true;
        case 0:
            lamp = {465, "Getting connection information"};
            return true;
        default:
            return false;
    }
}

// Turns a direction or seat number into a size_t index for seat_names_ and lamp_pictures_.
size_t At(int index) {
    return static_cast<size_t>(index);
}

}  // namespace

void CTable::RotateSeats(int bottom) {
    seat_map_.Rotate(bottom);
}

void CTable::ShowTable() {
    log_.Add(DebugNotice, "Tabula - Enter ShowTable: %s", user_name_.c_str());
    // Starts from a clean state: the leave fallback timer is killed, any pending mode switch is
    // cleared and all painted items are removed, so calling ShowTable again does not stack text.
    view_->KillTimer(kLeaveFallbackTimer);
    Leaving().ending().SetModeSwitchPending(false);
    paint_items_->ClearAll();
    if (edition_.hearts()) {
        Results().ShowHeartsSumPage();
    }
    // The hearts sum page is shown even when there is no session. Everything below needs one.
    if (session_ == nullptr) {
        return;
    }
    Player* me = session_->GetMyPlayer();
    // Before the server sent the user's own record the session's mode tells.
    const KibitzMode mode = me != nullptr ? me->GetKibitzMode() : session_->GetKibitzMode();
    const bool watching = mode != KibitzSeated;
    // Watchers get the bottom that WatchedBottom derives from the kibitz mode. Seated players get
    // their own direction.
    const int bottom = watching ? table::WatchedBottom(session_->GetKibitzMode())
                                : static_cast<int>(session_->GetMyDirection());
    RotateSeats(bottom);

    // Being a teacher requires me to be non-null, so teacher_mode_ also implies it and the me
    // calls below are reached only with a player.
    const bool teacher = me != nullptr && (me->IsPrivileged() || me->IsTeacher());
    const bool teaching = edition_.teaching();
    for (int position = 0; position < 4; ++position) {
        const SeatRecord& seat = seats_[position];
        // Every seat is reset to hidden cards and pictures before names and pictures are added
        // again below.
        view_->Show(seat.played_card, false);
        if (seat.hand != nullptr) {
            seat.hand->SetCardSpacing(kHandCardSpacing);
            seat.hand->ShowCtrl(0);
            seat.hand->SetTeacher(teaching && teacher ? 1 : 0);
        }
        view_->Show(seat.picture_control, false);
        view_->Show(seat.role_icon, false);
        if (seat.picture != nullptr) {
            seat.picture->PlayerLeft();
        }
    }
    for (const int id : {kChatEdit, kSendChat, kCc, kTd, kOptions, kLeave, kMinimize}) {
        view_->Enable(id, true);
    }
    // Money play outside a tournament loses the lobby button and the legend.
    const bool money_only = edition_.money() && !session_->IsTournament();
    view_->Enable(kViewLobby, !money_only);
    if (money_only) {
        view_->Enable(kLegend, false);
    }
    if (IsTournament() && (player_mode_ == 2 || player_mode_ == 3)) {
        view_->Enable(kOptions, false);
    }
    view_->Show(kNew, false);
    table_shown_ = true;
    view_->ClearItems(kChatList);
    for (const int sit : kSit) {
        view_->Show(sit, false);
    }
    view_->Show(kBoard, false);
    if (me != nullptr) {
        me->SetPlayerMode(player_mode_);
    }
    view_->Enable(kTeacher, false);
    teacher_mode_ = teaching && teacher;
    if (teacher_mode_) {
        me->SetTeacher(true);
        me->SetTakenControl(true);
        view_->SetText(kTeacher, "Take control");
        view_->Show(kTeacher, true);
        Teaching().OfferControl();
    }

    const bool director = (room_flags_ & table::kDirectorRoom) != 0;
    // Chat targets are added only if they are absent, so repeated calls never duplicate them.
    if (IsTournament() && !director && !view_->HasItem(kChatTargets, "TD")) {
        view_->AddItem(kChatTargets, "TD");
    }
    if (me != nullptr && (me->IsPrivileged() || me->IsTournamentDirector()) &&
        !view_->HasItem(kChatTargets, "All")) {
        view_->AddItem(kChatTargets, "All");
    }
    if (!edition_.money()) {
        // Kibitzers lose the Opponents target and seated players regain it. Money tables are left
        // as they are.
        const bool kibitzing =
            session_->GetKibitzMode() != KibitzSeated && session_->GetKibitzMode() != KibitzNone;
        if (kibitzing) {
            view_->RemoveItem(kChatTargets, "Opponents");
        } else if (!view_->HasItem(kChatTargets, "Opponents")) {
            view_->AddItem(kChatTargets, "Opponents");
        }
    }
    view_->Enable(kLeave, !IsTournament() || director || player_mode_ == 2 || player_mode_ == 3);

    // The chat sends through the open session; it gets the session's own record, shared.
    chat_.reset();
    // The old chat object is destroyed before the new one is made, so each ShowTable leaves
    // exactly one, bound to the current gui, room and table name.
    chat_ = std::make_unique<ChatC>(user_name_, gui_.get(), log_, &chat_channel_);
    chat_gui_ = gui_.get();
    chat_->Init(room_name_, session_->GetTableName());
    chat_->SetPlayer(session_->SharedMyPlayer());
    FreeRetiredGuis();
    Results().InitResults();
    if (edition_.money()) {
        Results().WithResults("ShowTable", [&] { results_.SetMoneyPlay(); });
    }

    if (director && !view_->HasItem(kChatTargets, "All")) {
        view_->AddItem(kChatTargets, "All");
    }
    if (director || (IsTournament() && player_mode_ != 2)) {
        view_->Enable(kTd, true);
        view_->Show(kTd, true);
    }
    const bool rated = session_->GetOptions()->IsRated();
    // In a tournament, when watching or at a rated table, the robot button is disabled. It is also
    // hidden unless the table is rated, in which case it stays visible but greyed. Otherwise it is
    // enabled unless this is money play outside a tournament.
    if (IsTournament() || watching || rated) {
        view_->Enable(kRobot, false);
        if (!rated) {
            view_->Show(kRobot, false);
        }
    } else if (!edition_.money() || session_->IsTournament()) {
        view_->Enable(kRobot, true);
        view_->Show(kRobot, true);
    }

    table::TitleFacts facts;
    facts.table_name = session_->GetTableName();
    facts.director = director;
    facts.section_name = session_->GetSectionName();
    facts.kind = session_->GetOptions()->GetKind();
    facts.rated = session_->GetOptions()->IsRated();
    facts.other_table = other_table_;
    facts.boards = team_boards_;
    if (!edition_.money()) {
        // Money tables get no title line.
        paint_items_->AddText(table::Title(facts), kTitle, kNormalWeight, kLineHeight);
    }
    paint_items_->AddText("User: " + user_name_, kUserLine, kNormalWeight, kLineHeight);

    // The bidding history puts the bottom seat's column last.
    if (!edition_.hearts() && history_ != nullptr) {
        history_->put_MyDirection(
            static_cast<int16_t>(watching && !edition_.money() ? South : bottom));
    }
    if (edition_.money()) {
        for (int step = 0; step < 4; ++step) {
            // Fills seat_names_ by direction, relative to the bottom. See kMoneySeatNames for an
            // example.
            seat_names_[At((bottom + step) % 4)] = kMoneySeatNames[step];
        }
    }
    // The loop walks directions and finds each one's screen position through the rotated seat map.
    // letter is the first character of the direction's name.
    for (int direction = 0; direction < 4; ++direction) {
        const int position = seat_map_.PositionOf(direction);
        const SeatRecord& seat = seats_[position];
        Player* player = session_->GetPlayer(direction);
        const std::string letter(1, DirectionName(direction)[0]);
        if (player != nullptr) {
            const std::string name = player->GetUserName();
            log_.Add(DebugNotice, "Tabula - ShowTable: Add player:%s: %s (%s )",
                     DirectionName(direction), name.c_str(), player->GetCountry().c_str());
            std::string shown = name;
            std::string history_name = name;
            // In money play the relative seat name replaces the user name. The bidding history
            // gets "Robot" for any robot, and a robot in the user's own seat is shown as "Robot"
            // instead of "You".
            if (edition_.money()) {
                shown = seat_names_[At(direction)];
                history_name = player->IsRobot() ? "Robot" : shown;
                if (player->IsRobot() && shown == "You") {
                    shown = "Robot";
                }
            }
            paint_items_->AddText(shown, seat.name_label, kNormalWeight, kSeatNameHeight);
            if (history_ != nullptr) {
                history_->put_UserName(static_cast<int16_t>(direction), history_name);
            }
            if (!edition_.money()) {
                paint_items_->AddText(letter, seat.direction_label, kBoldWeight, kDirectionHeight);
            }
            const bool own_seat = !watching && direction == session_->GetMyDirection();
            // Robots and the user's own seat never become chat targets.
            if (!table::IsRobotName(name) && !own_seat && !view_->HasItem(kChatTargets, name)) {
                view_->AddItem(kChatTargets, name);
            }
            ShowSeatRoleIcon(static_cast<Direction>(direction));
        } else {
            if (edition_.money()) {
                paint_items_->AddText(seat_names_[At(direction)], seat.name_label, kNormalWeight,
                                      kSeatNameHeight);
            } else {
                paint_items_->AddText(letter, seat.direction_label, kBoldWeight, kDirectionHeight);
            }
            // An empty seat offers its sit button only to a watcher at a non-tournament table.
            if (watching && !IsTournament()) {
                view_->Show(kSit[position], true);
            }
        }
    }
    if (!edition_.money()) {
        for (const std::string& kibitzer : session_->GetKibitzers()) {
            kibitzers_.Add(kibitzer);
        }
    }

    // All four turn indicators start hidden after a redraw.
    for (int position = 0; position < 4; ++position) {
        turn_indicators_.Hide(position, *paint_items_);
    }

    const int watched = table::WatchDirection(session_->GetKibitzMode());
    // A reconnecting player who watches a seat is told how reseating works. The robot wording is
    // used when the seat holds a robot, and always in money play. The session is then flagged so
    // the board counts as played.
    if (session_->IsReconnectPlayer() && watched >= 0) {
        Player* substitute = session_->GetPlayer(watched);
        const std::string text =
            (substitute != nullptr && substitute->IsRobot()) || edition_.money()
                ? "After the current hand is finished you will be automatically reseated with "
                  "your partner. If you want to continue playing with your partner immediately "
                  "please ask the tournament director to eject the robot from your seat."
                : "After the current hand is finished you will be automatically reseated with "
                  "your partner. If you want to continue playing with your partner immediately "
                  "please ask the substitute to vacate his seat.";
        if (dialogs_.notice != nullptr) {
            dialogs_.notice->ShowCentred(text);
        }
        session_->SetCountAsPlayedFlag();
    }
    table_shown_ = true;
    view_->SelectItem(kChatTargets, "Table");
    view_->Focus(kChatEdit);
    // Money-only tables get the time-used label and open the leave display at once.
    if (money_only) {
        paint_items_->AddText("Time used to play board:", kTimeUsed, kNormalWeight, kLineHeight);
        Money().ShowLeave4Money();
    }
    log_.Add(DebugNotice, "Tabula - Exit ShowTable: %s", user_name_.c_str());
}

void CTable::UpdateTableRoundCounter(int current_round, int rounds, int seconds, int round_kind) {
    const int own_round = session_ != nullptr ? session_->GetRoundID() : 0;
    // The old counter line is removed before the new one is added, so only one round counter is
    // painted.
    paint_items_->RemoveText("", kRoundCounter, kNormalWeight, kCounterHeight);
    paint_items_->AddText(table::RoundCounter(own_round, current_round, rounds, seconds),
                          kRoundCounter, kNormalWeight, kCounterHeight);
    if (!settings_.popups_disabled) {
        // minutes_left_ is updated only while pop-ups are enabled.
        table::MinutesLeft(round_kind, edition_.money(), seconds, minutes_left_);
    }
}

void CTable::ShowTeamInfo(int boards, std::string other_table) {
    // These are stored so that a later ShowTable builds the same title. Here the title line is
    // replaced at once.
    team_boards_ = boards;
    other_table_ = std::move(other_table);
    table::TitleFacts facts;
    facts.table_name = session_ != nullptr ? session_->GetTableName() : std::string();
    facts.other_table = other_table_;
    facts.boards = team_boards_;
    paint_items_->RemoveText("", kTitle, kNormalWeight, kLineHeight);
    paint_items_->AddText(table::TeamTitle(facts), kTitle, kNormalWeight, kLineHeight);
}

void CTable::ShowPictures(Direction direction) {
    // A direction with no screen position, a missing session or a missing player leaves the seat
    // as it is.
    if (session_ == nullptr || seat_map_.PositionOf(direction) < 0) {
        return;
    }
    Player* player = session_->GetPlayer(direction);
    if (player == nullptr) {
        return;
    }
    const int position = seat_map_.PositionOf(direction);
    // The user's own human seat in money play only gets stock pictures. The left control is shown,
    // top and right get kStockPicture, and the seat's picture control is not touched.
    if (edition_.money() && player->GetUserName() == user_name_ && !player->IsRobot()) {
        if (position == kLeft) {
            view_->Show(kLeftStockPicture, true);
        } else if (position == kTop) {
            view_->SetPicture(kTopStockPicture, kStockPicture);
        } else if (position == kRight) {
            view_->SetPicture(kRightStockPicture, kStockPicture);
        }
        return;
    }
    log_.Add(DebugStep, "Function ShowPictures: working on player %s",
             player->GetUserName().c_str());
    if (edition_.money() && player->IsRobot()) {
        view_->Show(position == kLeft  ? kLeftStockPicture
                    : position == kTop ? kTopStockPicture
                                       : kRightStockPicture,
                    false);
    }
    ISeatcardCtl* control = seats_[position].picture.get();
    if (player->GetPictureSize() > 0 && control != nullptr) {
        log_.Add(DebugStep, "Getting picture for %s", player->GetUserName().c_str());
        // The picture bytes are copied into a string of exactly GetPictureSize bytes, and the
        // control receives a pointer to that local string.
        const auto* bytes = reinterpret_cast<const char*>(player->GetPicture());
        std::string picture(bytes, bytes + player->GetPictureSize());
        view_->Show(seats_[position].picture_control, true);
        control->SetPicture(&picture);
    }
}

void CTable::SetConnectionSpeed(Direction direction, int speed) {
    const int position = seat_map_.PositionOf(direction);
    if (position < 0) {
        return;
    }
    Lamp lamp{};
    // A known speed stores its picture and sets the tooltip. An unknown speed stores the "getting
    // information" lamp only when that direction has no lamp yet, and leaves the tooltip alone.
    // For example, speed 3 stores 463 with "Fair Connection", while speed 2 changes nothing if a
    // lamp is already set.
    if (LampOf(speed, lamp)) {
        lamp_pictures_[At(direction)] = lamp.picture;
        SetControlTooltip(kLamp[position], lamp.tip);
    } else if (lamp_pictures_[At(direction)] == 0) {
        LampOf(0, lamp);
        lamp_pictures_[At(direction)] = lamp.picture;
    }
    // All four lamps are redrawn through the current seat map, so each stored lamp follows its
    // direction after any rotation.
    for (int seat = 0; seat < 4; ++seat) {
        view_->SetPicture(kLamp[seat_map_.PositionOf(seat)], lamp_pictures_[At(seat)]);
    }
}

void CTable::ShowIconPlayerOnTable() {
    // A 401 may have replaced the session's own record: the chat sends with the new one.
    if (chat_ != nullptr && session_ != nullptr) {
        chat_->SetPlayer(session_->SharedMyPlayer());
    }
    // Role icons are redrawn after the chat has been rebound.
    Players().ShowRoleIcons();
}
