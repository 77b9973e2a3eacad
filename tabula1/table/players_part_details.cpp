/*
 * Builds and runs the player-details dialog for a seat, a kibitzer, a join request or a player
 * picked in the room view, and keeps the room view's answer until a timer opens it. Each entry
 * point either turns its record into a PlayerC through FillPlayer or takes the session's Player,
 * then calls ShowPlayerDetails. ShowPlayerDetails builds the dialog model with DetailsOf, runs it
 * modally and writes back any changed friend or undesirable mark. Dialogs asked for from inside a
 * notice are posted through HandOver so they run after it. Every modal run is followed by a
 * TableGuard check, because the table may end while the dialog delivers messages. The room view
 * passes from OnViewLobby's request to ReplayInfoViewLobby, which keeps the reader and arms the
 * timer, then to OnLobbyViewTimer, which runs it; lobby_view_open_ and from_lobby_view_ are the
 * state these steps share.
 */
#include <memory>
#include <string>

#include "logging/logging.h"
#include "platform/bytes/checked_integer.h"
#include "platform/qtkit/hand_over.h"
#include "tabula1/dialogs/models/lobby_view_dialogs.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/players/player_c.h"
#include "tabula1/engine/records/player_for_req_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/gui_kibitzer.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/table_ending.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"
#include "wirelink/protocol/message_type.h"

// The player-details dialog over a seat, a kibitzer, a seat request or a player picked in the
// view of the room, which the View Lobby button asks for: the answer is kept and its dialog run
// from timer 60, outside the session's delivery of the message.

