#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes/checked_integer.h"
#include "sundrykit/site_pages.h"
#include "tabula1/engine/players/player_c.h"
#include "tabula1/engine/records/player_for_req_st.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

using namespace table_ids;

// Players and kibitzers coming to and leaving the user's table, the user switching between
// playing and watching, and the player-details dialog over a seat, a kibitzer or a seat request.

namespace {

constexpr int kSeatNameHeight = 14;
constexpr unsigned int kSystemLine = 0x80;
// The Sit buttons by direction, North to West.
constexpr int kSitByDirection[4] = {339, 337, 336, 338};

constexpr const char* kEjectedText = "You were ejected from the table !";

}  // namespace

void CTable::PostSystemLine(const std::string& text) {
    OnChat("", "", kSystemLine, text);
}

void CTable::AddPlayerToMyTable(std::string name, Direction direction) {
    log_.Add(DebugStep, "Tabula - PlayerEnteredToMyTable %s Direction: %d", name.c_str(),
             static_cast<int>(direction));
    const int position = seat_map_.PositionOf(direction);
    if (session_ == nullptr || session_->GetMyPlayer() == nullptr || position < 0) {
        return;
    }
    if (teacher_mode_ && vacant_seats_ > 0) {
        --vacant_seats_;
    }
    if (!edition_.money() && !table_rules::IsRobotName(name) &&
        !view_->HasItem(kChatTargets, name)) {
        view_->AddItem(kChatTargets, name);
    }
    const SeatRecord& seat = seats_[position];
    Player* player = session_->GetPlayer(direction);
    const bool robot = player != nullptr && player->IsRobot();
    std::string shown = name;
    std::string column = name;
    if (edition_.money()) {
        shown = seat_names_[static_cast<size_t>(direction)];
        column = robot ? "Robot" : shown;
    }
    paint_items_->RemoveText("", seat.name_label, kNormalWeight, kSeatNameHeight);
    paint_items_->AddText(shown, seat.name_label, kNormalWeight, kSeatNameHeight);
    if (history_ != nullptr) {
        history_->put_UserName(static_cast<int16_t>(direction), column);
    }
    ShowSeatRoleIcon(direction);
    view_->Show(kSit[position], false);
}

bool CTable::AcceptNewPlayer(std::string name, Direction direction, const PlayerForReqSt& request) {
    log_.Add(DebugNotice, "Tabula - ShowAcceptPlayer %s", name.c_str());
    if (edition_.money() || request.auto_accept) {
        return true;
    }
    auto player = std::make_shared<PlayerC>(log_);
    player->SetUserName(name);
    player->SetFullName(request.full_name);
    player->SetCountry(request.country);
    player->SetSelfDescription(request.self_description);
    player->SetPreferredSystem(request.preferred_system);
    player->SetIMPRating(static_cast<float>(request.imp_rating));
    player->SetMPRating(static_cast<float>(request.mp_rating));
    player->SetSelfDescLevel(request.self_desc_level);
    if (!request.picture.empty()) {
        player->SetPicture(request.picture.data(), static_cast<int>(request.picture.size()));
    }
    PlaySoundEvent("qlJoinRequested");
    // The question runs its dialog after the notice, never inside it; the answer goes to the
    // session that asked, while the table lasts.
    hand_over_->Post([this, guard = Guard(), player, direction] {
        if (!guard.SameSession() || ending_.ended()) {
            return;
        }
        const bool accepted = ShowPlayerDetails(player.get(), false, true, direction);
        if (guard.SameSession() && !ending_.ended()) {
            session_->AnswerJoinRequest(player->GetUserName(), direction, accepted);
        }
    });
    return false;
}

void CTable::StartSit() {
    PostSystemLine(edition_.teaching() ? "Seating in progress. Please wait..."
                                       : "Seating approved. Please wait...");
    view_->Enable(kLeave, false);
}

