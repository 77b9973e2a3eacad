/*
 * Handles the server's notices about who sits at or watches the table, updating both the table
 * model and the window. A join request is recorded with JoinAsked, shown to the window, and
 * answered by AnswerJoinRequest only if the window accepts and the same request is still pending.
 * A seated player is added along with requests for a picture and video, while the user's own
 * seating sets my_direction_ and kibitz_mode_ and refreshes. A leave either frees the seat or ends
 * the session through Terminate, and terminate_on_own_leave_ returns to true after each
 * PlayerLeft. When the assigned player of the own seat returns to watch a tournament table, the
 * substitute is marked for GiveBackSeat.
 */
#include <algorithm>

#include "tabula1/engine/players/player_c.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/player_for_req_st.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"

// The notices of the seating: players and kibitzers asking to join, seated, refused and
// leaving, and the table closing.

namespace {

// The watch mode of a seat: North 1 .. West 4; KibitzNone for no seat.
engine::KibitzMode WatchModeOf(int32_t direction) {
    // For example, East (1) gives watch mode 2 and West (3) gives 4.
    return engine::IsDirection(direction) ? static_cast<engine::KibitzMode>(direction + 1)
                                          : engine::KibitzNone;
}

}  // namespace

engine::ResultCode TableC::AskJoinTable(std::string name, int32_t direction,
                                        std::span<const uint8_t> request) {
    log_ << DebugStep << "AskJoinTable - Started" << Me();
    log_ << DebugStep << "AskJoinTable - Player: " << name
         << " direction: " << DirectionName(direction) << Me();
    engine::ResultCode result = engine::kSuccess;
    if (!HasChannelAndName()) {
        result = NotInitialized("AskJoinTable");
    } else if (!engine::IsDirection(direction)) {
        // A seat that is none can be given to nobody: the request is refused without asking.
        log_ << DebugError << "AskJoinTable - no seat in direction " << direction << " to give"
             << Me();
        // The refusal goes out at once and the window is never asked.
        result = static_cast<engine::ResultCode>(SendJoinAnswer(name, direction, false));
    } else {
        // A short block is still read, and ReadWhatFits fills only the fields the bytes reach.
        if (request.size() < PlayerForReqSt::kFixedSize) {
            log_ << DebugError << "AskJoinTable - the player's details end after "
                 << static_cast<unsigned long>(request.size()) << " bytes; the rest reads as empty"
                 << Me();
        }
        const PlayerForReqSt player = PlayerForReqSt::ReadWhatFits(request);
        // Recorded before the window is asked, because AcceptNewPlayer may answer the join from
        // inside the call.
        JoinAsked(name, direction);
        const bool accepted =
            gui_ != nullptr &&
            gui_->AcceptNewPlayer(name, static_cast<Direction>(direction), player);
        // The window may have answered inside the call already.
        if (accepted && IsJoinPending(direction) && GetJoiningPlayerName(direction) == name) {
            result = static_cast<engine::ResultCode>(AnswerJoinRequest(name, direction, true));
        }
    }
    log_.Add(DebugStep, "AskJoinTable - End. result = %d", static_cast<int>(result));
    return result;
}

engine::ResultCode TableC::JoinRejected(std::string name, int32_t direction, int32_t reason) {
    // Every rejection ends this table session after the window has been told.
    log_ << DebugStep << "JoinRejected - call Gui to detroy table" << Me();
    if (gui_ != nullptr) {
        gui_->JoinRejected(name, static_cast<Direction>(direction),
                           static_cast<engine::RejectReason>(reason));
    }
    return static_cast<engine::ResultCode>(Terminate());
}

engine::ResultCode TableC::TableClosed() {
    log_.Add(DebugStep, "TableClosed - Table: %s", GetTableName().c_str());
    if (gui_ != nullptr) {
        // A closed table reaches the window as a rejection with an empty name, North as the seat,
        // and RejectedTableClosed.
        gui_->JoinRejected("", North, engine::RejectedTableClosed);
    }
    return static_cast<engine::ResultCode>(Terminate());
}

