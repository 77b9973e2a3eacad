#include <span>
#include <string>
#include <utility>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"
#include "tabula1/table/video_part.h"

// The reactions GuiTable forwards and the other operations of the table, each done by its topic.

void CTable::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    core_->Chat().OnChat(std::move(from), std::move(to), flags, std::move(text));
}

void CTable::AddChatLine(const std::string& text, const std::string& prefix, int icon) {
    core_->Chat().AddChatLine(text, prefix, icon);
}

void CTable::SystemChat(std::string text) {
    core_->Chat().SystemChat(std::move(text));
}

void CTable::ChatRxd(std::span<const uint8_t> message) {
    core_->Chat().ChatRxd(message);
}

void CTable::ShowError(std::string text) {
    core_->Chat().ShowError(std::move(text));
}

void CTable::ShowMessage(std::string text) {
    core_->Chat().ShowMessage(std::move(text));
}

void CTable::ProhibitFlagReceive(bool prohibited) {
    core_->Chat().ProhibitFlagReceive(prohibited);
}

void CTable::SendChat(const std::string& text, const std::string& target) {
    core_->Chat().SendChat(text, target);
}

void CTable::EnableClaimButton(bool enabled) {
    core_->Claims().EnableClaimButton(enabled);
}

void CTable::OnClaim() {
    core_->Claims().OnClaim();
}

void CTable::AcceptRejectClaim(Direction claimant, int tricks, std::string explanation) {
    core_->Claims().AcceptRejectClaim(claimant, tricks, std::move(explanation));
}

void CTable::ClaimRejected(Direction answering, Direction claimant) {
    core_->Claims().ClaimRejected(answering, claimant);
}

void CTable::ClaimAccepted(Direction claimant, int tricks) {
    core_->Claims().ClaimAccepted(claimant, tricks);
}

Direction CTable::PreviousDirection(Direction direction) {
    return table::UndoPart::PreviousDirection(direction);
}

void CTable::OnUndoButton() {
    core_->Undo().OnUndoButton();
}

void CTable::AcceptRejectUndo(Direction requester, bool call_undo, int trick_number) {
    core_->Undo().AcceptRejectUndo(requester, call_undo, trick_number);
}

void CTable::UndoRejected(Direction answering, Direction asker, bool call_undo) {
    core_->Undo().UndoRejected(answering, asker, call_undo);
}

void CTable::UndoAccepted(Direction asker, bool call_undo, Direction answering) {
    core_->Undo().UndoAccepted(asker, call_undo, answering);
}

void CTable::CreateConventionCardDlg() {
    core_->Convention().CreateConventionCardDlg();
}

void CTable::SetConvention(std::string card, bool ours) {
    core_->Convention().SetConvention(std::move(card), ours);
}

void CTable::SetConventionTeacher(std::string card) {
    core_->Convention().SetConventionTeacher(std::move(card));
}

void CTable::TeacherShowConventionCard() {
    core_->Convention().TeacherShowConventionCard();
}

unsigned long CTable::DistributeCC(const std::string& card_text) {
    return core_->Convention().DistributeCC(card_text);
}

void CTable::GetVideoProperties() {
    core_->Video().GetVideoProperties();
}

VIDEOPROPERTIES CTable::StoredVideoProperties() {
    return core_->Video().video_properties();
}

void CTable::SetVideoProperties(const VIDEOPROPERTIES& properties) {
    core_->Video().StoreVideoProperties(properties);
}

unsigned long CTable::StartVideoConnection(ConfirmVideoConnectionSt confirmation) {
    return core_->Video().StartVideoConnection(confirmation);
}

unsigned long CTable::InitVideoConnection() {
    return core_->Video().InitVideoConnection();
}

unsigned long CTable::VideoStarted() {
    return core_->Video().VideoStarted();
}

unsigned long CTable::VideoStopped() {
    return core_->Video().VideoStopped();
}

void CTable::ShowSidePage() {
    core_->Results().ShowSidePage();
}

void CTable::ShowSidePage(int page) {
    core_->Results().ShowSidePage(page);
}