void CTable::PlayerLeftTable(std::string table_name, Direction direction, LeaveReason reason) {
    const int left = static_cast<int>(direction);
    log_.Add(DebugStep, "Tabula - PlayerLeftTable  Direction: %d", left);
    const int position = seat_map_.PositionOf(left);
    if (position < 0) {
        log_.Add(DebugError, "Tabula - PlayerLeftTable: no seat %d", left);
        return;
    }
    const KibitzMode mode = OwnKibitzMode();
    Player* leaving = session_ != nullptr ? session_->GetPlayer(left) : nullptr;
    const std::string leaving_name = leaving != nullptr ? leaving->GetUserName() : "";
    const bool leaving_robot = leaving != nullptr && leaving->IsRobot();
    const bool me_leaving = !leaving_name.empty() && leaving_name == user_name_;
    const int own = session_ != nullptr ? static_cast<int>(session_->GetMyDirection()) : -1;
    const bool my_table = session_ != nullptr && table_name == session_->GetTableName();
    const bool own_seat = my_table && mode == KibitzSeated && left == own;
    const bool money_end =
        own_seat && reason >= LeftMoneySessionFirst && reason <= LeftMoneySessionLast;
    const bool seat_gone =
        own_seat && !money_end && (!ending_.mode_switch_pending() || reason == LeftEjected);

    if (my_table) {
        TeacherControlOnLeaving(leaving);
    }

    const TableEnding::Hold hold = ending_.Lock();
    if (seat_gone) {
        // Ends the table before any box: what arrives inside the box finds it ending.
        ending_.Begin();
        session_->BlockRx();
        DropChat();
    }

    const SeatRecord& seat = seats_[position];
    view_->Show(seat.picture_control, false);
    if (seat.picture != nullptr) {
        seat.picture->PlayerLeft();
    }
    view_->Show(seat.role_icon, false);
    if (history_ != nullptr) {
        history_->put_UserName(static_cast<int16_t>(left), "");
    }
    view_->RemoveItem(kChatTargets, leaving_name);
    paint_items_->RemoveText("", seat.name_label, kNormalWeight, kSeatNameHeight);

    if (me_leaving) {
        if (reason == LeftEjected && (!edition_.money() || IsTournament())) {
            view_->MessageBox(kEjectedText, Caption(), TableView::Buttons::Ok);
        }
        if (session_ != nullptr) {
            for (int seat_direction = North; seat_direction <= West; ++seat_direction) {
                if (Player* seated = session_->GetPlayer(seat_direction)) {
                    view_->RemoveItem(kChatTargets, seated->GetUserName());
                }
            }
            for (const std::string& kibitzer : session_->GetKibitzers()) {
                view_->RemoveItem(kChatTargets, kibitzer);
            }
        }
    }

    int dummy = -1;
    if (session_ != nullptr && session_->GetGame() != nullptr &&
        session_->GetGame()->GetBidCollection().IsComplete()) {
        dummy = session_->GetGame()->GetDummy();
    }
    if (seat_offer_ && table_shown_ && leave_rules::OffersSeat(mode, left, dummy)) {
        log_.Add(DebugStep, "Tabula - I'm a kibitzer that can sit");
        if (!IsTournament()) {
            view_->Show(kSit[position], true);
        }
    }

    if (money_end) {
        const std::string path = leave_rules::ExitPagePath(edition_.spades(), reason);
        OpenExitPage(path);
        LeaveAndExit();
    } else if (seat_gone) {
        log_.Add(DebugStep,
                 "Tabula - PlayerLeftTable - I am leaving my table - calling Fire_OnLeaveTable. "
                 "Direction: %d",
                 left);
        view_->KillTimer(kLeaveFallbackTimer);
        CloseDetailsDialog();
        view_->KillTimer(kMainWorkTimer);
        ForgetSession("Tabula - terminate");
        CloseOwnPlace("PlayerLeftTable");
    } else if (my_table && !me_leaving) {
        log_.Add(DebugStep, "Tabula - not me...");
        leave_rules::LeaveFacts facts;
        facts.money = edition_.money();
        facts.tournament = IsTournament();
        facts.robot = leaving_robot;
        facts.name = leaving_name;
        facts.seat_name = seat_names_[static_cast<size_t>(left)];
        facts.reason = static_cast<int>(reason);
        PostSystemLine(leave_rules::LeaveNotice(facts));
        const bool bridge = edition_.bridge();
        if (bridge && (reason == LeftTable || reason == LeftDisconnected) && dummy >= 0 &&
            left == table_rules::PartnerOf(dummy) && mode == KibitzSeated && own == dummy &&
            !all_hands_seen_) {
            const int delay = leave_rules::DeclarerGoneDelay(edition_.money(), IsTournament());
            if (delay > 0) {
                view_->SetTimer(leave_rules::kDeclarerGoneTimer, delay);
            }
        }
        if (session_->IsReconnectPlayer() && left == session_->GetReconnectDirection()) {
            log_.Add(DebugStep, "Tabula - Reconnect player - change mode from kibitzer to player ");
            ChangeKibitzMode(KibitzSeated, false, direction, false);
            view_->Show(kSitByDirection[left], false);
            ClearSeats();
            ShowCallBox(false);
            view_->Invalidate(0, 0, INT_MAX, INT_MAX);
        }
    }
    ending_.SetModeSwitchPending(false);

    if (session_ != nullptr && !leaving_robot) {
        Player* opposite = session_->GetPlayer(table_rules::PartnerOf(left));
        if (leave_rules::BlocksChat(mode, own, left, opposite == nullptr || opposite->IsRobot())) {
            PostSystemLine("Chat to the table is now blocked because you have no opponents.");
        }
    }
    log_.Add(DebugStep, "Tabula - End of PlayerLeftTable  Direction: %d", left);
}

