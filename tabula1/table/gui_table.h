/*
 * Declares the hook that a CTable plugs into the BaseTableGui interface. One object holds a
 * pointer to a CTable and overrides every callback of the interface. The callbacks cover chat,
 * seating and kibitzers, bidding and play, claims and undo, scores for bridge, hearts and spades,
 * money tables, video and replays. The copy operations are defaulted and the pointer is the only
 * member, so copies all point at the same table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "tabula1/gui/base_table_gui.h"

// Only declared here, because this header holds nothing but a pointer to it.
class CTable;

// The window the sessions report to: forwards each call to the table control it serves, which
// it does not own. Created by every ITabula2::Init.
class GuiTable : public BaseTableGui {
  public:
    // Stores the pointer as given. The table must outlive this object and every copy of it,
    // because nothing here owns or releases it.
    explicit GuiTable(CTable* table) : table_(table) {}
    // Defaulted copies duplicate the pointer, so the original and the copy forward to one and the
    // same table.
    GuiTable(const GuiTable&) = default;
    GuiTable& operator=(const GuiTable&) = default;
    // Destroying the object drops only the pointer and leaves the table alive.
    ~GuiTable() override = default;

    // Strings come in by value, so the caller's text is copied or moved into the call.
    void OnChat(std::string from, std::string to, unsigned int flags, std::string text) override;
    bool IsTournament() override;

    // Scoring and flow callbacks for rubber bridge, hearts passing, money tables and spades. The
    // result structures arrive by pointer or by reference, not by value.
    void UpdateRubberBoardResult(RubberBoardResultSt* result) override;
    void UpdateRubberGameResult(RubberGameResultToClientSt* result) override;
    void SetRubberGameWinner(RubberGameWinnerSt* winner) override;
    void AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) override;
    void StartHeartsPassing() override;
    void UpdateCashBalance4Money(double balance) override;
    void SetDurationLeaveDlg4Money(int seconds) override;
    void ShowLeave4Money() override;
    void ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                               double cash) override;
    void SetNewStartGameTimer(int start) override;
    void SetPauseGameTimer() override;
    void RefreshLeaveDlg4Money() override;
    void ShowNextBoard4Money(int value, double amount, bool flag) override;
    void ShowSpadesTeamOtherTableScore() override;
    void ClearRabber() override;
    void ShowDummyInsteadDeclarer(Direction direction) override;
    void KibitzingNotAllowed() override;
    void SetSpadesScoreIntoResultsX(int ns_total, int ew_total, int ns_bags, int ew_bags) override;
    void SetShowCards() override;
    void SetDoubleNil() override;
    void ShowBoardSpadesResults(SpadesBoardResultsSt& results) override;
    void ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) override;

    // GetBidDirection and GetBidPosition return a value to their caller. They ask the table for an
    // answer instead of only telling it something.
    void ShowSpadesBets(const BidMessageSt* bet) override;
    int GetBidDirection(short direction) override;
    void ErrorMsg(std::string text) override;
    void ShowError(std::string text) override;
    void SystemChat(std::string text) override;
    void ShowMessage(std::string text) override;
    void ShowKibitzerDetails(SelectedKibitzerSt* details) override;
    void ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) override;
    void TeacherBlockFlagReceive(bool blocked) override;
    void ProhibitFlagReceive(bool prohibited) override;
    // Each array is fixed at four entries, so a caller must supply a value for every seat.
    void AcceptExposeHand(const std::array<Direction, 4>& directions,
                          const std::array<std::string, 4>& names,
                          const std::array<bool, 4>& exposed) override;
    void AcceptExposeAll(bool exposed) override;
    void PutExposeAll(bool exposed) override;
    // Unlike the seating notices around it, this one returns a bool to the session.
    bool AcceptNewPlayer(std::string name, const Direction& direction,
                         const PlayerForReqSt& player) override;
    void AddPlayerToMyTable(std::string name, const Direction& direction) override;
    void AddKibitzerToMyTable(std::string name, const engine::KibitzMode& mode,
                              const bool& director, const bool& teacher) override;
    void KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher,
                           bool ejected) override;
    void ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction) override;
    void JoinRejected(std::string name, const Direction& direction,
                      engine::RejectReason reason) override;
    void PlayerLeftTable(std::string name, const Direction& direction,
                         engine::LeaveReason reason) override;
    void CloseTable(std::string name) override;
    // This and IsDeskGui are the only two callbacks declared const, so they cannot change the
    // forwarding object.
    bool IsExiting() const override;
    void ShowTable() override;
    void InitResults() override;
    void StartSit() override;
    void ShowPlayerPicture(const Direction& direction) override;
    void CancellCallForTD() override;
    void DisablePlaying(long value) override;
    void StartGame() override;
    void AnswerEducationBoard(unsigned int board_id, bool answer) override;
    void ExplainBid(const Direction& asker, int number) override;
    void AcceptBidExplanation(std::string text, int number, const Direction& direction) override;
    void AcceptRejectClaim(const Direction& claimant, int tricks, std::string explanation) override;
    void ClaimRejected(const Direction& answering, const Direction& claimant) override;
    void ClaimAccepted(const Direction& claimant, int tricks) override;
    void AddBid(Direction bidder, const BidSeq& call) override;
    void AddCard(const Direction& direction, const Card& card) override;
    void RemoveCard(const Direction& direction, const Card& card) override;
    void ShowDummy(Direction dummy) override;
    void UpdateTrickScore(const Direction& winner, int tricks) override;
    void SetCurrentDirection(Direction direction) override;
    void SetLeader(Direction leader, Direction dummy) override;
    void SetBidDirection(Direction bidder) override;
    void ShowScore(const Contract& contract, Direction declarer, int result,
                   const CScore& score) override;
    void ShowBoardResults(BoardResultsSt& results) override;
    void ShowBoardResults(std::string text) override;
    void ShowOneBoardResult(BoardResultsSt& result) override;
    void ShowIconPlayerOnTable() override;
    // In the video callbacks, the VIDEOPROPERTIES struct goes out by value here and comes in by
    // pointer in SetVideoProperties. The four connection calls each return an unsigned long to the
    // caller.
    VIDEOPROPERTIES GetVideoProperties() override;
    unsigned long StartVideoConnection(ConfirmVideoConnectionSt confirmation) override;
    unsigned long InitVideoConnection() override;
    unsigned long VideoStarted() override;
    unsigned long VideoStopped() override;
    void SetVideoProperties(VIDEOPROPERTIES* properties) override;
    void ReplayBoard(GameInfoMessageSt* game) override;
    // Raw message bytes arrive as a read-only span, here and in ChatRxd. The callee sees the
    // caller's buffer without owning it.
    void ReplayInfoViewLobby(std::span<const uint8_t> message) override;
    void PlayerExcludedFromTable() override;
    void SeatTaken() override;
    void PlayerNotExist() override;
    void NoMoreBoardsAllowed() override;
    void FinishedRound() override;
    void FinishedTournament() override;
    void MoveToNextRound() override;
    void InformChangeMode() override;
    void SessionLost() override;
    void ChatRxd(std::span<const uint8_t> message) override;
    void SkipHand() override;
    bool IsDeskGui() const override;
    void SetConvention(std::string card, bool ours) override;
    void SetConventionTeacher(std::string card) override;
    void AcceptRejectUndo(const Direction& requester, bool call_undo, int trick_number) override;
    void UndoRejected(const Direction& answering, const Direction& asker, bool call_undo) override;
    void UndoAccepted(const Direction& asker, bool call_undo, const Direction& answering) override;
    void UpdateTableRoundCounter(int current_round, int rounds, int seconds,
                                 int round_kind) override;
    void SetConnectionSpeed(Direction direction, int speed) override;
    void AcceptTourResults(TourResSt* results) override;

    void ShowBoardHeartsResults(HeartsBoardResultsSt& results) override;
    void ClearTable() override;
    void ShowTeamInfo(int number, std::string text) override;
    void ShowMyCards() override;
    int GetBidPosition(short position) override;
    void SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) override;
    void SetHeartsScoreIntoResultsX(int north, int east, int south, int west) override;

  private:
    // Set by the constructor and changed afterwards only by copy assignment.
    CTable* table_;
};