namespace table {

namespace {

// Timer 60 opens the kept view of the room this long after its answer.
constexpr int kLobbyViewDelay = 200;

// A player record for the details dialog from one of the records that carry a player's details.
template <typename Record>
void FillPlayer(PlayerC& player, const std::string& user_name, const Record& record) {
    // The record type needs only the fields read here. Ratings are narrowed to float, and an empty
    // picture skips SetPicture entirely.
    player.SetUserName(user_name);
    player.SetFullName(record.full_name);
    player.SetCountry(record.country);
    player.SetSelfDescription(record.self_description);
    player.SetPreferredSystem(record.preferred_system);
    player.SetIMPRating(static_cast<float>(record.imp_rating));
    player.SetMPRating(static_cast<float>(record.mp_rating));
    player.SetSelfDescLevel(record.self_desc_level);
    if (!record.picture.empty()) {
        player.SetPicture(record.picture.data(), static_cast<int>(record.picture.size()));
    }
}

}  // namespace

// Money editions and requests marked auto_accept get true at once. Otherwise a player is built
// from the request, a sound plays and the question is posted, so false here only means the answer
// will go out later through AnswerJoinRequest.
bool PlayersPart::AcceptNewPlayer(const std::string& name, Direction direction,
                                  const PlayerForReqSt& request) {
    table_.Log().Add(DebugStep, "Tabula - ShowAcceptPlayer %s", name.c_str());
    if (table_.Edition().money() || request.auto_accept) {
        return true;
    }
    // Shared ownership, because the posted lambda copies the pointer and outlives this call.
    auto player = std::make_shared<PlayerC>(table_.Log());
    FillPlayer(*player, name, request);
    table_.PlaySoundEvent("qlJoinRequested");
    // The question runs its dialog after the notice, never inside it; the answer goes to the
    // session that asked, while the table lasts.
    table_.HandOver().Post([this, guard = table_.Guard(), player, direction] {
        const TableEnding& ending = leaving_.ending();
        // Checked before the dialog, since the posted step may run after the session changed or
        // the table ended.
        if (!guard.SameSession() || ending.ended()) {
            return;
        }
        const bool accepted = ShowPlayerDetails(player.get(), false, true, direction);
        // Checked again after the modal run, because the dialog's loop may deliver a leave or a
        // new session; the answer is then dropped rather than sent to another session.
        if (guard.SameSession() && !ending.ended()) {
            table_.Session()->AnswerJoinRequest(player->GetUserName(), direction, accepted);
        }
    });
    return false;
}

// is_me compares user names with the table's user, director comes from the room flags rather than
// from the player, and from_lobby_view_ carries the flag that ShowPlayerDetailsViewLobby sets
// around its call.
dialogs::PlayerDetails PlayersPart::DetailsOf(const Player& player, bool accept_mode,
                                              Direction direction) const {
    const engine::Edition& edition = table_.Edition();
    dialogs::PlayerDetails details;
    details.edition = edition;
    details.accept_mode = accept_mode;
    details.direction = direction;
    details.level = player.GetSelfDescLevel();
    details.self_description = player.GetSelfDescription();
    details.preferred_system = player.GetPreferredSystem();
    details.mp_rating = player.GetMPRating();
    details.imp_rating = player.GetIMPRating();
    details.elo_rating = bytes::CheckedInteger<int>(player.GetMPRating());
    details.country = player.GetCountry();
    // In a money bridge room a robot shows only the user name "Robot" and no full name; everyone
    // else shows both names.
    if (edition.bridge() && edition.money() && player.IsRobot()) {
        details.user_name = "Robot";
    } else {
        details.full_name = player.GetFullName();
        details.user_name = player.GetUserName();
    }
    details.is_me = player.GetUserName() == table_.UserName();
    details.top_player = player.IsTopPlayer();
    details.robot = player.IsRobot();
    details.teacher = player.IsTeacher();
    details.helper = player.IsHelper();
    details.staff = player.IsQLWorker();
    details.newcomer = player.IsNewComer();
    details.director = (table_.RoomFlags() & kDirectorRoom) != 0;
    details.from_lobby_view = from_lobby_view_;
    // The picture is copied only when its size is positive, so a player without one gives an empty
    // vector.
    if (player.GetPictureSize() > 0) {
        details.picture.assign(player.GetPicture(), player.GetPicture() + player.GetPictureSize());
    }
    return details;
}

// Returns the dialog's accept answer only in accept mode. Every other path returns false: a null
// player, a missing dialog or session, an exiting or ended table, a failed guard, and the ordinary
// view or mark run.
bool PlayersPart::ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                                    Direction direction) {
    dialogs::PlayerDetailsDialogs* dialog = table_.Dialogs().player_details;
    TableC* session = table_.Session();
    if (player == nullptr || dialog == nullptr || session == nullptr) {
        return false;
    }
    dialogs::PlayerDetails details = DetailsOf(*player, accept_mode, direction);
    const std::string name = player->GetUserName();
    using Mark = dialogs::PlayerDetailsAnswer::Mark;
    Mark before = Mark::kNeutral;
    // The current mark is read only when marks may change; a view-only run opens neutral and
    // writes nothing back. Friend wins over undesirable when both are set.
    if (!view_only) {
        if (Player* me = session->GetMyPlayer()) {
            before = me->IsFriend(name)        ? Mark::kFriend
                     : me->IsUndesirable(name) ? Mark::kUndesirable
                                               : Mark::kNeutral;
        }
        details.is_friend = before == Mark::kFriend;
        details.undesirable = before == Mark::kUndesirable;
    }
    TableEnding& ending = leaving_.ending();
    {
        // The exiting flag is read, never cleared: leaving goes on.
        const TableEnding::Hold hold = ending.Lock();
        // The lock is held only for this check and is released at the end of the block, before the
        // modal run, so leaving is not held up while the dialog is open.
        if (ending.exiting() || ending.ended()) {
            return false;
        }
    }
    const TableGuard guard = table_.Guard();
    const dialogs::PlayerDetailsAnswer answer = dialog->Run(details);
    // Nothing of table_, not even its view, is touched again until this passes.
    if (!guard.Alive()) {
        return false;
    }
    table_.View().Focus(kChatEdit);
    // The dialog's loop delivers notices: the table may have ended meanwhile.
    if (!guard.SameSession() || ending.ended()) {
        return false;
    }
    // Accept mode never changes marks or icons; the caller sends the answer.
    if (accept_mode) {
        return answer.accepted;
    }
    // Only a changed mark is sent, so choosing Friend for someone who is already a friend makes no
    // request. A return to neutral is sent as SetNeutral.
    if (!view_only && answer.mark != before) {
        if (answer.mark == Mark::kFriend) {
            session->AddFriend(name);
        } else if (answer.mark == Mark::kUndesirable) {
            session->AddUndesirable(name);
        } else {
            session->SetNeutral(name);
        }
    }
    // A real seat gets its role icon redrawn, since a new mark changes it; kNoSeat and -1 skip
    // this.
    if (engine::IsDirection(direction)) {
        ShowSeatRoleIcon(static_cast<Direction>(direction));
    }
    return false;
}

// The kibitzer's record is copied into a local PlayerC that lives only through the modal run.
// kNoSeat means no seat icon is redrawn.
void PlayersPart::ShowKibitzerDetails(SelectedKibitzerSt* details) {
    if (details == nullptr) {
        return;
    }
    PlayerC player(table_.Log());
    FillPlayer(player, details->user_name, *details);
    ShowPlayerDetails(&player, false, false, engine::kNoSeat);
}

void PlayersPart::OnClickPicture(int position) {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    // The screen position is mapped to a seat through the seat map; an empty seat does nothing.
    const Direction direction = table_.seat_map().DirectionAt(position);
    Player* player = session->GetPlayer(direction);
    if (player == nullptr) {
        return;
    }
    // Other positions open with marks editable. The bottom position runs under a wait cursor and
    // opens view-only when it shows the user's own record, so the user cannot mark himself.
    if (position != kBottom) {
        ShowPlayerDetails(player, false, false, direction);
        return;
    }
    table_.View().SetWaitCursor(true);
    ShowPlayerDetails(player, player->GetUserName() == table_.UserName(), false, direction);
    table_.View().SetWaitCursor(false);
}