void CTable::UpdateLastTrick() {
    core_->Results().UpdateLastTrick();
}

void CTable::ShowLastTrick() {
    core_->Results().ShowLastTrick();
}

void CTable::InitResults() {
    core_->Results().InitResults();
}

void CTable::ShowBoardResults(BoardResultsSt& results) {
    core_->Results().ShowBoardResults(results);
}

void CTable::ShowBoardSpadesResults(SpadesBoardResultsSt& results) {
    core_->Results().ShowBoardSpadesResults(results);
}

void CTable::ShowBoardHeartsResults(HeartsBoardResultsSt& results) {
    core_->Results().ShowBoardHeartsResults(results);
}

void CTable::ShowOneBoardResult(BoardResultsSt& result) {
    core_->Results().ShowOneBoardResult(result);
}

void CTable::ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) {
    core_->Results().ShowOneBoardSpadesResult(result);
}

void CTable::SetScoreIntoResultsX(int first, int second, int third, int fourth) {
    core_->Results().SetScoreIntoResultsX(first, second, third, fourth);
}

void CTable::ClearRabber() {
    core_->Results().ClearRabber();
}

void CTable::ShowSpadesTeamOtherTableScore() {
    core_->Results().ShowSpadesTeamOtherTableScore();
}

void CTable::AcceptTourResults(TourResSt* results) {
    core_->Results().AcceptTourResults(results);
}

void CTable::OnReplay(int32_t board_id, int32_t game_id) {
    core_->Results().OnReplay(board_id, game_id);
}

void CTable::OnSelectedBoard(int32_t board_number, int32_t board_id) {
    core_->Results().OnSelectedBoard(board_number, board_id);
}

void CTable::SetRubberGameWinner(RubberGameWinnerSt* winner) {
    core_->Results().SetRubberGameWinner(winner);
}

void CTable::ReplayBoard(GameInfoMessageSt* game) {
    core_->Results().ReplayBoard(game);
}

void CTable::SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) {
    core_->Results().SetHeartsReplayAdditionalInfo(info);
}

void CTable::UpdateCashBalance4Money(double cash) {
    core_->Money().UpdateCashBalance4Money(cash);
}

void CTable::ShowLeave4Money() {
    core_->Money().ShowLeave4Money();
}

void CTable::SetDurationLeaveDlg4Money(int seconds) {
    core_->Money().SetLeaveDialogDuration(seconds);
}

void CTable::RefreshLeaveDlg4Money() {
    core_->Money().RestartLeaveDialog();
}

void CTable::ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                                   double cash) {
    core_->Money().ShowMoneyCategoryInfo(fee, prize, compare_count, kind, cash);
}

void CTable::ShowNextBoard4Money(int seconds, double cash, bool ask) {
    core_->Money().ShowNextBoard4Money(seconds, cash, ask);
}

void CTable::UpdateRubberBoardResult(RubberBoardResultSt* result) {
    core_->Money().UpdateRubberBoardResult(result);
}

void CTable::UpdateRubberGameResult(RubberGameResultToClientSt* result) {
    core_->Money().UpdateRubberGameResult(result);
}

void CTable::StartHeartsPassing() {
    core_->Hearts().StartHeartsPassing();
}

void CTable::OnPassingCardSelectBottom(int32_t /*x*/, int32_t /*y*/, int16_t slot) {
    core_->Hearts().OnPassingCardSelectBottom(slot);
}

void CTable::OnPassCards() {
    core_->Hearts().OnPassCards();
}

void CTable::AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) {
    core_->Hearts().AddHeartsPassingCards(info);
}

std::array<int16_t, 3> CTable::TakeReceivedCardPositions() {
    return core_->Hearts().TakeReceivedCardPositions();
}

bool CTable::CheckHeartsGameEnd() {
    return core_->Hearts().CheckHeartsGameEnd();
}

void CTable::DisableUndo() {
    core_->Undo().SetUndoEnabled(false);
}

void CTable::ShowSpadesBets() {
    core_->Spades().ShowSpadesBets();
}

