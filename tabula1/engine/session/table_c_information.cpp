/*
 * Fills an opened table from the server's table information and takes in the user's full player
 * record. AcceptFullInfo checks the session. FillTable then sets the names, scoring and options,
 * seats each listed player through SeatListedPlayer, links the own partner, adds the kibitzers and
 * asks for the game. SeatListedPlayer makes the player named user_name_ the own player and asks
 * for its full record, which AcceptPlayer handles. The dummy and leave-dialog settings are taken
 * even when filling is refused.
 */
#include "tabula1/engine/players/player_c.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"

// The table information (400) that fills an opened table, and the user's own full record (401).

engine::ResultCode TableC::AcceptFullInfo(const TableInfoReader& reader) {
    log_ << DebugStep << "AcceptFullInfo - Started. Player: " << user_name_ << Me();
    engine::ResultCode result = engine::kSuccess;
    if (user_name_.empty() || gui_ == nullptr) {
        log_ << DebugError << "AcceptFullInfo - Session not initialized." << Me();
        result = engine::kSessionNotInitialized;
    } else {
        result = FillTable(reader);
    }
    // Read whatever the result, so a refused fill still updates this setting.
    dummy_instead_declarer_ = reader.GetDummyInsteadDeclarer();
    if (gui_ != nullptr) {
        gui_->SetDurationLeaveDlg4Money(reader.GetLeaveDialogDuration());
        // Without an own player the window gets fresh results; with one, it shows the table only
        // after a successful fill.
        if (my_player_ == nullptr) {
            gui_->InitResults();
        } else if (result == engine::kSuccess) {
            gui_->ShowTable();
        }
    }
    log_.Add(DebugStep, "AcceptFullInfo - End. result = %d", static_cast<int>(result));
    return result;
}

engine::ResultCode TableC::FillTable(const TableInfoReader& reader) {
    SetTableName(reader.GetTableName());
    SetSectionName(reader.GetSectionName());
    log_.Add(DebugStep, "AcceptFullInfo - Name: %s", GetTableName().c_str());
    scoring_type_ = reader.GetScoringType();
    SetOptions(reader.GetOptions());
    engine::ResultCode result = engine::kSuccess;
    // The loop stops at the first failing seat, and the partner link, kibitzers and game request
    // after it are skipped.
    for (int direction = North; direction <= West && result == engine::kSuccess; ++direction) {
        const std::string name = reader.GetSeatedName(direction);
        if (!name.empty()) {
            result = SeatListedPlayer(reader, direction);
        }
    }
    if (result != engine::kSuccess) {
        return result;
    }
    if (kibitz_mode_ == engine::KibitzSeated) {
        // Only a seated user has a partner to name, and a negative direction means nobody sits
        // across.
        const int partner = GetPartnerDirection(my_direction_, true);
        Player* own_seat = GetPlayer(my_direction_);
        if (partner >= 0 && own_seat != nullptr) {
            own_seat->SetPartnerName(GetPlayerName(partner));
        }
    }
    for (int index = 0; index < reader.GetKibitzerCount(); ++index) {
        AddKibitzer(reader.GetKibitzerName(index));
    }
    if (my_player_ != nullptr && game_ != nullptr && game_->AwaitsBoard()) {
        // A second request would bring the deal twice: a card played between the two answers
        // would be taken back by the second and played again.
        log_ << DebugNotice << "AcceptFullInfo - the game's board is on its way" << Me();
        // Both paths mark the own player as not playing; the second does so only if the game
        // request succeeded.
        my_player_->SetPlaying(0);
    } else if (my_player_ != nullptr) {
        log_ << DebugNotice << "AcceptFullInfo - try to get game if exists" << Me();
        result = StartNewGame("AcceptFullInfo");
        if (result == engine::kSuccess) {
            my_player_->SetPlaying(0);
        }
    }
    return result;
}

engine::ResultCode TableC::SeatListedPlayer(const TableInfoReader& reader, int direction) {
    const std::shared_ptr<PlayerC> player =
        PlayerC::FromReader(FullPlayerReader(reader.GetPlayerBlock(direction)), log_);
    if (player == nullptr) {
        log_ << DebugError << "AcceptFullInfo - Memory allocation failed" << Me();
        return engine::kTableOutOfMemory;
    }
    const std::string name = player->GetUserName();
    log_ << DebugStep << "AcceptFullInfo - Add player:" << name
         << "to the table in direction:" << direction << Me();
    engine::ResultCode result = AddPlayer(player, direction);
    // A failed AddPlayer returns before the picture is requested or the own player is set.
    if (result != engine::kSuccess) {
        return result;
    }
    if (name == user_name_) {
        log_ << DebugStep << "AcceptFullInfo - Add myself to the table" << Me();
        my_direction_ = static_cast<Direction>(direction);
        player->SetKibitzMode(engine::KibitzSeated);
        player->SetPlaying(0);
        my_player_ = player;
    }
    log_ << DebugNotice
         << "About to send request for GetPlayerPicture to server Picture of:" << name
         << "For player:" << user_name_ << Me();
    // For the own seated player, this result is replaced by the one from GetMyFullPlayer.
    result = static_cast<engine::ResultCode>(GetPlayerPicture(name, direction));
    if (my_player_ != nullptr && my_player_->GetKibitzMode() == engine::KibitzSeated &&
        name == user_name_) {
        log_ << DebugNotice
             << "About to send request for GetMyFullPlayer to server for player:" << user_name_
             << Me();
        result = static_cast<engine::ResultCode>(GetMyFullPlayer());
    }
    return result;
}

engine::ResultCode TableC::AcceptPlayer(const FullPlayerReader& reader) {
    const std::shared_ptr<PlayerC> player = PlayerC::FromReader(reader, log_);
    if (player == nullptr) {
        return engine::kTableOutOfMemory;
    }
    const std::string name = player->GetUserName();
    log_ << DebugStep << "AcceptPlayer - Started. Player:" << name << Me();
    engine::ResultCode result = engine::kSuccess;
    // When seated, the new record is only passed to ReplaceRelationsOf on the current own player,
    // and my_player_ keeps the object it had.
    if (kibitz_mode_ == engine::KibitzSeated && my_player_ != nullptr) {
        log_ << DebugStep << "AcceptPlayer - player (not kibitzer) - replace in table" << name
             << Me();
        player->ReplaceRelationsOf(my_player_.get());
    } else {
        log_ << DebugStep << "AcceptPlayer - kibitzer - call refresh" << name << Me();
        if (my_player_ == nullptr) {
            log_ << DebugStep << "AcceptPlayer - player is null" << Me();
        }
        log_ << DebugStep << "AcceptPlayer - kibitz mode" << static_cast<int>(kibitz_mode_) << Me();
        player->SetPlaying(0);
        // Otherwise the record becomes the own player, and the table refreshes without the refresh
        // flag.
        my_player_ = player;
        result = static_cast<engine::ResultCode>(Refresh(false));
    }
    if (gui_ != nullptr) {
        gui_->ShowIconPlayerOnTable();
    }
    return result;
}