engine::ResultCode TableC::PlayerSeated(std::span<const uint8_t> block, int32_t direction,
                                        int refresh, int32_t start_timer) {
    // The name is read first so that every branch, including the refusals, can log it.
    const std::string name = FullPlayerBlockSt::UserNameIn(block);
    log_ << DebugStep << "PlayerSeated - Started" << Me();
    log_.Add(DebugStep, "PlayerSeated - Player: %s, direction: %s", name.c_str(),
             DirectionName(direction));
    engine::ResultCode result = engine::kSuccess;
    if (!HasChannelAndName()) {
        log_ << DebugError << "PlayerSeated - Session not initialized." << Me();
        result = engine::kSessionNotInitialized;
    } else if (!engine::IsDirection(direction)) {
        log_.Add(DebugError, "PlayerSeated - No seat in direction: %d, Player: %s not seated",
                 direction, name.c_str());
        result = engine::kInvalidDirection;
    } else if (IsSeatTaken(direction)) {
        log_.Add(DebugError,
                 "PlayerSeated - Seat already taken, direction: %s, Player: %s not seated",
                 DirectionName(direction), name.c_str());
        result = engine::kSeatTaken;
    } else if (name == user_name_) {
        log_ << DebugNotice << "PlayerSeated - My player, get full info from server" << Me();
        my_direction_ = static_cast<Direction>(direction);
        kibitz_mode_ = engine::KibitzSeated;
        // A leave sent before only moved the user here: a later loss is reported again.
        leave_requested_ = false;
        // The user's own record is not built from the block; Refresh fetches it, with the notice's
        // refresh flag.
        result = static_cast<engine::ResultCode>(Refresh(refresh != 0));
    } else {
        log_ << DebugNotice << "PlayerSeated - Add new player to my table" << Me();
        const std::shared_ptr<PlayerC> player = PlayerC::FromReader(FullPlayerReader(block), log_);
        result = player != nullptr ? SeatNewPlayer(player, direction) : engine::kTableOutOfMemory;
    }
    // Only a successful seating that fills the table starts a game, and only when no deal is
    // already in play.
    if (result == engine::kSuccess && IsTableFull() && !HasDealInPlay()) {
        log_ << DebugNotice << "PlayerSeated - Table full - create new Game" << Me();
        result = StartNewGame("PlayerSeated");
    }
    // The money-play window updates run whatever the result, even after a refused seating.
    if (!IsTournament() && IsMoneyPlay() && gui_ != nullptr) {
        gui_->RefreshLeaveDlg4Money();
        gui_->SetNewStartGameTimer(start_timer);
    }
    log_.Add(DebugStep, "PlayerSeated - End. result = %d", static_cast<int>(result));
    return result;
}

engine::ResultCode TableC::SeatNewPlayer(const std::shared_ptr<Player>& player, int32_t direction) {
    const std::string name = player->GetUserName();
    // The window, the picture request and the video request all run even if AddPlayer failed; only
    // setting the partner name waits for success.
    const engine::ResultCode result = AddPlayer(player, direction);
    if (gui_ != nullptr) {
        gui_->AddPlayerToMyTable(name, static_cast<Direction>(direction));
    }
    log_ << DebugNotice << "About to send request for GetPlayerPicture for player" << name
         << "From player:" << user_name_ << Me();
    GetPlayerPicture(name, direction);
    log_ << DebugStep << "RequestVideo  - AskFor" << Me();
    const int32_t level = gui_ != nullptr ? gui_->GetVideoProperties().level : 0;
    log_ << DebugNotice << "RequestVideo  - Video Level " << level << Me();
    // Any level of 1 or more asks, including the started level. RequestVideoConnection itself
    // sends only to the pair partner.
    if (level >= 1) {
        RequestVideoConnection(direction);
    }
    // Rotating by two gives the seat across from the own seat, and the new player there becomes
    // the own partner.
    if (result == engine::kSuccess && direction == RotateDirection(my_direction_, 2)) {
        if (Player* own_seat = GetPlayer(my_direction_)) {
            own_seat->SetPartnerName(name);
        }
    }
    return result;
}

engine::ResultCode TableC::PlayerKibitzing(std::string name, int32_t mode, bool director,
                                           bool second) {
    log_ << DebugStep << "PlayerKibitzing - Started" << Me();
    log_.Add(DebugStep, "PlayerKibitzing - Player: %s, mode: %d", name.c_str(), mode);
    engine::ResultCode result = engine::kSuccess;
    if (!HasChannelAndName()) {
        log_ << DebugError << "PlayerKibitzing - Session not initialized." << Me();
        result = engine::kSessionNotInitialized;
    } else if (name == user_name_) {
        log_ << DebugNotice << "PlayerKibitzing - My player, get full info from server" << Me();
        kibitz_mode_ = static_cast<engine::KibitzMode>(mode);
        leave_requested_ = false;
        // For the user's own watch, the table fetches the full own record instead of adding a
        // kibitzer name.
        result = static_cast<engine::ResultCode>(GetMyFullPlayer());
    } else {
        log_ << DebugNotice << "PlayerKibitzing - Add kibitzer to my table" << Me();
        result = AddKibitzer(name);
        if (gui_ != nullptr) {
            gui_->AddKibitzerToMyTable(name, static_cast<engine::KibitzMode>(mode), director,
                                       second);
        }
        const std::string assigned = GetAssignedName(my_direction_);
        // This applies when the assigned player of the own seat returns to watch that same seat at
        // a tournament, and the window is not the desk window. The user is then marked to give the
        // seat back.
        if (mode == WatchModeOf(my_direction_) && !assigned.empty() && name == assigned &&
            IsTournament() && gui_ != nullptr && !gui_->IsDeskGui()) {
            substitute_return_ = true;
            returning_player_ = assigned;
        }
    }
    log_.Add(DebugStep, "PlayerKibitzing - End. result = %d", static_cast<int>(result));
    return result;
}

