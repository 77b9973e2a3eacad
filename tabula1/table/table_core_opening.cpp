#include <string>
#include <utility>

#include "platform/com/com_error.h"
#include "tabula1/dialogs/models/rubber_score_sheet.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/tournament_table_c.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_core.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/video_part.h"

// Opening a table: the room and edition, then a new table or joining one.

namespace table {

void TableCore::Init(std::string room_name, int16_t tournament_room, std::string user_name,
                     std::string server_address, int16_t player_mode, int16_t spades,
                     int16_t vugraph, int16_t hearts, int16_t rubber) {
    room_flags_ = static_cast<uint16_t>(tournament_room);
    edition_ = EditionOfInit(room_flags_, spades, vugraph, hearts, rubber);
    if (edition_.rubber() && !edition_.spades() && dialogs_.rubber_score_sheet != nullptr) {
        dialogs_.rubber_score_sheet->Reset();
        dialogs_.rubber_score_sheet->Init(
            [this](int32_t board_id, int32_t game_id) {
                parts_->results.OnReplay(board_id, game_id);
            },
            edition_.money());
    }
    // Spades and hearts have no convention card and start with no cards to pass.
    if (edition_.hearts() || edition_.spades()) {
        view_->Show(kCc, false);
        if (IHand* bottom = seats_[kBottom].hand.get()) {
            // With 1 the hand plays one card at a time, as spades does throughout; a hearts
            // deal sets the hand for its passing and its play at every start.
            bottom->SetHeartsStatusPassing(edition_.spades() ? 1 : 0, 0, 0, 0);
        }
        parts_->hearts.ResetSelection();
    }
    parts_->results.SelectSidePage("Bids");
    seats_.SetEdition(edition_.game());
    try {
        if (edition_.spades()) {
            auctrail_.SetSpades();
        } else if (edition_.hearts()) {
            auctrail_.SetHearts();
        }
        auctrail_.SetMoneyPlay(edition_.money());
    } catch (const com::ComError&) {
        log_.Add(DebugError, "Tabula - Init: the bidding history refused its edition");
    }

    player_mode_ = player_mode;
    view_->SetWaitCursor(true);
    parts_->leaving.ending().Reset();
    parts_->players.SetSeatOffer(true);
    parts_->opening.Reset();
    view_->Enable(kLeave, false);
    view_->ClearItems(kChatList);
    // Nothing of the last table stays: its names as chat targets, a private target, its bans on
    // kibitzers and their chat, its director, its convention card on the screen, its money
    // countdown, panel and exit, its clock's pauses, a replay or room view it asked for, its
    // declarer's question, what its deal left for the timer, the teacher's skipped echo, a video
    // link to its partner.
    parts_->chat.ForgetTable();
    parts_->options.ForgetTable();
    parts_->convention.HideConventionCardDlg();
    parts_->money.ForgetTable();
    parts_->round.ForgetTable();
    parts_->results.ForgetReplay();
    parts_->players.ForgetTable();
    parts_->deal.ForgetDeal();
    parts_->play.ForgetTable();
    parts_->hearts.ForgetAutomaticPass();
    parts_->spades.ForgetFinalSheet();
    parts_->video.VideoStopped();
    kibitzers_.Clear();
    parts_->teaching.Reset();

    user_name_ = std::move(user_name);
    server_address_ = std::move(server_address);
    room_name_ = std::move(room_name);
    if (edition_.money()) {
        view_->Show(kViewLobby, false);
    }
    if ((room_flags_ & kMinimizeDisabled) != 0) {
        view_->Enable(kMinimize, false);
    }
    if (edition_.tournament() != edition_.money()) {
        parts_->opening.AddSidePageOnce();
    }
    if (edition_.money() && !edition_.tournament() && view_->ItemCount(kSideTab) == 5) {
        view_->RemoveItem(kSideTab, "Kibitzers");
    }

    if (gui_ != nullptr) {
        retired_guis_.push_back(std::move(gui_));
    }
    gui_ = host_.MakeGui();
    FreeRetiredGuis();
    log_.SetClassName("GuiTable");
    log_.SetRoomName(room_name_.c_str());

    if (server_address_.empty()) {
        server_address_ = "localhost";
    }
    view_->SetWaitCursor(false);
    view_->Show(kSideTab, true);
    parts_->deal.ClearTable(false, false);
    view_->Enable(kCc, false);
    if (edition_.money()) {
        for (const char* target : {"Table", "Lobby", "Kibitzers"}) {
            view_->RemoveItem(kChatTargets, target);
        }
    }
}

void TableCore::NewTable(const std::string& table_name, bool is_reconnect_player,
                         Direction direction_reconnect) {
    log_.Add(DebugStep, "Tabula - NewTable %s", user_name_.c_str());
    log_.Add(DebugStep, "Tabula - bIsReconnectPlayer %d", is_reconnect_player ? 1 : 0);
    parts_->opening.DisableOpeningButtons();
    view_->SetWaitCursor(true);
    OpenSession(table_name);
    session_->SetKibitzMode(engine::KibitzSeated);
    session_->SetMyDirection(North);
    session_->SetReconnectPlayer(is_reconnect_player, direction_reconnect);
    session_->Refresh(true);
    parts_->opening.RotateSeats(North);
    view_->SetWaitCursor(false);
}

int32_t TableCore::JoinTable(const std::string& table_name, Direction direction, int16_t mode) {
    log_.Add(DebugStep, "Tabula - JoinTable %s", user_name_.c_str());
    int32_t join_result = 0;
    parts_->claims.EnableClaimButton(false);
    view_->SetWaitCursor(true);
    parts_->opening.DisableOpeningButtons();
    OpenSession(table_name);
    // A seat is offered from the next deal on, never in the hand the user joined.
    parts_->players.SetSeatOffer(false);
    session_->SetReconnectPlayer(false, -1);
    view_->Enable(kLeave, true);
    const bool director_room = (room_flags_ & kDirectorRoom) != 0;
    if (edition_.tournament() && director_room) {
        static_cast<TournamentTableC*>(session_.get())->CancellTableCall();
    }
    const bool sit_at_once = edition_.teaching();
    if (mode == 1) {
        unsigned long sent = 0;
        if (sit_at_once) {
            sent = engine::ToUnsignedLong(session_->Sit(user_name_, direction));
        } else {
            parts_->chat.OnChat("", "", 0x80, "Waiting for seating approval");
            sent = session_->JoinAsPlayerReq(direction, user_name_);
        }
        if (sent != 0) {
            EndSession();
            log_.Add(DebugError, "JoinTable - failed to join table - cancell Joining... in lobby");
            join_result = static_cast<int32_t>(sent);
        }
    } else {
        session_->JoinAsKibitzerReq(mode, false, director_room, sit_at_once);
        if (mode == engine::KibitzAll) {
            parts_->opening.SetWatchingAll();
        }
    }
    view_->SetWaitCursor(false);
    return join_result;
}

}  // namespace table
