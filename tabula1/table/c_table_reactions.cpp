#include <span>
#include <string>
#include <utility>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"
#include "tabula1/table/video_part.h"

// The reactions GuiTable forwards and the other operations of the table, each done by its topic.

void CTable::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    Chat().OnChat(std::move(from), std::move(to), flags, std::move(text));
}

void CTable::AddChatLine(const std::string& text, const std::string& prefix, int icon) {
    Chat().AddChatLine(text, prefix, icon);
}

void CTable::SystemChat(std::string text) {
    Chat().SystemChat(std::move(text));
}

void CTable::ChatRxd(std::span<const uint8_t> message) {
    Chat().ChatRxd(message);
}

void CTable::ShowError(std::string text) {
    Chat().ShowError(std::move(text));
}

void CTable::ShowMessage(std::string text) {
    Chat().ShowMessage(std::move(text));
}

void CTable::ProhibitFlagReceive(bool prohibited) {
    Chat().ProhibitFlagReceive(prohibited);
}

void CTable::SendChat(const std::string& text, const std::string& target) {
    Chat().SendChat(text, target);
}

void CTable::EnableClaimButton(bool enabled) {
    Claims().EnableClaimButton(enabled);
}

void CTable::OnClaim() {
    Claims().OnClaim();
}

void CTable::AcceptRejectClaim(Direction claimant, int tricks, std::string explanation) {
    Claims().AcceptRejectClaim(claimant, tricks, std::move(explanation));
}

void CTable::ClaimRejected(Direction answering, Direction claimant) {
    Claims().ClaimRejected(answering, claimant);
}

void CTable::ClaimAccepted(Direction claimant, int tricks) {
    Claims().ClaimAccepted(claimant, tricks);
}

Direction CTable::PreviousDirection(Direction direction) {
    return table::UndoPart::PreviousDirection(direction);
}

void CTable::OnUndoButton() {
    Undo().OnUndoButton();
}

void CTable::AcceptRejectUndo(Direction requester, bool call_undo, int trick_number) {
    Undo().AcceptRejectUndo(requester, call_undo, trick_number);
}

void CTable::UndoRejected(Direction answering, Direction asker, bool call_undo) {
    Undo().UndoRejected(answering, asker, call_undo);
}

void CTable::UndoAccepted(Direction asker, bool call_undo, Direction answering) {
    Undo().UndoAccepted(asker, call_undo, answering);
}

void CTable::CreateConventionCardDlg() {
    Convention().CreateConventionCardDlg();
}

void CTable::SetConvention(std::string card, bool ours) {
    Convention().SetConvention(std::move(card), ours);
}

void CTable::SetConventionTeacher(std::string card) {
    Convention().SetConventionTeacher(std::move(card));
}

void CTable::TeacherShowConventionCard() {
    Convention().TeacherShowConventionCard();
}

unsigned long CTable::DistributeCC(const std::string& card_text) {
    return Convention().DistributeCC(card_text);
}

void CTable::GetVideoProperties() {
    Video().GetVideoProperties();
}

unsigned long CTable::StartVideoConnection(ConfirmVideoConnectionSt confirmation) {
    return Video().StartVideoConnection(confirmation);
}

unsigned long CTable::InitVideoConnection() {
    return Video().InitVideoConnection();
}

unsigned long CTable::VideoStarted() {
    return Video().VideoStarted();
}

unsigned long CTable::VideoStopped() {
    return Video().VideoStopped();
}

void CTable::ShowSidePage() {
    Results().ShowSidePage();
}

void CTable::ShowSidePage(int page) {
    Results().ShowSidePage(page);
}

void CTable::UpdateLastTrick() {
    Results().UpdateLastTrick();
}

void CTable::ShowLastTrick() {
    Results().ShowLastTrick();
}

void CTable::InitResults() {
    Results().InitResults();
}

void CTable::ShowBoardResults(BoardResultsSt& results) {
    Results().ShowBoardResults(results);
}

void CTable::ShowBoardSpadesResults(SpadesBoardResultsSt& results) {
    Results().ShowBoardSpadesResults(results);
}

void CTable::ShowBoardHeartsResults(HeartsBoardResultsSt& results) {
    Results().ShowBoardHeartsResults(results);
}

void CTable::ShowOneBoardResult(BoardResultsSt& result) {
    Results().ShowOneBoardResult(result);
}

void CTable::ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) {
    Results().ShowOneBoardSpadesResult(result);
}

void CTable::SetScoreIntoResultsX(int first, int second, int third, int fourth) {
    Results().SetScoreIntoResultsX(first, second, third, fourth);
}

void CTable::ClearRabber() {
    Results().ClearRabber();
}

void CTable::ShowSpadesTeamOtherTableScore() {
    Results().ShowSpadesTeamOtherTableScore();
}

void CTable::AcceptTourResults(TourResSt* results) {
    Results().AcceptTourResults(results);
}

void CTable::OnReplay(int32_t board_id, int32_t game_id) {
    Results().OnReplay(board_id, game_id);
}

void CTable::OnSelectedBoard(int32_t board_number, int32_t board_id) {
    Results().OnSelectedBoard(board_number, board_id);
}

void CTable::SetRubberGameWinner(RubberGameWinnerSt* winner) {
    Results().SetRubberGameWinner(winner);
}

void CTable::ReplayBoard(GameInfoMessageSt* game) {
    Results().ReplayBoard(game);
}

