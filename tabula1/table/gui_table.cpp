/*
 * Adapts incoming table events to the table object in table_. Most methods forward their arguments
 * unchanged, moving strings along, and return whatever the table returns. A few do more:
 * ShowSpadesBets stores a bet before showing the bets, ErrorMsg frames its text, the round and
 * tournament notices clear the table before posting a system chat line, and GetVideoProperties
 * reads back a stored value after asking for it. Some calls map to differently named table methods
 * or add fixed arguments, and CloseTable and the string overload of ShowBoardResults do nothing.
 */
#include "tabula1/table/gui_table.h"

#include <sstream>

#include "tabula1/table/c_table.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/video_part.h"

// Parameters taken by value are moved on here rather than copied again.
void GuiTable::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    table_->OnChat(std::move(from), std::move(to), flags, std::move(text));
}
// Tournament status is read from the table on each call; nothing is cached here.
bool GuiTable::IsTournament() {
    return table_->IsTournament();
}

// The record pointer goes on unchanged, and this layer reads nothing from it.
void GuiTable::UpdateRubberBoardResult(RubberBoardResultSt* result) {
    table_->UpdateRubberBoardResult(result);
}
void GuiTable::UpdateRubberGameResult(RubberGameResultToClientSt* result) {
    table_->UpdateRubberGameResult(result);
}
void GuiTable::SetRubberGameWinner(RubberGameWinnerSt* winner) {
    table_->SetRubberGameWinner(winner);
}
void GuiTable::AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) {
    table_->AddHeartsPassingCards(info);
}
void GuiTable::StartHeartsPassing() {
    table_->StartHeartsPassing();
}
void GuiTable::UpdateCashBalance4Money(double balance) {
    table_->UpdateCashBalance4Money(balance);
}
void GuiTable::SetDurationLeaveDlg4Money(int seconds) {
    // The seconds for the money leave dialog are passed on as given.
    table_->SetDurationLeaveDlg4Money(seconds);
}
void GuiTable::ShowLeave4Money() {
    table_->ShowLeave4Money();
}
void GuiTable::ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                                     double cash) {
    table_->ShowMoneyCategoryInfo(fee, prize, compare_count, kind, cash);
}
// The timer calls map onto the table's game clock: SetNewGameClockStart with the start value as
// given, and PauseGameClock with no argument.
void GuiTable::SetNewStartGameTimer(int start) {
    table_->SetNewGameClockStart(start);
}
void GuiTable::SetPauseGameTimer() {
    table_->PauseGameClock();
}
void GuiTable::RefreshLeaveDlg4Money() {
    table_->RefreshLeaveDlg4Money();
}
void GuiTable::ShowNextBoard4Money(int value, double amount, bool flag) {
    table_->ShowNextBoard4Money(value, amount, flag);
}
void GuiTable::ShowSpadesTeamOtherTableScore() {
    table_->ShowSpadesTeamOtherTableScore();
}
void GuiTable::ClearRabber() {
    table_->ClearRabber();
}
void GuiTable::ShowDummyInsteadDeclarer(Direction direction) {
    table_->ShowDummyInsteadDeclarer(direction);
}
void GuiTable::KibitzingNotAllowed() {
    table_->KibitzingNotAllowed();
}
// Spades totals and bags reach the same SetScoreIntoResultsX as the hearts seat scores in
// SetHeartsScoreIntoResultsX, so their meaning depends only on argument order.
void GuiTable::SetSpadesScoreIntoResultsX(int ns_total, int ew_total, int ns_bags, int ew_bags) {
    table_->SetScoreIntoResultsX(ns_total, ew_total, ns_bags, ew_bags);
}
void GuiTable::SetShowCards() {
    table_->SetShowCards();
}
void GuiTable::SetDoubleNil() {
    table_->SetDoubleNil();
}
// Results records are passed by non-const reference, so the table may change them.
void GuiTable::ShowBoardSpadesResults(SpadesBoardResultsSt& results) {
    table_->ShowBoardSpadesResults(results);
}
void GuiTable::ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) {
    table_->ShowOneBoardSpadesResult(result);
}

