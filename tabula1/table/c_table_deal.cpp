#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/deal_part.h"

// The deal, its auction, its score and the clearing of the table (DealPart).

void CTable::StartGame() {
    core_->Deal().StartGame();
}

void CTable::ClearContractPictures() {
    core_->Deal().ClearContractPictures();
}

void CTable::SetContract(const Contract& contract) {
    core_->Deal().SetContract(contract);
}

const ContractPicture& CTable::ShowContract(const Contract& contract) {
    return core_->Deal().ShowContract(contract);
}

void CTable::SetHandCards() {
    core_->Deal().SetHandCards();
}

void CTable::SetSingleHand(Direction direction, bool show) {
    core_->Deal().SetSingleHand(direction, show);
}

void CTable::ShowMyCards() {
    core_->Deal().ShowMyCards();
}

void CTable::MoveToNextRound() {
    core_->Deal().MoveToNextRound();
}

void CTable::ReplayAuction(GameC& game) {
    core_->Deal().ReplayAuction(game);
}

void CTable::AddBid(Direction bidder, const BidSeq& call) {
    core_->Deal().AddBid(bidder, call);
}

void CTable::SetBidDirection(Direction bidder) {
    core_->Deal().SetBidDirection(bidder);
}

void CTable::OnExplanationRequested(int16_t bid_number) {
    core_->Deal().OnExplanationRequested(bid_number);
}

void CTable::ExplainBid(Direction asker, int number) {
    core_->Deal().ExplainBid(asker, number);
}

void CTable::AcceptBidExplanation(std::string text, int number, Direction direction) {
    core_->Deal().AcceptBidExplanation(text, number, direction);
}

void CTable::ShowScore(const Contract& contract, Direction declarer, int result,
                       const CScore& score) {
    core_->Deal().ShowScore(contract, declarer, result, score);
}

void CTable::InformChangeMode() {
    core_->Deal().InformChangeMode();
}

void CTable::ClearTable(bool leave_form, bool round_finished) {
    core_->Deal().ClearTable(leave_form, round_finished);
}

void CTable::HideSitButtons() {
    core_->Deal().HideSitButtons();
}

void CTable::DisablePlaying(long /*value*/) {
    core_->Deal().DisablePlaying();
}

void CTable::SkipHand() {
    core_->Deal().SkipHand();
}