void CTable::CloseOwnPlace(const char* operation) {
    ShowCallBox(false);
    WithResults(operation, [this] { results_.SetReplayOff(); });
    const bool director = (room_flags_ & kDirectorRoom) != 0;
    if (IsTournament() && !director) {
        view_->Enable(kLeave, false);
    }
    view_->Enable(kChatEdit, false);
    view_->Enable(kSendChat, false);
    if (ending_.leave_requested() || !IsTournament() || director) {
        RaiseLeaveTable();
    }
}

void CTable::OpenExitPage(const std::string& path) {
    if (path.empty()) {
        return;
    }
    const std::string address = sundrykit::PageAddress(
        edition_.spades() ? sundrykit::Site::Spades : sundrykit::Site::Prizes, path,
        {{"pname", user_name_}});
    OpenInBrowser(address);
}

void CTable::AddKibitzerToMyTable(std::string name, KibitzMode /*mode*/, bool director,
                                  bool teacher) {
    if (edition_.money() && !director) {
        return;
    }
    if (name != user_name_) {
        kibitzers_.Add(name);
    }
    if (director) {
        director_name_ = name;
    }
    if (!edition_.vugraph()) {
        PostSystemLine(leave_rules::KibitzerEnteredNotice(name, director, teacher));
    }
    if (!edition_.money() && !table_rules::IsRobotName(name) &&
        !view_->HasItem(kChatTargets, name)) {
        view_->AddItem(kChatTargets, name);
    }
}

void CTable::KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher, bool ejected) {
    kibitzers_.Remove(name);
    view_->RemoveItem(kChatTargets, name);
    if (!gone) {
        return;
    }
    if (name == user_name_) {
        log_.Add(DebugStep, "Tabula - KibitzerLeftTable - my player %s", user_name_.c_str());
        const TableEnding::Hold hold = ending_.Lock();
        EndOwnSession();
        if (exit) {
            Fire(tabula1_events::kOnRequestToExit);
            return;
        }
        if (ejected) {
            view_->MessageBox(kEjectedText, Caption(), TableView::Buttons::Ok);
        }
        CloseOwnPlace("KibitzerLeftTable");
        return;
    }
    log_.Add(DebugStep, "Tabula - KibitzerLeftTable - not my player %s", user_name_.c_str());
    const std::string notice =
        leave_rules::KibitzerLeftNotice(name, director_name_, teacher, edition_.money(), ejected);
    if (!director_name_.empty() && name == director_name_) {
        director_name_.clear();
    }
    if (!edition_.vugraph()) {
        PostSystemLine(notice);
    }
}