void PlayersPart::OnKibitzerChosen() {
    const std::string name = table_.kibitzers().GetSelected();
    // An empty selection or a missing session sends nothing; focus returns to the chat edit either
    // way.
    if (!name.empty() && table_.Session() != nullptr) {
        table_.Session()->GetKibitzerDetails(name);
    }
    table_.View().Focus(kChatEdit);
}

void PlayersPart::OnViewLobby() {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    const Player* me = session->GetMyPlayer();
    // Without an own player record the table's user name is used for the request.
    session->GetFullInfoLobby(me != nullptr ? me->GetUserName() : table_.UserName());
}

void PlayersPart::ReplayInfoViewLobby(std::span<const uint8_t> message) {
    auto lobby = std::make_unique<LobbyInfoReader>(message);
    // A message the reader rejects is logged with its size and reason, and leaves any kept view
    // and the timer as they were.
    if (!lobby->ok()) {
        engine::records::LogRefused(
            table_.Log(), {"ReplayInfoViewLobby", FuncTableC_AcceptFullInfoLobby, message.size()},
            lobby->problem());
        return;
    }
    // A later answer before the timer fires replaces the kept one.
    lobby_view_ = std::move(lobby);
    // The dialog is not run inside the session's delivery but kLobbyViewDelay later, from
    // OnLobbyViewTimer.
    table_.View().SetTimer(kLobbyViewTimer, kLobbyViewDelay);
}

void PlayersPart::OnLobbyViewTimer() {
    // Killed first, so one arming gives one run.
    table_.View().KillTimer(kLobbyViewTimer);
    if (!lobby_view_) {
        return;
    }
    dialogs::LobbyViewDialogs* dialog = table_.Dialogs().lobby_view;
    if (dialog == nullptr) {
        // Without a dialog the kept view is dropped so it is not tried again.
        lobby_view_.reset();
        return;
    }
    if (lobby_view_open_) {
        // The newer view replaces the open one, which closes first.
        dialog->Close();
        // The kept view stays in lobby_view_. A later tick runs it once the open dialog's Run has
        // returned and cleared lobby_view_open_.
        table_.View().SetTimer(kLobbyViewTimer, kLobbyViewDelay);
        return;
    }
    dialogs::LobbyViewRequest request;
    // Ownership of the reader moves into the request, which leaves lobby_view_ empty for the next
    // answer.
    request.lobby = std::move(lobby_view_);
    request.me = table_.Session() != nullptr ? table_.Session()->GetMyPlayer() : nullptr;
    request.user_name = table_.UserName();
    request.edition = table_.Edition();
    const TableGuard guard = table_.Guard();
    // The pick callback carries its own guard, so a pick made after the table is gone sends
    // nothing.
    request.pick = [this, guard](const std::string& name) {
        if (guard.Alive()) {
            GetPlayerInformation(name);
        }
    };
    // Set before the modal run, so ShowPlayerDetailsViewLobby accepts answers and a newer view
    // closes this one.
    lobby_view_open_ = true;
    dialog->Run(table_.Log(), std::move(request));
    // The modal run delivers messages: the table or its window may have ended meanwhile.
    if (!guard.Alive()) {
        return;
    }
    // Cleared only when the table survived the run, since this member belongs to it.
    lobby_view_open_ = false;
    if (guard.SameWindow()) {
        table_.View().Focus(kChatEdit);
    }
}

void PlayersPart::GetPlayerInformation(const std::string& user_name) {
    table_.View().SetWaitCursor(true);
    if (TableC* session = table_.Session()) {
        session->GetPlayerInformation(user_name);
    }
    table_.View().SetWaitCursor(false);
}

void PlayersPart::ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) {
    // Details arriving while no view is open are logged and dropped.
    if (details == nullptr || !lobby_view_open_) {
        table_.Log().Add(DebugNotice, "ShowPlayerDetailsViewLobby - no lobby view open, dropped");
        return;
    }
    auto player = std::make_shared<PlayerC>(table_.Log());
    FillPlayer(*player, details->user_name, *details);
    // The dialog runs after the notice, never inside it, and only while the view is still open.
    const TableGuard guard = table_.Guard();
    // request_value becomes the dialog's direction, so a seat value there also gets its role icon
    // redrawn afterwards.
    const auto direction = static_cast<Direction>(details->request_value);
    table_.HandOver().Post([this, guard, player, direction] {
        // Both checks are repeated when the posted step runs, because the view may have closed in
        // between.
        if (!guard.Alive() || !lobby_view_open_) {
            return;
        }
        // DetailsOf sees the flag during this one run. It is reset afterwards only if the table is
        // still alive.
        from_lobby_view_ = true;
        ShowPlayerDetails(player.get(), false, false, direction);
        if (guard.Alive()) {
            from_lobby_view_ = false;
        }
    });
}

}  // namespace table
