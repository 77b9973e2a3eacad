/*
 * Carries the deal's own start, score and end steps. ShowScore marks the deal over and tells the
 * listeners. It then hides every seat's cards, records the result in the results control, clears
 * the user's playing state, turns the claim button off and arms the main work timer. EndDeal, run
 * from that timer, consumes the over mark once, tells the session the game is over, switches the
 * side page to Results and stops the game clock. At spades tables outside tournaments and money
 * rooms it also shows the totals and the board sheet. ShowBoardPanel and SubstituteDummyOf are
 * steps of the deal's start.
 */
#include "tabula1/table/deal_part.h"

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/guarded_calls.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The deal's own steps of its start, its score and its end.

namespace table {

DealPart::DealPart(TableContext& table, ResultsPart& results, RoundPart& round, ClaimsPart& claims,
                   SpadesPart& spades, HandsPart& hands, AuctionPart& auction)
    : table_(table),
      results_(results),
      round_(round),
      claims_(claims),
      spades_(spades),
      hands_(hands),
      auction_(auction) {}

void DealPart::ShowBoardPanel(GameC& game) {
    const Board* board = game.GetCurrentBoard();
    if (board == nullptr) {
        // Without a current board the panel is left as it was.
        return;
    }
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - show board");
    log.Add(DebugDetail, "Tabula - dealer %s", DirectionName(board->GetDealer()));
    const SeatMap& seats = table_.seat_map();
    // Both the dealer and North pass through the seat map into screen positions before
    // BoardPanelOf composes the panel.
    const table::BoardPanel panel =
        table::BoardPanelOf(seats.PositionOf(board->GetDealer()), seats.PositionOf(North),
                            board->GetVulnerability(), table_.Edition().game());
    if (IBoardX* control = table_.board()) {
        // The last argument is 1 in a money room and 0 elsewhere.
        table::SetBoard(*control, panel.vulnerability, panel.dealer, board->GetBoardNumber(),
                        table_.Edition().money() ? 1 : 0);
    }
    // The board is shown even when there is no board control to fill.
    table_.View().Show(kBoard, true);
}

// A bridge deal whose declarer is gone is played by the dummy, the seated user or the user's
// partner.
DealPart::SubstituteDummy DealPart::SubstituteDummyOf(bool seated) {
    // Expects a session to exist.
    TableC& session = *table_.Session();
    const Direction dummy = table_.Dummy();
    // No substitute unless the dummy is a real direction, the session's dummy-instead-of-declarer
    // flag is set and the user is seated.
    if (!engine::IsDirection(dummy) || !session.GetDummyInsteadDeclarerFlag() || !seated) {
        return SubstituteDummy::kNone;
    }
    // Example: dummy North; a user at North gets kUser, at South kPartner, and at East or West
    // kNone.
    if (dummy == session.GetMyDirection()) {
        return SubstituteDummy::kUser;
    }
    return engine::PartnerOf(dummy) == session.GetMyDirection() ? SubstituteDummy::kPartner
                                                                : SubstituteDummy::kNone;
}

void DealPart::ShowScore(const Contract& contract, Direction declarer, int result,
                         const CScore& score) {
    Logging& log = table_.Log();
    log.Add(DebugNotice, "Tabula - ShowScore ");
    // Set before the listeners are told, so any of them asking deal_over() already sees true.
    deal_over_ = true;
    listeners_.Tell([](Listener& listener) { listener.OnScoreShown(); });
    for (const int position : {kLeft, kRight, kTop, kBottom}) {
        // Empty seats without a hand are skipped.
        if (IHand* hand = table_.seats()[position].hand.get()) {
            hand->ShowCards(0);
        }
    }
    GameC* game = table_.Game();
    GuiResultsCtl& results = table_.results_control();
    if (table_.Edition().vugraph() && game != nullptr && game->GetCurrentBoard() != nullptr) {
        // The board scored again replaces its row.
        const int32_t board_id = game->GetCurrentBoard()->GetBoardId();
        results_.WithResults("ShowScore", [&] { results.DeleteBoard(board_id); });
    }
    results_.WithResults("ShowScore",
                         [&] { results.AddOurResult(contract, declarer, result, score); });
    TableC* session = table_.Session();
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
    table_.View().SetTimer(kMainWorkTimer, table_.deal_state().last_trick ? 1500 : 500);
}

bool DealPart::EndDeal() {
    // The mark is consumed, so a second tick answers false and GameOver runs once per scored deal.
    if (!deal_over_) {
        return false;
    }
    deal_over_ = false;
    Logging& log = table_.Log();
    TableC* session = table_.Session();
    log.Add(DebugStep, "Tabula - OnTimer: ShowScore");
    if (session != nullptr) {
        log.Add(DebugStep, "Tabula - OnTimer: direction %s",
                DirectionName(session->GetMyDirection()));
        log.Add(DebugStep, "Tabula - OnTimer: kibitzMode %d",
                static_cast<int>(table_.GrantedKibitzMode()));
        log.Add(DebugNotice, "Tabula - OnTimer: Calling GameOver");
        // GameOver needs a session; the side page, the clock and the spades sheet follow without
        // one.
        session->GameOver();
    }
    results_.SelectSidePage("Results");
    round_.StopGameClock();
    const engine::Edition& edition = table_.Edition();
    // The session is read again after GameOver. The sheet is the table's own only outside
    // tournaments and money rooms, and only while a session remains.
    const bool own_sheet = !edition.tournament() && !edition.money() && table_.Session() != nullptr;
    // Example: a casual spades table shows its totals and board sheet; a bridge table skips both.
    if (edition.spades() && own_sheet) {
        spades_.ShowSpadesTotals();
        spades_.RunSpadesBoardSheet();
    }
    // True tells the timer's caller that this tick ended a deal.
    return true;
}

}  // namespace table