void CTable::ChangeKibitzMode(KibitzMode mode, bool flag, Direction direction, bool ask_approval) {
    log_.Add(DebugNotice, "ChangeKibitzMode - mode %d", static_cast<int>(mode));
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    if (me == nullptr) {
        log_.Add(DebugError, "ChangeKibitzMode - no own record");
        return;
    }
    const KibitzMode current = me->GetKibitzMode();
    if (current == KibitzSeated && mode != KibitzSeated) {
        log_.Add(DebugNotice, "ChangeKibitzMode - become kibitzer %d", static_cast<int>(mode));
        ending_.SetModeSwitchPending(true);
        ClearSeats();
        ShowCallBox(false);
        view_->Show(kSideTab, false);
        view_->Invalidate(0, 0, INT_MAX, INT_MAX);
        session_->LeaveTableReq(false);
        session_->JoinAsKibitzerReq(mode, flag, false, false);
        return;
    }
    if (current != KibitzSeated && mode == KibitzSeated) {
        log_.Add(DebugNotice, "ChangeKibitzMode - kibitzer become player %d",
                 static_cast<int>(mode));
        ending_.SetModeSwitchPending(true);
        session_->LeaveKibitzingReq(true, direction, false);
        unsigned long joined = 0;
        if (ask_approval) {
            log_.Add(DebugNotice, "ChangeKibitzMode - waiting for approval");
            PostSystemLine("Waiting for seating approval");
            joined = session_->JoinAsPlayerReq(direction, user_name_);
            if (joined == 0) {
                Fire(tabula1_events::kOnRequestToJoinTable,
                     {com::Variant(session_->GetTableName()),
                      com::Variant(static_cast<int16_t>(direction)),
                      com::Variant(static_cast<int16_t>(mode)), com::Variant(int16_t{0}),
                      com::Variant(static_cast<int16_t>(edition_.rubber() ? 1 : 0))});
            }
        } else {
            log_.Add(DebugNotice, "ChangeKibitzMode - do not waiting for approval, just Sit");
            session_->Sit(user_name_, direction);
        }
        // The event's handler may have ended the table.
        if (session_ == nullptr || session_->GetMyPlayer() == nullptr) {
            return;
        }
        session_->GetMyPlayer()->SetKibitzMode(mode);
        if (joined != 0) {
            log_.Add(DebugError, "ChangeKibitzMode - failed to join - leave table");
            ShowCallBox(false);
            RaiseLeaveTable();
        }
        return;
    }
    session_->ChangeKibitzModeReq(mode, flag);
    me->SetKibitzMode(mode);
    session_->SetKibitzMode(mode);
    SetHandCards();
    GameC* game = session_->GetGame();
    const int dummy = game != nullptr ? game->GetDummy() : -1;
    const int before = table_rules::WatchDirection(current);
    const int after = table_rules::WatchDirection(mode);
    const bool declarer_and_dummy = engine::IsDirection(dummy) && before >= 0 && after >= 0 &&
                                    ((before == dummy && after == table_rules::PartnerOf(dummy)) ||
                                     (before == table_rules::PartnerOf(dummy) && after == dummy));
    if (!declarer_and_dummy) {
        HideSitButtons();
        seat_offer_ = false;
    }
}

PlayerDetails CTable::DetailsOf(const Player& player, bool accept_mode, int direction) const {
    PlayerDetails details;
    details.spades = !edition_.bridge();
    details.accept_mode = accept_mode;
    details.direction = direction;
    details.level = player.GetSelfDescLevel();
    details.self_description = player.GetSelfDescription();
    details.preferred_system = player.GetPreferredSystem();
    details.mp_rating = player.GetMPRating();
    details.imp_rating = player.GetIMPRating();
    details.elo_rating = bytes::CheckedInteger<int>(player.GetMPRating());
    details.country = player.GetCountry();
    if (edition_.money() && player.IsRobot()) {
        details.user_name = "Robot";
    } else {
        details.full_name = player.GetFullName();
        details.user_name = player.GetUserName();
    }
    details.is_me = player.GetUserName() == user_name_;
    details.top_player = player.IsTopPlayer();
    details.robot = player.IsRobot();
    details.teacher = player.IsTeacher();
    details.helper = player.IsHelper();
    details.staff = player.IsQLWorker();
    details.newcomer = player.IsNewComer();
    details.director = (room_flags_ & kDirectorRoom) != 0;
    details.from_lobby_view = from_lobby_view_;
    if (player.GetPictureSize() > 0) {
        details.picture.assign(player.GetPicture(), player.GetPicture() + player.GetPictureSize());
    }
    return details;
}

