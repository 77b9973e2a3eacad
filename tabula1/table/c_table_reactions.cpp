/*
 * Forwards the table's entry points to topic parts reached through core_->parts(): chat, claims,
 * undo, convention card, video, results, money, hearts, spades, play, hands, teaching and round.
 * Nearly every body is a single call. String arguments taken by value are moved on, and the
 * unsigned long, bool, array and property results are handed back unchanged. PreviousDirection is
 * answered by a static function of UndoPart and never touches core_. GetBidDirection first turns a
 * direction into a screen position through the core's seat map, then reads the same per-position
 * store as GetBidPosition. Several wrappers reach a part method that has another name.
 */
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
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"
#include "tabula1/table/video_part.h"

// The reactions GuiTable forwards and the other operations of the table, each done by its topic.

void CTable::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    // The three strings were taken by value, so they are moved into the chat part instead of being
    // copied a second time; only flags is passed as a plain value.
    core_->parts().chat.OnChat(std::move(from), std::move(to), flags, std::move(text));
}

// Unlike OnChat, the text and prefix arrive by const reference and are passed on the same way, so
// the caller keeps ownership of them.
void CTable::AddChatLine(const std::string& text, const std::string& prefix, int icon) {
    core_->parts().chat.AddChatLine(text, prefix, icon);
}

void CTable::SystemChat(std::string text) {
    core_->parts().chat.SystemChat(std::move(text));
}

// The span only views the caller's bytes and carries their length. It is passed on by value, so no
// bytes are copied here, and the caller's buffer must outlive this call.
void CTable::ChatRxd(std::span<const uint8_t> message) {
    core_->parts().chat.ChatRxd(message);
}

void CTable::ShowError(std::string text) {
    core_->parts().chat.ShowError(std::move(text));
}

void CTable::ShowMessage(std::string text) {
    core_->parts().chat.ShowMessage(std::move(text));
}

// This is the chat part's own receive switch. TeacherBlockFlagReceive further down goes to the
// teaching part instead, so the two flags are kept in different places.
void CTable::ProhibitFlagReceive(bool prohibited) {
    core_->parts().chat.ProhibitFlagReceive(prohibited);
}

void CTable::SendChat(const std::string& text, const std::string& target) {
    core_->parts().chat.SendChat(text, target);
}

// Claims are split across four calls: OnClaim starts one from the button, AcceptRejectClaim
// handles a claim put to this seat, and the last two handle the other side's answer. The
// explanation is moved because it was taken by value.
void CTable::EnableClaimButton(bool enabled) {
    core_->parts().claims.EnableClaimButton(enabled);
}

void CTable::OnClaim() {
    core_->parts().claims.OnClaim();
}

void CTable::AcceptRejectClaim(Direction claimant, int tricks, std::string explanation) {
    core_->parts().claims.AcceptRejectClaim(claimant, tricks, std::move(explanation));
}

void CTable::ClaimRejected(Direction answering, Direction claimant) {
    core_->parts().claims.ClaimRejected(answering, claimant);
}

void CTable::ClaimAccepted(Direction claimant, int tricks) {
    core_->parts().claims.ClaimAccepted(claimant, tricks);
}

// The static UndoPart function is used, so this works before core_ or its parts exist and gives
// the same answer for any table.
Direction CTable::PreviousDirection(Direction direction) {
    return table::UndoPart::PreviousDirection(direction);
}

void CTable::OnUndoButton() {
    core_->parts().undo.OnUndoButton();
}

// call_undo and trick_number go to the undo part unchanged. Any choice between undoing a call and
// undoing a trick is made there, not here.
void CTable::AcceptRejectUndo(Direction requester, bool call_undo, int trick_number) {
    core_->parts().undo.AcceptRejectUndo(requester, call_undo, trick_number);
}

void CTable::UndoRejected(Direction answering, Direction asker, bool call_undo) {
    core_->parts().undo.UndoRejected(answering, asker, call_undo);
}

void CTable::UndoAccepted(Direction asker, bool call_undo, Direction answering) {
    core_->parts().undo.UndoAccepted(asker, call_undo, answering);
}

