/*
 * Ends a deal on screen. ShowScore marks the deal over and tells the listeners. It turns the hands
 * with ShowCards(0) and lists the result. It also clears the user's playing flag, disables claims
 * and arms the main work timer. TakeDealOver hands the deal-over mark to one caller and clears it.
 * UpdateTrickScore redraws a winner's trick count through ShowTrickCount, refreshes the last trick
 * and moves the focus to chat. InformChangeMode shows a notice to a substitute whose player
 * returned.
 */
#include "outside/logging/logging.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

// The end of a deal on the table: the trick counts, the hands face down, the result listed and
// the main work timer finishing the deal.

namespace table {

namespace {

// The weight and height are shared by both editions; only the trailing arguments of AddBitmapText
// differ.
constexpr int kTrickCountWeight = 700;
constexpr int kTrickCountHeight = 15;

}  // namespace

void DealPart::ShowScore(const Contract& contract, Direction declarer, int result,
                         const CScore& score) {
    Logging& log = table_.Log();
    log.Add(DebugNotice, "Tabula - ShowScore ");
    // This flag stays set until TakeDealOver or ForgetDeal clears it.
    deal_over_ = true;
    listeners_.Tell([](Listener& listener) { listener.OnScoreShown(); });
    for (const int position : {kLeft, kRight, kTop, kBottom}) {
        // Positions without a hand object are skipped.
        if (IHand* hand = table_.seats()[position].hand.get()) {
            hand->ShowCards(0);
        }
    }
    GameC* game = table_.Game();
    GuiResultsCtl& results = table_.results_control();
    // A vugraph board may be scored more than once, so its old row is deleted before the new one
    // is added.
    if (table_.Edition().vugraph() && game != nullptr && game->GetCurrentBoard() != nullptr) {
        // The board scored again replaces its row.
        const int32_t board_id = game->GetCurrentBoard()->GetBoardId();
        results_.WithResults("ShowScore", [&] { results.DeleteBoard(board_id); });
    }
    results_.WithResults("ShowScore",
                         [&] { results.AddOurResult(contract, declarer, result, score); });
    TableC* session = table_.Session();
    // With no session or no own player, the playing flag is left alone and the case is logged.
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    if (me != nullptr) {
        me->SetPlaying(0);
    } else {
        log.Add(DebugStep, "Tabula - ShowScore  - null player");
    }
    claims_.EnableClaimButton(false);
    if (session != nullptr) {
        log.Add(DebugStep, "Tabula - ShowScore  - my direction %s",
                DirectionName(session->GetMyDirection()));
    }
    log.Add(DebugStep, "Tabula - ShowScore  - set timer");
    // The last trick stays on the table a little longer.
    table_.View().SetTimer(kMainWorkTimer, last_trick_ ? 1500 : 500);
}

// Reads and clears the flag in one step, so after one ShowScore only the first call returns true.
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

void DealPart::UpdateTrickScore(Direction winner, int tricks) {
    table_.Log().Add(DebugNotice, "Tabula - UpdateTrickScore ");
    const int position = table_.seat_map().PositionOf(winner);
    // A winner without a screen position is ignored and nothing is refreshed.
    if (position < 0) {
        return;
    }
    ShowTrickCount(position, tricks);
    results_.UpdateLastTrick();
    convention_.FocusChatUnlessCardShown();
}

// The count is written both as control text and as a bitmap text. The old picture is removed first
// so that redrawing 7 over 6 leaves one picture, not two.
void DealPart::ShowTrickCount(int position, int count) {
    const SeatRecord& seat = table_.seats()[position];
    OnPaintItems& paint_items = table_.paint_items();
    const std::string text = std::to_string(count);
    table_.View().SetText(seat.trick_count_position, text);
    paint_items.RemoveBitmap(seat.trick_count_picture, seat.trick_count_position);
    if (table_.Edition().bridge()) {
        paint_items.AddBitmapText(seat.trick_count_picture, seat.trick_count_position, text,
                                  kTrickCountWeight, kTrickCountHeight, 14, 13, false);
    } else {
        paint_items.AddBitmapText(seat.trick_count_picture, seat.trick_count_position, text,
                                  kTrickCountWeight, kTrickCountHeight, 12, 10, true);
    }
}

}  // namespace table
