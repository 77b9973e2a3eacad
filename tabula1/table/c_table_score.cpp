#include "tabula1/table/c_table.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/undo_part.h"

using namespace table;

// The end of a deal on the table: the hands go face down, the result is listed and the main
// work timer finishes the deal.

void CTable::ShowScore(const Contract& contract, Direction declarer, int result,
                       const CScore& score) {
    log_.Add(DebugStep, "Tabula - ShowScore ");
    Undo().ButtonAfterScore();
    deal_over_ = true;
    Play().DropAutomaticCard();
    for (const int position : {kLeft, kRight, kTop, kBottom}) {
        if (IHand* hand = seats_[position].hand.get()) {
            hand->ShowCards(0);
        }
    }
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (edition_.vugraph() && game != nullptr && game->GetCurrentBoard() != nullptr) {
        // The board scored again replaces its row.
        const int32_t board_id = game->GetCurrentBoard()->GetBoardId();
        Results().WithResults("ShowScore", [&] { results_.DeleteBoard(board_id); });
    }
    Results().WithResults("ShowScore",
                          [&] { results_.AddOurResult(contract, declarer, result, score); });
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    if (me != nullptr) {
        me->SetPlaying(0);
    } else {
        log_.Add(DebugStep, "Tabula - ShowScore  - null player");
    }
    EnableClaimButton(false);
    if (session_ != nullptr) {
        log_.Add(DebugStep, "Tabula - ShowScore  - my direction %s",
                 DirectionName(session_->GetMyDirection()));
    }
    log_.Add(DebugStep, "Tabula - ShowScore  - set timer");
    // The last trick stays on the table a little longer.
    view_->SetTimer(kMainWorkTimer, Play().last_trick() ? 1500 : 500);
}

void CTable::InformChangeMode() {
    if (dialogs_.notice != nullptr) {
        dialogs_.notice->ShowCentred(
            "Thank you for substituting - the disconnected player has returned and has been "
            "reseated with his partner.");
    }
}
