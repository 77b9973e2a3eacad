#include "tabula1/table/deal_part.h"

#include <array>
#include <string>

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/rubber_score_sheet.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/guarded_calls.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/on_paint_items.h"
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

// The claim button and question, the money table's Leave button and clock, the spades bets or
// the hearts table, and the last trick.
void DealPart::StartMoneyAndEdition(bool money_only) {
    const engine::Edition& edition = table_.Edition();
    claims_.EnableClaimButton(false);
    claims_.EndClaimQuestion();
    if (money_only) {
        table_.View().Enable(kLeave, false);
        if (!round_.game_clock_running()) {
            round_.StartGameClock();
        }
    }
    if (edition.spades()) {
        spades_.ClearBets();
        if (!edition.tournament() && !edition.money()) {
            spades_.CheckSpadesGameEnd();
        }
    } else if (edition.hearts()) {
        ClearTable(false, false);
    }
    results_.ClearLastTrick();
    results_.ForgetLastTrickRequest();
}

void DealPart::RestoreSpadesBets(GameC& game, bool seated) {
    const BidCollection& auction = game.GetBidCollection();
    const int dealer = game.GetDealer();
    table_.Log().Add(DebugNotice, "Tabula - size of BidCollection: %d", auction.GetCallCount());
    for (int index = 0; index < auction.GetCallCount(); ++index) {
        BidSeq call;
        const Direction bidder = RotateDirection(dealer, index);
        if (!auction.GetBid(index, call)) {
            continue;
        }
        // The player has bet, so has seen the own cards.
        if (seated && bidder == table_.Session()->GetMyDirection()) {
            spades_.SetShowCards();
        }
        spades_.StoreSpadesBet(bidder, call.GetLevel());
    }
    spades_.ShowSpadesBets();
    if (!table_.Edition().tournament() && !table_.Edition().money()) {
        spades_.ShowSpadesTotals();
    }
}

void DealPart::ShowBoardPanel(GameC& game) {
    const Board* board = game.GetCurrentBoard();
    if (board == nullptr) {
        return;
    }
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - show board");
    log.Add(DebugDetail, "Tabula - dealer %s", DirectionName(board->GetDealer()));
    const SeatMap& seats = table_.seat_map();
    const table::BoardPanel panel =
        table::BoardPanelOf(seats.PositionOf(board->GetDealer()), seats.PositionOf(North),
                            board->GetVulnerability(), table_.Edition().game());
    if (IBoardX* control = table_.board()) {
        table::SetBoard(*control, panel.vulnerability, panel.dealer, board->GetBoardNumber(),
                        table_.Edition().money() ? 1 : 0);
    }
    table_.View().Show(kBoard, true);
}

// A bridge deal whose declarer is gone is played by the dummy, the seated user or the user's
// partner.
DealPart::SubstituteDummy DealPart::SubstituteDummyOf(GameC& game, bool seated) {
    TableC& session = *table_.Session();
    if (!table_.Edition().bridge() || !session.GetDummyInsteadDeclarerFlag() || !seated) {
        return SubstituteDummy::kNone;
    }
    const int dummy = game.GetDummy();
    if (dummy == session.GetMyDirection()) {
        return SubstituteDummy::kUser;
    }
    return engine::PartnerOf(dummy) == session.GetMyDirection() ? SubstituteDummy::kPartner
                                                                : SubstituteDummy::kNone;
}

void DealPart::ShowPassDirection(GameC& game) {
    // The pass-direction pictures by pass direction: left, right, across.
    constexpr int kPassPictures[3] = {733, 731, 732};
    const int pass = game.GetHeartsPassDirection();
    if (pass >= 0 && pass < 3) {
        table_.paint_items().RemoveBitmap(0, kPassDirection);
        table_.paint_items().AddBitmap(kPassPictures[pass], kPassDirection);
    }
}

void DealPart::SetRubberNames(bool money_only) {
    const engine::Edition& edition = table_.Edition();
    dialogs::RubberScoreSheet* sheet = table_.Dialogs().rubber_score_sheet;
    if (!edition.rubber() || edition.spades() || sheet == nullptr) {
        return;
    }
    std::array<std::string, 4> names;
    if (money_only) {
        names = {table_.UserName(), "Robot1", "Robot2", "Robot3"};
    } else {
        for (int direction = North; direction <= West; ++direction) {
            const std::string name = table_.Session()->GetJoiningPlayerName(direction);
            names[static_cast<size_t>(direction)] = name.empty() ? "..." : name;
        }
    }
    sheet->SetPlayerNames(names);
}

void DealPart::ShowScore(const Contract& contract, Direction declarer, int result,
                         const CScore& score) {
    Logging& log = table_.Log();
    log.Add(DebugNotice, "Tabula - ShowScore ");
    deal_over_ = true;
    listeners_.Tell([](Listener& listener) { listener.OnScoreShown(); });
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

void DealPart::InformChangeMode() {
    if (table_.Dialogs().notice != nullptr) {
        table_.Dialogs().notice->ShowCentred(
            "Thank you for substituting - the disconnected player has returned and has been "
            "reseated with his partner.");
    }
}

void DealPart::MoveToNextRound() {
    TableC* session = table_.Session();
    table_.Fire(tabula1_events::kOnMoveToNextRound,
                {com::Variant(session != nullptr ? session->GetTableName() : std::string())});
}

bool DealPart::EndDeal() {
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
        session->GameOver();
    }
    results_.SelectSidePage("Results");
    round_.StopGameClock();
    const engine::Edition& edition = table_.Edition();
    const bool own_sheet = !edition.tournament() && !edition.money() && table_.Session() != nullptr;
    if (edition.spades() && own_sheet) {
        spades_.ShowSpadesTotals();
        spades_.RunSpadesBoardSheet();
    }
    return true;
}

}  // namespace table
