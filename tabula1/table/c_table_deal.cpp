/*
 * CTable entry points that forward deal handling to the parts held by core_: hands, round,
 * auction, deal and players. Each method only picks a part and passes its arguments on. The
 * behaviour lives in those parts, while CTable keeps the outside interface. StartGame hands both
 * the core and all its parts to table::StartGame.
 */
#include <string>

#include "tabula1/table/auction_part.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/deal_start.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/table_parts.h"

// The deal, its hands, its auction, its score and the clearing of the table.

void CTable::StartGame() {
    table::StartGame(*core_, core_->parts());
}

void CTable::ClearContractPictures() {
    core_->parts().hands.ClearContractPictures();
}

void CTable::SetContract(const Contract& contract) {
    core_->parts().hands.SetContract(contract);
}

// The returned reference belongs to the hands part and must not be kept beyond that part's life.
const table::ContractPicture& CTable::ShowContract(const Contract& contract) {
    return core_->parts().hands.ShowContract(contract);
}

void CTable::SetHandCards() {
    core_->parts().hands.SetHandCards();
}

void CTable::SetSingleHand(Direction direction, bool show) {
    core_->parts().hands.SetSingleHand(direction, show);
}

void CTable::ShowMyCards() {
    core_->parts().hands.ShowMyCards();
}

void CTable::MoveToNextRound() {
    core_->parts().round.MoveToNextRound();
}

void CTable::ReplayAuction(GameC& game) {
    core_->parts().auction.ReplayAuction(game);
}

void CTable::AddBid(Direction bidder, const BidSeq& call) {
    core_->parts().auction.AddBid(bidder, call);
}

void CTable::SetBidDirection(Direction bidder) {
    core_->parts().auction.SetBidDirection(bidder);
}

void CTable::OnExplanationRequested(int16_t bid_number) {
    core_->parts().auction.OnExplanationRequested(bid_number);
}

void CTable::ExplainBid(Direction asker, int number) {
    core_->parts().auction.ExplainBid(asker, number);
}

void CTable::AcceptBidExplanation(std::string text, int number, Direction direction) {
    core_->parts().auction.AcceptBidExplanation(text, number, direction);
}

void CTable::ShowScore(const Contract& contract, Direction declarer, int result,
                       const CScore& score) {
    core_->parts().deal.ShowScore(contract, declarer, result, score);
}

void CTable::InformChangeMode() {
    core_->parts().players.InformChangeMode();
}

// leave_form and round_finished go unchanged to the deal part, which decides what to clear.
void CTable::ClearTable(bool leave_form, bool round_finished) {
    core_->parts().deal.ClearTable(leave_form, round_finished);
}

void CTable::HideSitButtons() {
    core_->parts().deal.HideSitButtons();
}

// The argument is ignored; only the seat offer is withdrawn through the players part.
void CTable::DisablePlaying(long /*value*/) {
    core_->parts().players.SetSeatOffer(false);
}

void CTable::SkipHand() {
    core_->parts().deal.SkipHand();
}