void CTable::CreateConventionCardDlg() {
    core_->parts().convention.CreateConventionCardDlg();
}

// The card text is moved on. ours goes with it unchanged, so the convention part alone decides
// which side's card is set.
void CTable::SetConvention(std::string card, bool ours) {
    core_->parts().convention.SetConvention(std::move(card), ours);
}

void CTable::SetConventionTeacher(std::string card) {
    core_->parts().convention.SetConventionTeacher(std::move(card));
}

void CTable::TeacherShowConventionCard() {
    core_->parts().convention.TeacherShowConventionCard();
}

// Whatever status the convention part returns is passed back to the caller unchanged.
unsigned long CTable::DistributeCC(const std::string& card_text) {
    return core_->parts().convention.DistributeCC(card_text);
}

// Three names are easy to mix up here. GetVideoProperties returns nothing and only triggers the
// part's own work. StoredVideoProperties reads the part's video_properties(). SetVideoProperties
// goes to StoreVideoProperties.
void CTable::GetVideoProperties() {
    core_->parts().video.GetVideoProperties();
}

// The properties come back by value, so the caller holds its own VIDEOPROPERTIES and not a
// reference into the part.
VIDEOPROPERTIES CTable::StoredVideoProperties() {
    return core_->parts().video.video_properties();
}

void CTable::SetVideoProperties(const VIDEOPROPERTIES& properties) {
    core_->parts().video.StoreVideoProperties(properties);
}

// The confirmation struct is passed by value to the part. The part's unsigned long status is
// returned unchanged, as are those of the three video calls that follow.
unsigned long CTable::StartVideoConnection(ConfirmVideoConnectionSt confirmation) {
    return core_->parts().video.StartVideoConnection(confirmation);
}

unsigned long CTable::InitVideoConnection() {
    return core_->parts().video.InitVideoConnection();
}

unsigned long CTable::VideoStarted() {
    return core_->parts().video.VideoStarted();
}

unsigned long CTable::VideoStopped() {
    return core_->parts().video.VideoStopped();
}

void CTable::ShowSidePage() {
    core_->parts().results.ShowSidePage();
}

// The overload with a page number and the one without both reach the results part. Choosing a
// default page for the first one is left to that part.
void CTable::ShowSidePage(int page) {
    core_->parts().results.ShowSidePage(page);
}

void CTable::UpdateLastTrick() {
    core_->parts().results.UpdateLastTrick();
}

void CTable::ShowLastTrick() {
    core_->parts().results.ShowLastTrick();
}

void CTable::InitResults() {
    core_->parts().results.InitResults();
}

// The results structs are passed by non-const reference, so the results part may change the
// caller's record.
void CTable::ShowBoardResults(BoardResultsSt& results) {
    core_->parts().results.ShowBoardResults(results);
}

void CTable::ShowBoardSpadesResults(SpadesBoardResultsSt& results) {
    core_->parts().results.ShowBoardSpadesResults(results);
}

void CTable::ShowBoardHeartsResults(HeartsBoardResultsSt& results) {
    core_->parts().results.ShowBoardHeartsResults(results);
}

void CTable::ShowOneBoardResult(BoardResultsSt& result) {
    core_->parts().results.ShowOneBoardResult(result);
}

void CTable::ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) {
    core_->parts().results.ShowOneBoardSpadesResult(result);
}

void CTable::SetScoreIntoResultsX(int first, int second, int third, int fourth) {
    core_->parts().results.SetScoreIntoResultsX(first, second, third, fourth);
}

void CTable::ClearRabber() {
    core_->parts().results.ClearRabber();
}

void CTable::ShowSpadesTeamOtherTableScore() {
    core_->parts().results.ShowSpadesTeamOtherTableScore();
}

// The pointer is forwarded as it is. Null checks, if any, belong to the called code.
void CTable::AcceptTourResults(TourResSt* results) {
    core_->parts().results.AcceptTourResults(results);
}

void CTable::OnReplay(int32_t board_id, int32_t game_id) {
    core_->parts().results.OnReplay(board_id, game_id);
}

void CTable::OnSelectedBoard(int32_t board_number, int32_t board_id) {
    core_->parts().results.OnSelectedBoard(board_number, board_id);
}

