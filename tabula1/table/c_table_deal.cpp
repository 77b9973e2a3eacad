#include <string>

#include "sundrykit/site_pages.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/teaching_part.h"

using namespace table;

// The deal, its auction, its score and the clearing of the table (DealPart); the hands and the
// user's place that several topics ask the table for.

KibitzMode CTable::OwnKibitzMode() {
    return session_ != nullptr ? session_->GetKibitzMode() : KibitzNone;
}

bool CTable::TeacherControl() {
    if (!teacher_mode_) {
        return Teaching().blocked_by_teacher();
    }
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    return me != nullptr && me->HasTakenControl();
}

IHand* CTable::HandOf(int direction) {
    const int position = seat_map_.PositionOf(direction);
    return position >= 0 ? seats_[position].hand.get() : nullptr;
}

void CTable::ShowFaces(int position) {
    Deal().ShowFaces(position);
}

void CTable::StartGame() {
    Deal().StartGame();
}

void CTable::ShowBoardPanel(GameC& game) {
    Deal().ShowBoardPanel(game);
}

void CTable::ClearContractPictures() {
    Deal().ClearContractPictures();
}

void CTable::ForgetContractPicture() {
    Deal().ForgetContractPicture();
}

void CTable::SetContract(const Contract& contract) {
    Deal().SetContract(contract);
}

const ContractPicture& CTable::ShowContract(const Contract& contract) {
    return Deal().ShowContract(contract);
}

void CTable::SetHandCards() {
    Deal().SetHandCards();
}

void CTable::SetSingleHand(Direction direction, bool show) {
    Deal().SetSingleHand(direction, show);
}

void CTable::ShowMyCards() {
    Deal().ShowMyCards();
}

void CTable::MoveToNextRound() {
    Deal().MoveToNextRound();
}

void CTable::ReplayAuction(GameC& game) {
    Deal().ReplayAuction(game);
}

void CTable::ShowCallBox(bool shown) {
    Deal().ShowCallBox(shown);
}

void CTable::HideCallBoxKeepingMark() {
    Deal().HideCallBoxKeepingMark();
}

void CTable::ShowCallBoxByMark() {
    Deal().ShowCallBoxByMark();
}

void CTable::MarkCallBoxShown() {
    Deal().MarkCallBoxShown();
}

void CTable::AddBid(Direction bidder, const BidSeq& call) {
    Deal().AddBid(bidder, call);
}

void CTable::SetBidDirection(Direction bidder) {
    Deal().SetBidDirection(bidder);
}

void CTable::MoveCallTurn(Direction next) {
    Deal().MoveCallTurn(next);
}

void CTable::OnExplanationRequested(int16_t bid_number) {
    Deal().OnExplanationRequested(bid_number);
}

void CTable::ExplainBid(Direction asker, int number) {
    Deal().ExplainBid(asker, number);
}

void CTable::AcceptBidExplanation(std::string text, int number, Direction direction) {
    Deal().AcceptBidExplanation(text, number, direction);
}

void CTable::ShowScore(const Contract& contract, Direction declarer, int result,
                       const CScore& score) {
    Deal().ShowScore(contract, declarer, result, score);
}

void CTable::InformChangeMode() {
    Deal().InformChangeMode();
}

void CTable::ClearTable(bool leave_form, bool round_finished) {
    Deal().ClearTable(leave_form, round_finished);
}

void CTable::HideSitButtons() {
    Deal().HideSitButtons();
}

void CTable::DisablePlaying(long /*value*/) {
    Deal().DisablePlaying();
}