void CTable::SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) {
    Results().SetHeartsReplayAdditionalInfo(info);
}

void CTable::UpdateCashBalance4Money(double cash) {
    Money().UpdateCashBalance4Money(cash);
}

void CTable::ShowLeave4Money() {
    Money().ShowLeave4Money();
}

void CTable::ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                                   double cash) {
    Money().ShowMoneyCategoryInfo(fee, prize, compare_count, kind, cash);
}

void CTable::ShowNextBoard4Money(int seconds, double cash, bool ask) {
    Money().ShowNextBoard4Money(seconds, cash, ask);
}

void CTable::UpdateRubberBoardResult(RubberBoardResultSt* result) {
    Money().UpdateRubberBoardResult(result);
}

void CTable::UpdateRubberGameResult(RubberGameResultToClientSt* result) {
    Money().UpdateRubberGameResult(result);
}

void CTable::StartHeartsPassing() {
    Hearts().StartHeartsPassing();
}

void CTable::OnPassingCardSelectBottom(int32_t /*x*/, int32_t /*y*/, int16_t slot) {
    Hearts().OnPassingCardSelectBottom(slot);
}

void CTable::OnPassCards() {
    Hearts().OnPassCards();
}

void CTable::AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) {
    Hearts().AddHeartsPassingCards(info);
}

std::array<int16_t, 3> CTable::TakeReceivedCardPositions() {
    return Hearts().TakeReceivedCardPositions();
}

bool CTable::CheckHeartsGameEnd() {
    return Hearts().CheckHeartsGameEnd();
}

void CTable::DisableUndo() {
    Hearts().DisableUndo();
}

void CTable::ShowSpadesBets() {
    Spades().ShowSpadesBets();
}

void CTable::ShowSpadesTotals() {
    Spades().ShowSpadesTotals();
}

void CTable::CheckSpadesGameEnd() {
    Spades().CheckSpadesGameEnd();
}

void CTable::SetShowCards() {
    Spades().SetShowCards();
}

void CTable::SetDoubleNil() {
    Spades().SetDoubleNil();
}

void CTable::ShowDummyInsteadDeclarer(Direction dummy) {
    Spades().ShowDummyInsteadDeclarer(dummy);
}

void CTable::TeacherBlockFlagReceive(bool blocked) {
    Teaching().TeacherBlockFlagReceive(blocked);
}

void CTable::AcceptExposeHand(const std::array<Direction, 4>&, const std::array<std::string, 4>&,
                              const std::array<bool, 4>&) {}

void CTable::AcceptExposeAll(bool exposed, bool announce) {
    Teaching().AcceptExposeAll(exposed, announce);
}

void CTable::PutExposeAll(bool exposed) {
    Teaching().PutExposeAll(exposed);
}

void CTable::CancellCallForTD() {
    Teaching().CancellCallForTD();
}

void CTable::AnswerEducationBoard(unsigned int board_id, bool found) {
    Teaching().AnswerEducationBoard(board_id, found);
}

void CTable::OnTeacherButton() {
    Teaching().OnTeacherButton();
}

void CTable::OnDirectorMenu() {
    Teaching().OnDirectorMenu();
}

void CTable::OnLegend() {
    Teaching().OnLegend();
}

void CTable::OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id) {
    Teaching().OnAdjust(board_id, board_number, game_id);
}

unsigned long CTable::CallTD() {
    return Teaching().CallTD();
}

unsigned long CTable::CancellTableCall() {
    return Teaching().CancellTableCall();
}

unsigned long CTable::EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                             int value, bool can_rejoin) {
    return Teaching().EjectPlayerFromContest(name, reason, value, can_rejoin);
}

void CTable::ViewPreviousChat() {
    Teaching().ViewPreviousChat();
}

unsigned long CTable::AdjustScoreReq(int board_id, int game_id, int level, int strain, int declarer,
                                     int doubling, int tricks, const std::string& reason) {
    return Teaching().AdjustScoreReq(board_id, game_id, level, strain, declarer, doubling, tricks,
                                     reason);
}

void CTable::SetLeader(Direction leader, Direction dummy) {
    Play().SetLeader(leader, dummy);
}

void CTable::SetCurrentDirection(Direction direction) {
    Play().SetCurrentDirection(direction);
}

void CTable::HandleTurnToPlay(Direction direction) {
    Play().HandleTurnToPlay(direction);
}

void CTable::EnableTurnHand(Direction direction) {
    Play().EnableTurnHand(direction);
}

void CTable::ChooseAutomaticCard(int position) {
    Play().ChooseAutomaticCard(position);
}

void CTable::AddCard(Direction direction, const Card& card) {
    Play().AddCard(direction, card);
}

void CTable::RemoveCard(Direction direction, const Card& card) {
    Play().RemoveCard(direction, card);
}

void CTable::UpdateTrickScore(Direction winner, int tricks) {
    Play().UpdateTrickScore(winner, tricks);
}

void CTable::ShowDummy(Direction dummy) {
    Play().ShowDummy(dummy);
}

void CTable::SetUndoEnabled(bool enabled) {
    view_->Enable(table::kUndo, enabled);
    Undo().set_enabled(enabled);
}

void CTable::StartGameClock() {
    Play().StartGameClock();
}

void CTable::StopGameClock() {
    Play().StopGameClock();
}

void CTable::OpenContentPage() {
    Play().OpenContentPage();
}

void CTable::CloseContentPage() {
    Play().CloseContentPage();
}
