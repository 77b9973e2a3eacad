#include <memory>
#include <string>

#include "tabula1/engine/players/player_c.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

// The view of the room from the table: the View Lobby button asks for it, the answer is kept
// and its dialog run from timer 60, outside the session's delivery of the message. Details of a
// player picked there are shown over that dialog while it is open.

void CTable::OnViewLobby() {
    if (session_ == nullptr) {
        return;
    }
    const Player* me = session_->GetMyPlayer();
    session_->GetFullInfoLobby(me != nullptr ? me->GetUserName() : user_name_);
}

void CTable::ReplayInfoViewLobby(std::span<const uint8_t> message) {
    auto lobby = std::make_unique<LobbyInfoReader>(message);
    if (!lobby->ok()) {
        return;
    }
    // A later answer before the timer fires replaces the kept one.
    lobby_view_ = std::move(lobby);
    view_->SetTimer(table_ids::kLobbyViewTimer, 200);
}

void CTable::OnLobbyViewTimer() {
    view_->KillTimer(table_ids::kLobbyViewTimer);
    if (!lobby_view_) {
        return;
    }
    std::unique_ptr<LobbyInfoReader> lobby = std::move(lobby_view_);
    if (dialogs_.lobby_view == nullptr) {
        return;
    }
    if (lobby_view_open_) {
        log_.Add(DebugNotice, "OnTimer - the lobby view is open, a later view is dropped");
        return;
    }
    LobbyViewRequest request;
    request.lobby = std::move(lobby);
    request.me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    request.user_name = user_name_;
    request.spades = edition_.spades();
    const TableGuard guard = Guard();
    request.pick = [this, guard](const std::string& name) {
        if (guard.Alive()) {
            GetPlayerInformation(name);
        }
    };
    lobby_view_open_ = true;
    dialogs_.lobby_view->Run(log_, std::move(request));
    // The modal run delivers messages: the table or its window may have ended meanwhile.
    if (!guard.Alive()) {
        return;
    }
    lobby_view_open_ = false;
    if (guard.SameWindow()) {
        view_->Focus(table_ids::kChatEdit);
    }
}

void CTable::GetPlayerInformation(const std::string& user_name) {
    view_->SetWaitCursor(true);
    if (session_ != nullptr) {
        session_->GetPlayerInformation(user_name);
    }
    view_->SetWaitCursor(false);
}

void CTable::ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) {
    if (details == nullptr || !lobby_view_open_) {
        log_.Add(DebugNotice, "ShowPlayerDetailsViewLobby - no lobby view open, dropped");
        return;
    }
    auto player = std::make_shared<PlayerC>(log_);
    player->SetUserName(details->user_name);
    player->SetFullName(details->full_name);
    player->SetCountry(details->country);
    player->SetSelfDescription(details->self_description);
    player->SetPreferredSystem(details->preferred_system);
    player->SetIMPRating(static_cast<float>(details->imp_rating));
    player->SetMPRating(static_cast<float>(details->mp_rating));
    player->SetSelfDescLevel(details->self_desc_level);
    if (!details->picture.empty()) {
        player->SetPicture(details->picture.data(), static_cast<int>(details->picture.size()));
    }
    // The dialog runs after the notice, never inside it, and only while the view is still open.
    const TableGuard guard = Guard();
    const int direction = details->request_value;
    hand_over_->Post([this, guard, player, direction] {
        if (!guard.Alive() || !lobby_view_open_) {
            return;
        }
        from_lobby_view_ = true;
        ShowPlayerDetails(player.get(), false, false, direction);
        if (guard.Alive()) {
            from_lobby_view_ = false;
        }
    });
}