// bet must not be null. Its direction is cast straight to Direction, and the bet is stored before
// ShowSpadesBets runs.
void GuiTable::ShowSpadesBets(const BidMessageSt* bet) {
    table_->StoreSpadesBet(static_cast<Direction>(bet->direction), bet->level);
    table_->ShowSpadesBets();
}
// The short is widened to int on its way to the table.
int GuiTable::GetBidDirection(short direction) {
    return table_->GetBidDirection(direction);
}
void GuiTable::ErrorMsg(std::string text) {
    std::ostringstream out;
    // The text "Foo" becomes "\nError in method: Foo" and is shown through the table's ShowError.
    // ShowError below passes its text without this frame.
    out << "\nError in method: " << text;
    table_->ShowError(out.str());
}
void GuiTable::ShowError(std::string text) {
    table_->ShowError(std::move(text));
}
void GuiTable::SystemChat(std::string text) {
    table_->SystemChat(std::move(text));
}
void GuiTable::ShowMessage(std::string text) {
    table_->ShowMessage(std::move(text));
}
void GuiTable::ShowKibitzerDetails(SelectedKibitzerSt* details) {
    table_->ShowKibitzerDetails(details);
}
void GuiTable::ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) {
    table_->ShowPlayerDetailsViewLobby(details);
}
void GuiTable::TeacherBlockFlagReceive(bool blocked) {
    table_->TeacherBlockFlagReceive(blocked);
}
void GuiTable::ProhibitFlagReceive(bool prohibited) {
    table_->ProhibitFlagReceive(prohibited);
}
void GuiTable::AcceptExposeHand(const std::array<Direction, 4>& directions,
                                const std::array<std::string, 4>& names,
                                const std::array<bool, 4>& exposed) {
    table_->AcceptExposeHand(directions, names, exposed);
}
void GuiTable::AcceptExposeAll(bool exposed) {
    // The table's AcceptExposeAll gets true as its second argument here; PutExposeAll takes no
    // such flag.
    table_->AcceptExposeAll(exposed, true);
}
void GuiTable::PutExposeAll(bool exposed) {
    table_->PutExposeAll(exposed);
}
bool GuiTable::AcceptNewPlayer(std::string name, const Direction& direction,
                               const PlayerForReqSt& player) {
    return table_->AcceptNewPlayer(std::move(name), direction, player);
}
void GuiTable::AddPlayerToMyTable(std::string name, const Direction& direction) {
    table_->AddPlayerToMyTable(std::move(name), direction);
}
void GuiTable::AddKibitzerToMyTable(std::string name, const engine::KibitzMode& mode,
                                    const bool& director, const bool& teacher) {
    table_->AddKibitzerToMyTable(std::move(name), mode, director, teacher);
}
void GuiTable::KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher,
                                 bool ejected) {
    table_->KibitzerLeftTable(std::move(name), gone, exit, teacher, ejected);
}
void GuiTable::ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction) {
    // As with exposure, a fixed true is added here as the table call's fourth argument.
    table_->ChangeKibitzMode(mode, flag, direction, true);
}
void GuiTable::JoinRejected(std::string name, const Direction& direction,
                            engine::RejectReason reason) {
    table_->JoinRejected(std::move(name), direction, reason);
}
void GuiTable::PlayerLeftTable(std::string name, const Direction& direction,
                               engine::LeaveReason reason) {
    table_->PlayerLeftTable(std::move(name), direction, reason);
}
// The name is ignored and nothing is done; closing is not routed through here.
void GuiTable::CloseTable(std::string) {}
bool GuiTable::IsExiting() const {
    return table_->IsExiting();
}
void GuiTable::ShowTable() {
    table_->ShowTable();
}
void GuiTable::InitResults() {
    table_->InitResults();
}
void GuiTable::StartSit() {
    table_->StartSit();
}
// This maps to the table's ShowPictures for the given direction.
void GuiTable::ShowPlayerPicture(const Direction& direction) {
    table_->ShowPictures(direction);
}
void GuiTable::CancellCallForTD() {
    table_->CancellCallForTD();
}
void GuiTable::DisablePlaying(long value) {
    table_->DisablePlaying(value);
}
void GuiTable::StartGame() {
    table_->StartGame();
}
void GuiTable::AnswerEducationBoard(unsigned int board_id, bool answer) {
    table_->AnswerEducationBoard(board_id, answer);
}
void GuiTable::ExplainBid(const Direction& asker, int number) {
    table_->ExplainBid(asker, number);
}
void GuiTable::AcceptBidExplanation(std::string text, int number, const Direction& direction) {
    table_->AcceptBidExplanation(std::move(text), number, direction);
}
void GuiTable::AcceptRejectClaim(const Direction& claimant, int tricks, std::string explanation) {
    table_->AcceptRejectClaim(claimant, tricks, std::move(explanation));
}
void GuiTable::ClaimRejected(const Direction& answering, const Direction& claimant) {
    table_->ClaimRejected(answering, claimant);
}
void GuiTable::ClaimAccepted(const Direction& claimant, int tricks) {
    table_->ClaimAccepted(claimant, tricks);
}
void GuiTable::AddBid(Direction bidder, const BidSeq& call) {
    table_->AddBid(bidder, call);
}
void GuiTable::AddCard(const Direction& direction, const Card& card) {
    table_->AddCard(direction, card);
}
void GuiTable::RemoveCard(const Direction& direction, const Card& card) {
    table_->RemoveCard(direction, card);
}
void GuiTable::ShowDummy(Direction dummy) {
    table_->ShowDummy(dummy);
}
void GuiTable::UpdateTrickScore(const Direction& winner, int tricks) {
    table_->UpdateTrickScore(winner, tricks);
}
void GuiTable::SetCurrentDirection(Direction direction) {
    table_->SetCurrentDirection(direction);
}
void GuiTable::SetLeader(Direction leader, Direction dummy) {
    table_->SetLeader(leader, dummy);
}
void GuiTable::SetBidDirection(Direction bidder) {
    table_->SetBidDirection(bidder);
}
void GuiTable::ShowScore(const Contract& contract, Direction declarer, int result,
                         const CScore& score) {
    table_->ShowScore(contract, declarer, result, score);
}
void GuiTable::ShowBoardResults(BoardResultsSt& results) {
    // Results are passed by the same non-const reference as the spades results.
    table_->ShowBoardResults(results);
}
void GuiTable::ShowBoardResults(std::string) {}
void GuiTable::ShowOneBoardResult(BoardResultsSt& result) {
    table_->ShowOneBoardResult(result);
}
void GuiTable::ShowIconPlayerOnTable() {
    table_->ShowIconPlayerOnTable();
}
VIDEOPROPERTIES GuiTable::GetVideoProperties() {
    // The return of the table's GetVideoProperties is discarded. The value comes from
    // StoredVideoProperties, which is read only after that call.
    table_->GetVideoProperties();
    return table_->StoredVideoProperties();
}
// The confirmation, taken by value, is moved into the table call.
unsigned long GuiTable::StartVideoConnection(ConfirmVideoConnectionSt confirmation) {
    return table_->StartVideoConnection(std::move(confirmation));
}
unsigned long GuiTable::InitVideoConnection() {
    return table_->InitVideoConnection();
}
unsigned long GuiTable::VideoStarted() {
    return table_->VideoStarted();
}
unsigned long GuiTable::VideoStopped() {
    return table_->VideoStopped();
}
void GuiTable::SetVideoProperties(VIDEOPROPERTIES* properties) {
    // A null pointer is ignored; otherwise the pointed-to properties are passed on.
    if (properties != nullptr) {
        table_->SetVideoProperties(*properties);
    }
}
void GuiTable::ReplayBoard(GameInfoMessageSt* game) {
    table_->ReplayBoard(game);
}
// The message bytes go on as a span, which does not own them, so they must stay alive for the
// whole call.
void GuiTable::ReplayInfoViewLobby(std::span<const uint8_t> message) {
    table_->ReplayInfoViewLobby(message);
}
void GuiTable::PlayerExcludedFromTable() {
    // Fixed texts go through this object's ShowError, without the ErrorMsg frame.
    ShowError("Player excluded from table");
}
void GuiTable::SeatTaken() {
    table_->SeatTaken();
}
void GuiTable::PlayerNotExist() {
    ShowError("Player does not exist");
}
void GuiTable::NoMoreBoardsAllowed() {
    // Each round or tournament notice clears the table first and then posts its chat line. Only
    // FinishedRound passes true as the second ClearTable flag.
    table_->ClearTable(false, false);
    SystemChat("No more boards allowed. please wait for next round to start...");
}
void GuiTable::FinishedRound() {
    table_->ClearTable(false, true);
    SystemChat("Finished round. Please wait for the next round to start...");
}
void GuiTable::FinishedTournament() {
    table_->ClearTable(false, false);
    SystemChat("Finished tournament. please wait...");
    // Leaving is enabled only after the tournament notice is posted.
    table_->EnableLeave();
}
void GuiTable::MoveToNextRound() {
    table_->ClearTable(false, false);
    SystemChat("You finished this round late. Please wait for other late tables to finish");
    // The table's own MoveToNextRound runs last, after the clear and the notice.
    table_->MoveToNextRound();
}
void GuiTable::InformChangeMode() {
    table_->InformChangeMode();
}
void GuiTable::SessionLost() {
    table_->SessionLost();
}
// The same span rule applies as for ReplayInfoViewLobby.
void GuiTable::ChatRxd(std::span<const uint8_t> message) {
    table_->ChatRxd(message);
}
void GuiTable::SkipHand() {
    table_->SkipHand();
}
bool GuiTable::IsDeskGui() const {
    return table_->IsDeskGui();
}
// Our own convention card carries ours, while the teacher's card has its own call.
void GuiTable::SetConvention(std::string card, bool ours) {
    table_->SetConvention(std::move(card), ours);
}
void GuiTable::SetConventionTeacher(std::string card) {
    table_->SetConventionTeacher(std::move(card));
}
void GuiTable::AcceptRejectUndo(const Direction& requester, bool call_undo, int trick_number) {
    table_->AcceptRejectUndo(requester, call_undo, trick_number);
}
void GuiTable::UndoRejected(const Direction& answering, const Direction& asker, bool call_undo) {
    table_->UndoRejected(answering, asker, call_undo);
}
void GuiTable::UndoAccepted(const Direction& asker, bool call_undo, const Direction& answering) {
    table_->UndoAccepted(asker, call_undo, answering);
}
void GuiTable::UpdateTableRoundCounter(int current_round, int rounds, int seconds, int round_kind) {
    table_->UpdateTableRoundCounter(current_round, rounds, seconds, round_kind);
}
void GuiTable::SetConnectionSpeed(Direction direction, int speed) {
    table_->SetConnectionSpeed(direction, speed);
}
void GuiTable::AcceptTourResults(TourResSt* results) {
    table_->AcceptTourResults(results);
}

void GuiTable::ShowBoardHeartsResults(HeartsBoardResultsSt& results) {
    table_->ShowBoardHeartsResults(results);
}
void GuiTable::ClearTable() {
    // This clears with both flags false, as NoMoreBoardsAllowed does, but posts no message.
    table_->ClearTable(false, false);
}
void GuiTable::ShowTeamInfo(int number, std::string text) {
    table_->ShowTeamInfo(number, std::move(text));
}
void GuiTable::ShowMyCards() {
    table_->ShowMyCards();
}
int GuiTable::GetBidPosition(short position) {
    // As with GetBidDirection, the short is widened to int.
    return table_->GetBidPosition(position);
}
void GuiTable::SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) {
    table_->SetHeartsReplayAdditionalInfo(info);
}
void GuiTable::SetHeartsScoreIntoResultsX(int north, int east, int south, int west) {
    // Seat scores in north, east, south, west order share the spades route of
    // SetSpadesScoreIntoResultsX.
    table_->SetScoreIntoResultsX(north, east, south, west);
}
