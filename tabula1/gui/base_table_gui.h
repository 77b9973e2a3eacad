/*
 * Declares the window interface that the sessions drive, in two kinds of operation. The optional
 * game-variant hooks have empty bodies, so a window overrides only those its variants use. Every
 * other operation is pure and must be implemented. Most calls push state from the session into the
 * window. A few are queries whose answer the session reads back, such as AcceptNewPlayer,
 * IsExiting, IsDeskGui, the two bet lookups and GetVideoProperties.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "logging/seat_direction.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/gui/base_gui.h"
#include "tabula1/gui/gui_records.h"

// The table window as the table, game and chat sessions see it. The order of the virtual
// operations is part of the interface: keep it. Records passed by pointer or reference are
// valid during the call only.
class BaseTableGui : public BaseGui {
  public:
    // These are written out because the user-declared destructor below stops the implicit move
    // operations and leaves the implicit copies deprecated; copying stays allowed, as in BaseGui.
    BaseTableGui() = default;
    BaseTableGui(const BaseTableGui&) = default;
    BaseTableGui& operator=(const BaseTableGui&) = default;
    // Public and virtual here, unlike BaseGui's protected one, so a window may be deleted through
    // a BaseTableGui pointer and its own destructor still runs.
    virtual ~BaseTableGui() = default;

    // Spades, hearts, money play and rubber bridge: a window that does not show them ignores
    // these calls.
    virtual void UpdateRubberBoardResult(RubberBoardResultSt* /*result*/) {}
    virtual void UpdateRubberGameResult(RubberGameResultToClientSt* /*result*/) {}
    virtual void SetRubberGameWinner(RubberGameWinnerSt* /*winner*/) {}
    virtual void AddHeartsPassingCards(HeartsGameAdditionalInfoSt* /*info*/) {}
    virtual void StartHeartsPassing() {}
    virtual void UpdateCashBalance4Money(double /*balance*/) {}
    virtual void SetDurationLeaveDlg4Money(int /*seconds*/) {}
    virtual void ShowLeave4Money() {}
    virtual void ShowMoneyCategoryInfo(double /*fee*/, double /*prize*/, int /*compare_count*/,
                                       int /*kind*/, double /*cash*/) {}
    virtual void SetNewStartGameTimer(int /*start*/) {}
    virtual void SetPauseGameTimer() {}
    virtual void RefreshLeaveDlg4Money() {}
    virtual void ShowNextBoard4Money(int /*value*/, double /*amount*/, bool /*flag*/) {}
    virtual void ShowSpadesTeamOtherTableScore() {}
    virtual void ClearRabber() {}
    virtual void ShowDummyInsteadDeclarer(Direction /*direction*/) {}
    virtual void KibitzingNotAllowed() {}
    // Takes totals and bags per side, whereas the hearts counterpart near the end takes one score
    // per seat.
    virtual void SetSpadesScoreIntoResultsX(int /*ns_total*/, int /*ew_total*/, int /*ns_bags*/,
                                            int /*ew_bags*/) {}
    virtual void SetShowCards() {}
    virtual void SetDoubleNil() {}
    virtual void ShowBoardSpadesResults(SpadesBoardResultsSt& /*results*/) {}
    virtual void ShowOneBoardSpadesResult(SpadesBoardResultsSt& /*result*/) {}

    // Stores the bet of the bidder in the message and shows the bets.
    virtual void ShowSpadesBets(const BidMessageSt* bet) = 0;
    // The bet shown for a seat; -1 when none is known.
    virtual int GetBidDirection(short direction) = 0;
    virtual void ErrorMsg(std::string text) = 0;
    virtual void ShowError(std::string text) = 0;
    virtual void SystemChat(std::string text) = 0;
    virtual void ShowMessage(std::string text) = 0;
    // SelectedKibitzerSt is only forward-declared in gui_records.h, so a window can read the
    // record only where its full definition is included.
    virtual void ShowKibitzerDetails(SelectedKibitzerSt* details) = 0;
    virtual void ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) = 0;
    virtual void TeacherBlockFlagReceive(bool blocked) = 0;
    virtual void ProhibitFlagReceive(bool prohibited) = 0;
    // The three arrays are read by the same index: entry i of names and of exposed belongs to the
    // seat in directions[i].
    virtual void AcceptExposeHand(const std::array<Direction, 4>& directions,
                                  const std::array<std::string, 4>& names,
                                  const std::array<bool, 4>& exposed) = 0;
    virtual void AcceptExposeAll(bool exposed) = 0;
    virtual void PutExposeAll(bool exposed) = 0;
    // True when the user lets the player sit.
    virtual bool AcceptNewPlayer(std::string name, const Direction& direction,
                                 const PlayerForReqSt& player) = 0;
    virtual void AddPlayerToMyTable(std::string name, const Direction& direction) = 0;
    virtual void AddKibitzerToMyTable(std::string name, const engine::KibitzMode& mode,
                                      const bool& director, const bool& teacher) = 0;
    virtual void KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher,
                                   bool ejected) = 0;
    virtual void ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction) = 0;
    virtual void JoinRejected(std::string name, const Direction& direction,
                              engine::RejectReason reason) = 0;
    virtual void PlayerLeftTable(std::string name, const Direction& direction,
                                 engine::LeaveReason reason) = 0;
    virtual void CloseTable(std::string name) = 0;
    // A const query rather than an action: the session reads its answer and nothing on the window
    // is meant to change.
    virtual bool IsExiting() const = 0;
    virtual void ShowTable() = 0;
    virtual void InitResults() = 0;
    virtual void StartSit() = 0;
    virtual void ShowPlayerPicture(const Direction& direction) = 0;
    virtual void CancellCallForTD() = 0;
    virtual void DisablePlaying(long value) = 0;
    virtual void StartGame() = 0;
    virtual void AnswerEducationBoard(unsigned int board_id, bool answer) = 0;
    virtual void ExplainBid(const Direction& asker, int number) = 0;
    virtual void AcceptBidExplanation(std::string text, int number, const Direction& direction) = 0;
    virtual void AcceptRejectClaim(const Direction& claimant, int tricks,
                                   std::string explanation) = 0;
    virtual void ClaimRejected(const Direction& answering, const Direction& claimant) = 0;
    virtual void ClaimAccepted(const Direction& claimant, int tricks) = 0;
    virtual void AddBid(Direction bidder, const BidSeq& call) = 0;
    virtual void AddCard(const Direction& direction, const Card& card) = 0;
    virtual void RemoveCard(const Direction& direction, const Card& card) = 0;
    virtual void ShowDummy(Direction dummy) = 0;
    virtual void UpdateTrickScore(const Direction& winner, int tricks) = 0;
    virtual void SetCurrentDirection(Direction direction) = 0;
    virtual void SetLeader(Direction leader, Direction dummy) = 0;
    virtual void SetBidDirection(Direction bidder) = 0;
    virtual void ShowScore(const Contract& contract, Direction declarer, int result,
                           const CScore& score) = 0;
    // Overloaded with the text form below. A window class that overrides only one form hides the
    // other for calls made through that class, so override both together.
    virtual void ShowBoardResults(BoardResultsSt& results) = 0;
    virtual void ShowBoardResults(std::string text) = 0;
    // Takes the same record type as the many-board form; the window tells the two apart only by
    // which operation is called.
    virtual void ShowOneBoardResult(BoardResultsSt& result) = 0;
    virtual void ShowIconPlayerOnTable() = 0;
    // Returns the properties by value, so the session holds its own copy. SetVideoProperties
    // further down hands them in by pointer, valid only during that call.
    virtual VIDEOPROPERTIES GetVideoProperties() = 0;
    // The confirmation comes by value, so unlike the records passed by pointer, the window may
    // keep it after returning.
    virtual unsigned long StartVideoConnection(ConfirmVideoConnectionSt confirmation) = 0;
    virtual unsigned long InitVideoConnection() = 0;
    virtual unsigned long VideoStarted() = 0;
    virtual unsigned long VideoStopped() = 0;
    virtual void SetVideoProperties(VIDEOPROPERTIES* properties) = 0;
    virtual void ReplayBoard(GameInfoMessageSt* game) = 0;
    // The whole lobby view message 423.
    virtual void ReplayInfoViewLobby(std::span<const uint8_t> message) = 0;
    virtual void PlayerExcludedFromTable() = 0;
    virtual void SeatTaken() = 0;
    virtual void PlayerNotExist() = 0;
    virtual void NoMoreBoardsAllowed() = 0;
    virtual void FinishedRound() = 0;
    virtual void FinishedTournament() = 0;
    virtual void MoveToNextRound() = 0;
    virtual void InformChangeMode() = 0;
    virtual void SessionLost() = 0;
    // The whole chat message 500.
    virtual void ChatRxd(std::span<const uint8_t> message) = 0;
    virtual void SkipHand() = 0;
    virtual bool IsDeskGui() const = 0;
    virtual void SetConvention(std::string card, bool ours) = 0;
    virtual void SetConventionTeacher(std::string card) = 0;
    virtual void AcceptRejectUndo(const Direction& requester, bool call_undo, int trick_number) = 0;
    virtual void UndoRejected(const Direction& answering, const Direction& asker,
                              bool call_undo) = 0;
    virtual void UndoAccepted(const Direction& asker, bool call_undo,
                              const Direction& answering) = 0;
    virtual void UpdateTableRoundCounter(int first, int second, int third, int fourth) = 0;
    virtual void SetConnectionSpeed(Direction direction, int speed) = 0;
    virtual void AcceptTourResults(TourResSt* results) = 0;

    // Pure, unlike the spades result hooks near the top, so every window must show hearts board
    // results.
    virtual void ShowBoardHeartsResults(HeartsBoardResultsSt& results) = 0;
    // Clears everything that belongs to a deal.
    virtual void ClearTable() = 0;
    virtual void ShowTeamInfo(int number, std::string text) = 0;
    virtual void ShowMyCards() = 0;
    // The bet shown at a screen position (0 bottom, 1 left, 2 top, 3 right); -1 when none.
    virtual int GetBidPosition(short position) = 0;
    virtual void SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) = 0;
    // One score per seat, in north, east, south, west order; pure, unlike the spades score hook,
    // so every window must take it.
    virtual void SetHeartsScoreIntoResultsX(int north, int east, int south, int west) = 0;
};