void CTable::StoreSpadesBet(Direction direction, int bet) {
    core_->Spades().StoreSpadesBet(direction, bet);
}

int CTable::GetBidDirection(int16_t direction) {
    return core_->Spades().BetAtPosition(
        core_->seat_map().PositionOf(static_cast<Direction>(direction)));
}

int CTable::GetBidPosition(int16_t position) {
    return core_->Spades().BetAtPosition(position);
}

void CTable::ShowSpadesTotals() {
    core_->Spades().ShowSpadesTotals();
}

void CTable::CheckSpadesGameEnd() {
    core_->Spades().CheckSpadesGameEnd();
}

void CTable::SetShowCards() {
    core_->Spades().SetShowCards();
}

void CTable::SetDoubleNil() {
    core_->Spades().SetDoubleNil();
}

void CTable::ShowDummyInsteadDeclarer(Direction dummy) {
    core_->Spades().ShowDummyInsteadDeclarer(dummy);
}

void CTable::TeacherBlockFlagReceive(bool blocked) {
    core_->Teaching().TeacherBlockFlagReceive(blocked);
}

void CTable::AcceptExposeHand(const std::array<Direction, 4>&, const std::array<std::string, 4>&,
                              const std::array<bool, 4>&) {}

void CTable::AcceptExposeAll(bool exposed, bool announce) {
    core_->Teaching().AcceptExposeAll(exposed, announce);
}

void CTable::PutExposeAll(bool exposed) {
    core_->Teaching().PutExposeAll(exposed);
}

void CTable::CancellCallForTD() {
    core_->Teaching().CancellCallForTD();
}

void CTable::AnswerEducationBoard(unsigned int board_id, bool found) {
    core_->Teaching().AnswerEducationBoard(board_id, found);
}

void CTable::OnTeacherButton() {
    core_->Teaching().OnTeacherButton();
}

void CTable::OnDirectorMenu() {
    core_->Teaching().OnDirectorMenu();
}

void CTable::OnLegend() {
    core_->Teaching().OnLegend();
}

void CTable::OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id) {
    core_->Teaching().OnAdjust(board_id, board_number, game_id);
}

unsigned long CTable::CallTD() {
    return core_->Teaching().CallTD();
}

unsigned long CTable::CancellTableCall() {
    return core_->Teaching().CancellTableCall();
}

unsigned long CTable::EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                             int value, bool can_rejoin) {
    return core_->Teaching().EjectPlayerFromContest(name, reason, value, can_rejoin);
}

void CTable::ViewPreviousChat() {
    core_->Teaching().ViewPreviousChat();
}

unsigned long CTable::AdjustScoreReq(int board_id, int game_id, int level, int strain,
                                     Direction declarer, int doubling, int tricks,
                                     const std::string& reason) {
    return core_->Teaching().AdjustScoreReq(board_id, game_id, level, strain, declarer, doubling,
                                            tricks, reason);
}

void CTable::SetLeader(Direction leader, Direction dummy) {
    core_->Play().SetLeader(leader, dummy);
}

void CTable::SetCurrentDirection(Direction direction) {
    core_->Play().SetCurrentDirection(direction);
}

void CTable::HandleTurnToPlay(Direction direction) {
    core_->Play().HandleTurnToPlay(direction);
}

void CTable::EnableTurnHand(Direction direction) {
    core_->Play().EnableTurnHand(direction);
}

void CTable::ChooseAutomaticCard(int position) {
    core_->Play().ChooseAutomaticCard(position);
}

void CTable::AddCard(Direction direction, const Card& card) {
    core_->Play().AddCard(direction, card);
}

void CTable::RemoveCard(Direction direction, const Card& card) {
    core_->Play().RemoveCard(direction, card);
}

void CTable::UpdateTrickScore(Direction winner, int tricks) {
    core_->Deal().UpdateTrickScore(winner, tricks);
}

void CTable::ShowDummy(Direction dummy) {
    core_->Play().ShowDummy(dummy);
}

void CTable::OpenContentPage() {
    core_->Round().OpenContentPage();
}

void CTable::CloseContentPage() {
    core_->Round().CloseContentPage();
}