void TableC::GiveBackSeat(bool forget_returning_player) {
    // Acts only when the user is seated and marked. The mark is cleared before the kibitzer check,
    // so a returning player who has already left is not waited for later.
    if (kibitz_mode_ != engine::KibitzSeated || !substitute_return_) {
        return;
    }
    substitute_return_ = false;
    const std::vector<std::string>& kibitzers = GetKibitzers();
    if (std::find(kibitzers.begin(), kibitzers.end(), returning_player_) == kibitzers.end()) {
        return;
    }
    if (gui_ != nullptr) {
        gui_->InformChangeMode();
        // The user is switched to watching the own seat; direction -1 passes no seat.
        gui_->ChangeKibitzMode(WatchModeOf(my_direction_), false, static_cast<Direction>(-1));
    }
    if (forget_returning_player) {
        // When the name is kept, returning_player_ still names the returning player after the
        // switch.
        returning_player_.clear();
    }
}

engine::ResultCode TableC::PlayerLeft(int32_t direction, int32_t reason) {
    log_ << DebugStep << "PlayerLeft - Started" << Me();
    log_.Add(DebugStep, "PlayerLeft - Direction: %d", direction);
    engine::ResultCode result = engine::kSuccess;
    // A free seat gives kSeatTaken as the result, and nothing else changes except the trailing
    // reset and timer.
    if (!IsSeatTaken(direction)) {
        log_.Add(DebugError, "PlayerLeft - Seat in direction: %s, is not taken",
                 DirectionName(direction));
        result = engine::kSeatTaken;
    } else {
        if (gui_ != nullptr) {
            gui_->PlayerLeftTable(GetTableName(), static_cast<Direction>(direction),
                                  static_cast<engine::LeaveReason>(reason));
        }
        const bool own_seat = kibitz_mode_ == engine::KibitzSeated && my_direction_ == direction;
        // The window leaves the end of a money session itself, and then ends the session.
        const bool money_end = gui_ != nullptr && engine::EndsMoneySession(reason);
        // The own seat ends the session only if terminate_on_own_leave_ is set or the user was
        // disconnected. It does not end it when the reason ends a money session and a window
        // exists.
        if (own_seat && !money_end &&
            (terminate_on_own_leave_ || reason == engine::LeftDisconnected)) {
            result = static_cast<engine::ResultCode>(Terminate());
        } else {
            result = RemovePlayer(direction);
            // The seat was just freed, so the partner seat is taken without the seated test.
            if (direction == RotateDirection(my_direction_, 2)) {
                if (Player* own = GetPlayer(my_direction_)) {
                    own->SetPartnerName("");
                }
            }
        }
    }
    // Reset after every notice, so a false value covers only one PlayerLeft.
    terminate_on_own_leave_ = true;
    // A money game paused by a leave during a deal has its timer paused in the window.
    if (!IsTournament() && IsMoneyPlay() && HasDealInPlay() && gui_ != nullptr) {
        gui_->SetPauseGameTimer();
    }
    log_.Add(DebugStep, "PlayerLeft - End. result = %d", static_cast<int>(result));
    return result;
}

engine::ResultCode TableC::KibitzerLeft(std::string name, bool end_of_stay, bool second, bool third,
                                        bool ejected) {
    log_ << DebugStep << "KibitzerLeft - Started" << Me();
    log_.Add(DebugStep, "KibitzerLeft - Player name: %s", name.c_str());
    if (gui_ != nullptr) {
        gui_->KibitzerLeftTable(name, end_of_stay, second, third, ejected);
    }
    // Only the user's own end of stay terminates. Any other kibitzer leave, including the user's
    // own with end_of_stay false, only removes the name.
    const engine::ResultCode result = name == user_name_ && end_of_stay
                                          ? static_cast<engine::ResultCode>(Terminate())
                                          : RemoveKibitzer(name);
    log_.Add(DebugStep, "KibitzerLeft - End. result = %d", static_cast<int>(result));
    return result;
}

engine::ResultCode TableC::TreatSitResult(engine::ResultCode result) {
    // A seat already taken ends the session; any other failure only shows an error, keeps the
    // session and returns success.
    if (result == engine::kSeatTaken) {
        if (gui_ != nullptr) {
            gui_->SeatTaken();
        }
        return static_cast<engine::ResultCode>(Terminate());
    }
    if (gui_ != nullptr) {
        gui_->ErrorMsg("Error in sit");
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::TreatKibitzResult(engine::ResultCode result) {
    if (gui_ != nullptr) {
        // The result is only shown in the window; the session goes on and success is returned.
        if (result == engine::kPlayerExcluded) {
            gui_->PlayerExcludedFromTable();
        } else {
            gui_->ErrorMsg("Error in kibitz");
        }
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::TreatLeaveResult(engine::ResultCode result) {
    if (gui_ != nullptr) {
        // As with kibitz errors, the failure only reaches the window and success is returned.
        if (result == engine::kPlayerDoesNotExist) {
            gui_->PlayerNotExist();
        } else {
            gui_->ErrorMsg("Error in leave table");
        }
    }
    return engine::kSuccess;
}