bool CTable::ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                               int direction) {
    if (player == nullptr || dialogs_.player_details == nullptr || session_ == nullptr) {
        return false;
    }
    PlayerDetails details = DetailsOf(*player, accept_mode, direction);
    const std::string name = player->GetUserName();
    using Mark = PlayerDetailsAnswer::Mark;
    Mark before = Mark::kNeutral;
    if (!view_only) {
        if (Player* me = session_->GetMyPlayer()) {
            before = me->IsFriend(name)        ? Mark::kFriend
                     : me->IsUndesirable(name) ? Mark::kUndesirable
                                               : Mark::kNeutral;
        }
        details.is_friend = before == Mark::kFriend;
        details.undesirable = before == Mark::kUndesirable;
    }
    {
        // The exiting flag is read, never cleared: leaving goes on.
        const TableEnding::Hold hold = ending_.Lock();
        if (ending_.exiting() || ending_.ended()) {
            return false;
        }
    }
    const TableGuard guard = Guard();
    const PlayerDetailsAnswer answer = dialogs_.player_details->Run(details);
    if (!guard.Alive()) {
        return false;
    }
    view_->Focus(kChatEdit);
    // The dialog's loop delivers notices: the table may have ended meanwhile.
    if (!guard.SameSession() || ending_.ended()) {
        return false;
    }
    if (accept_mode) {
        return answer.accepted;
    }
    if (!view_only && answer.mark != before) {
        if (answer.mark == Mark::kFriend) {
            session_->AddFriend(name);
        } else if (answer.mark == Mark::kUndesirable) {
            session_->AddUndesirable(name);
        } else {
            session_->SetNeutral(name);
        }
    }
    if (engine::IsDirection(direction)) {
        ShowSeatRoleIcon(static_cast<Direction>(direction));
    }
    return false;
}

void CTable::ShowKibitzerDetails(SelectedKibitzerSt* details) {
    if (details == nullptr) {
        return;
    }
    PlayerC player(log_);
    player.SetUserName(details->user_name);
    player.SetFullName(details->full_name);
    player.SetCountry(details->country);
    player.SetSelfDescription(details->self_description);
    player.SetPreferredSystem(details->preferred_system);
    player.SetIMPRating(static_cast<float>(details->imp_rating));
    player.SetMPRating(static_cast<float>(details->mp_rating));
    player.SetSelfDescLevel(details->self_desc_level);
    if (!details->picture.empty()) {
        player.SetPicture(details->picture.data(), static_cast<int>(details->picture.size()));
    }
    ShowPlayerDetails(&player, false, false, -1);
}

void CTable::OnClickPicture(int position) {
    if (session_ == nullptr) {
        return;
    }
    const int direction = seat_map_.DirectionAt(position);
    Player* player = session_->GetPlayer(direction);
    if (player == nullptr) {
        return;
    }
    if (position != kBottom) {
        ShowPlayerDetails(player, false, false, direction);
        return;
    }
    view_->SetWaitCursor(true);
    ShowPlayerDetails(player, player->GetUserName() == user_name_, false, direction);
    view_->SetWaitCursor(false);
}

void CTable::OnClickPictureBottom(int32_t, int32_t) {
    OnClickPicture(kBottom);
}

void CTable::OnClickPictureLeft(int32_t, int32_t) {
    OnClickPicture(kLeft);
}

void CTable::OnClickPictureRight(int32_t, int32_t) {
    OnClickPicture(kRight);
}

void CTable::OnClickPictureTop(int32_t, int32_t) {
    OnClickPicture(kTop);
}
