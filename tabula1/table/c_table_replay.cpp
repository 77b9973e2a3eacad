#include <exception>
#include <memory>

#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

// The replay of a board asked for from the results list: the checked answer is kept and the
// dialog opened from timer 20, outside the session's delivery of the message.

void CTable::ReplayBoard(GameInfoMessageSt* game) {
    if (game == nullptr) {
        return;
    }
    // A later answer before the timer fires replaces the kept one.
    replay_game_ = std::make_unique<GameInfoMessageSt>(*game);
    view_->SetTimer(table_ids::kReplayTimer, 200);
}

void CTable::SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) {
    if (info != nullptr) {
        replay_hearts_ = std::make_unique<HeartsGameAdditionalInfoSt>(*info);
    }
}

void CTable::OnReplayTimer() {
    view_->KillTimer(table_ids::kReplayTimer);
    if (!replay_game_) {
        return;
    }
    const std::unique_ptr<GameInfoMessageSt> game = std::move(replay_game_);
    std::unique_ptr<HeartsGameAdditionalInfoSt> hearts_info;
    if (edition_.hearts()) {
        hearts_info = std::move(replay_hearts_);
    }
    const TableGuard guard = Guard();
    try {
        if (dialogs_.replay != nullptr) {
            const int own_direction = session_ != nullptr ? session_->GetMyDirection() : South;
            const bool tournament = session_ != nullptr && session_->IsTournament();
            dialogs_.replay->RunReplay(log_, user_name_, own_direction, *game, hearts_info.get(),
                                       tournament, edition_.spades(), edition_.money(),
                                       edition_.hearts(), edition_.rubber());
        }
    } catch (const std::exception& error) {
        log_.Add(DebugError, "OnTimer - replay failed: %s", error.what());
    }
    // The modal run delivers messages: the table or its window may have ended meanwhile.
    if (!guard.SameWindow()) {
        return;
    }
    view_->Focus(table_ids::kChatEdit);
}