void CTable::SetRubberGameWinner(RubberGameWinnerSt* winner) {
    core_->parts().results.SetRubberGameWinner(winner);
}

void CTable::ReplayBoard(GameInfoMessageSt* game) {
    core_->parts().results.ReplayBoard(game);
}

void CTable::SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) {
    core_->parts().results.SetHeartsReplayAdditionalInfo(info);
}

void CTable::UpdateCashBalance4Money(double cash) {
    core_->parts().money.UpdateCashBalance4Money(cash);
}

void CTable::ShowLeave4Money() {
    core_->parts().money.ShowLeave4Money();
}

// This wrapper's name differs from its target: the seconds go to SetLeaveDialogDuration.
void CTable::SetDurationLeaveDlg4Money(int seconds) {
    core_->parts().money.SetLeaveDialogDuration(seconds);
}

// Refreshing the leave dialog means calling RestartLeaveDialog on the money part.
void CTable::RefreshLeaveDlg4Money() {
    core_->parts().money.RestartLeaveDialog();
}

// All five figures reach ShowMoneyCategoryInfo in the same order, with no conversion on the way.
void CTable::ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                                   double cash) {
    core_->parts().money.ShowMoneyCategoryInfo(fee, prize, compare_count, kind, cash);
}

void CTable::ShowNextBoard4Money(int seconds, double cash, bool ask) {
    core_->parts().money.ShowNextBoard4Money(seconds, cash, ask);
}

void CTable::UpdateRubberBoardResult(RubberBoardResultSt* result) {
    core_->parts().money.UpdateRubberBoardResult(result);
}

void CTable::UpdateRubberGameResult(RubberGameResultToClientSt* result) {
    core_->parts().money.UpdateRubberGameResult(result);
}

void CTable::StartHeartsPassing() {
    core_->parts().hearts.StartHeartsPassing();
}

// The click coordinates are dropped. Only the slot of the chosen passing card reaches the hearts
// part.
void CTable::OnPassingCardSelectBottom(int32_t /*x*/, int32_t /*y*/, int16_t slot) {
    core_->parts().hearts.OnPassingCardSelectBottom(slot);
}

void CTable::OnPassCards() {
    core_->parts().hearts.OnPassCards();
}

void CTable::AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) {
    core_->parts().hearts.AddHeartsPassingCards(info);
}

// The three positions come back as a std::array by value, straight from the hearts part.
std::array<int16_t, 3> CTable::TakeReceivedCardPositions() {
    return core_->parts().hearts.TakeReceivedCardPositions();
}

// The hearts part's answer is returned. CheckSpadesGameEnd below, by contrast, returns nothing.
bool CTable::CheckHeartsGameEnd() {
    return core_->parts().hearts.CheckHeartsGameEnd();
}

// Undo can only be switched off through this entry point. Nothing in this set of wrappers switches
// it back on.
void CTable::DisableUndo() {
    core_->parts().undo.SetUndoEnabled(false);
}

void CTable::ShowSpadesBets() {
    core_->parts().spades.ShowSpadesBets();
}

void CTable::StoreSpadesBet(Direction direction, int bet) {
    core_->parts().spades.StoreSpadesBet(direction, bet);
}

// The argument is a direction, cast to Direction and mapped to its screen position through the
// seat map. The spades bet stored for that position is then read. After any rotation,
// GetBidDirection(d) therefore equals GetBidPosition(PositionOf(d)).
int CTable::GetBidDirection(int16_t direction) {
    return core_->parts().spades.BetAtPosition(
        core_->seat_map().PositionOf(static_cast<Direction>(direction)));
}

// The position is used as it stands, with no seat-map lookup, so it must already be a screen
// position.
int CTable::GetBidPosition(int16_t position) {
    return core_->parts().spades.BetAtPosition(position);
}

void CTable::ShowSpadesTotals() {
    core_->parts().spades.ShowSpadesTotals();
}

void CTable::CheckSpadesGameEnd() {
    core_->parts().spades.CheckSpadesGameEnd();
}

void CTable::SetShowCards() {
    core_->parts().spades.SetShowCards();
}

void CTable::SetDoubleNil() {
    core_->parts().spades.SetDoubleNil();
}

