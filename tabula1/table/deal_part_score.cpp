#include "outside/logging/logging.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/undo_part.h"

using namespace table;

// The end of a deal on the table: the hands go face down, the result is listed and the main
// work timer finishes the deal.

namespace table {

void DealPart::ShowScore(const Contract& contract, Direction declarer, int result,
                         const CScore& score) {
    Logging& log = table_.Log();
    log.Add(DebugStep, "Tabula - ShowScore ");
    table_.Undo().ButtonAfterScore();
    deal_over_ = true;
    table_.Play().DropAutomaticCard();
    for (const int position : {kLeft, kRight, kTop, kBottom}) {
        if (IHand* hand = table_.seats()[position].hand.get()) {
            hand->ShowCards(0);
        }
    }
    GameC* game = table_.Game();
    GuiResultsCtl& results = table_.results_control();
    if (table_.Edition().vugraph() && game != nullptr && game->GetCurrentBoard() != nullptr) {
        // The board scored again replaces its row.
        const int32_t board_id = game->GetCurrentBoard()->GetBoardId();
        table_.Results().WithResults("ShowScore", [&] { results.DeleteBoard(board_id); });
    }
    table_.Results().WithResults("ShowScore",
                                 [&] { results.AddOurResult(contract, declarer, result, score); });
    TableC* session = table_.Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    if (me != nullptr) {
        me->SetPlaying(0);
    } else {
        log.Add(DebugStep, "Tabula - ShowScore  - null player");
    }
    table_.Claims().EnableClaimButton(false);
    if (session != nullptr) {
        log.Add(DebugStep, "Tabula - ShowScore  - my direction %s",
                DirectionName(session->GetMyDirection()));
    }
    log.Add(DebugStep, "Tabula - ShowScore  - set timer");
    // The last trick stays on the table a little longer.
    table_.View().SetTimer(kMainWorkTimer, table_.Play().last_trick() ? 1500 : 500);
}

bool DealPart::TakeDealOver() {
    const bool over = deal_over_;
    deal_over_ = false;
    return over;
}

void DealPart::InformChangeMode() {
    if (table_.Dialogs().notice != nullptr) {
        table_.Dialogs().notice->ShowCentred(
            "Thank you for substituting - the disconnected player has returned and has been "
            "reseated with his partner.");
    }
}

}  // namespace table