// The dummy-display request goes to the play part, not to the teaching part.
void CTable::ShowDummyInsteadDeclarer(Direction dummy) {
    core_->parts().play.ShowDummyInsteadDeclarer(dummy);
}

void CTable::TeacherBlockFlagReceive(bool blocked) {
    core_->parts().teaching.TeacherBlockFlagReceive(blocked);
}

void CTable::AcceptExposeHand(const std::array<Direction, 4>&, const std::array<std::string, 4>&,
                              const std::array<bool, 4>&) {}

// Both flags go to the teaching part unchanged. PutExposeAll below passes only the exposed flag.
void CTable::AcceptExposeAll(bool exposed, bool announce) {
    core_->parts().teaching.AcceptExposeAll(exposed, announce);
}

void CTable::PutExposeAll(bool exposed) {
    core_->parts().teaching.PutExposeAll(exposed);
}

void CTable::CancellCallForTD() {
    core_->parts().teaching.CancellCallForTD();
}

void CTable::AnswerEducationBoard(unsigned int board_id, bool found) {
    core_->parts().teaching.AnswerEducationBoard(board_id, found);
}

void CTable::OnTeacherButton() {
    core_->parts().teaching.OnTeacherButton();
}

void CTable::OnDirectorMenu() {
    core_->parts().teaching.OnDirectorMenu();
}

void CTable::OnLegend() {
    core_->parts().teaching.OnLegend();
}

void CTable::OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id) {
    core_->parts().teaching.OnAdjust(board_id, board_number, game_id);
}

// The status from the teaching part is returned unchanged. The same holds for CancellTableCall,
// EjectPlayerFromContest and AdjustScoreReq.
unsigned long CTable::CallTD() {
    return core_->parts().teaching.CallTD();
}

unsigned long CTable::CancellTableCall() {
    return core_->parts().teaching.CancellTableCall();
}

unsigned long CTable::EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                             int value, bool can_rejoin) {
    return core_->parts().teaching.EjectPlayerFromContest(name, reason, value, can_rejoin);
}

void CTable::ViewPreviousChat() {
    core_->parts().teaching.ViewPreviousChat();
}

unsigned long CTable::AdjustScoreReq(int board_id, int game_id, int level, int strain,
                                     Direction declarer, int doubling, int tricks,
                                     const std::string& reason) {
    // The full adjusted contract and its reason reach the teaching part exactly as received, in
    // the same order.
    return core_->parts().teaching.AdjustScoreReq(board_id, game_id, level, strain, declarer,
                                                  doubling, tricks, reason);
}

// Leader and dummy travel together in a single call, so the play part gets both at once.
void CTable::SetLeader(Direction leader, Direction dummy) {
    core_->parts().play.SetLeader(leader, dummy);
}

void CTable::SetCurrentDirection(Direction direction) {
    core_->parts().play.SetCurrentDirection(direction);
}

void CTable::HandleTurnToPlay(Direction direction) {
    core_->parts().play.HandleTurnToPlay(direction);
}

void CTable::EnableTurnHand(Direction direction) {
    core_->parts().play.EnableTurnHand(direction);
}

// The argument is a position, not a Direction, so it is passed through with no seat-map
// conversion.
void CTable::ChooseAutomaticCard(int position) {
    core_->parts().play.ChooseAutomaticCard(position);
}

// Added cards go to the play part, but RemoveCard and UpdateTrickScore below go to the hands part.
void CTable::AddCard(Direction direction, const Card& card) {
    core_->parts().play.AddCard(direction, card);
}

void CTable::RemoveCard(Direction direction, const Card& card) {
    core_->parts().hands.RemoveCard(direction, card);
}

void CTable::UpdateTrickScore(Direction winner, int tricks) {
    core_->parts().hands.UpdateTrickScore(winner, tricks);
}

void CTable::ShowDummy(Direction dummy) {
    core_->parts().play.ShowDummy(dummy);
}

// Opening and closing the content page belong to the round part.
void CTable::OpenContentPage() {
    core_->parts().round.OpenContentPage();
}

void CTable::CloseContentPage() {
    core_->parts().round.CloseContentPage();
}
