/*
 * A test window that tests derive from. Most actions append one formatted line to calls, while
 * queries answer from fields the test sets beforehand. Record joins an operation name with the
 * text of each argument, and the Text overloads decide how each argument type reads. Changing one
 * overload therefore changes every expected line that uses that type. ShowSpadesBets stores into
 * the same bets array that both bet queries read, so the write and the reads stay consistent.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/gui/base_table_gui.h"

namespace gui_testing {

// A table window that writes each call of the GUI interface as one line, "AddBid(East,1C)", in
// the order made, so tests compare what a session showed with a list of expected lines. It
// overrides only the operations every window must have; a test that watches one of the
// optional ones derives from it. Answers come from public fields.
class RecordingTableGui : public BaseTableGui {
  public:
    // The class never clears this: lines accumulate across a test until the test empties the
    // vector.
    std::vector<std::string> calls;
    // Bets by direction, answered by GetBidDirection and GetBidPosition alike.
    std::array<int, 4> bets{-1, -1, -1, -1};
    // The answer AcceptNewPlayer gives; the request is recorded whichever value is set.
    bool accept_new_player = true;
    // Read by IsExiting. IsExiting, IsDeskGui and IsTournament add no line, since they only answer
    // from these fields.
    bool exiting = false;
    bool desk = false;
    bool tournament = false;
    // Read by GetVideoProperties and overwritten whole by SetVideoProperties; neither adds a line.
    VIDEOPROPERTIES video;

    // The Text overloads are picked by each argument's static type; ints, longs and unsigned
    // values print in decimal.
    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(long value) { return std::to_string(value); }
    static std::string Text(unsigned int value) { return std::to_string(value); }
    // std::to_string prints six decimals, so 2.5 records as 2.500000.
    static std::string Text(double value) { return std::to_string(value); }
    // Bools print as true or false, e.g. AcceptExposeAll(true).
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(const std::string& value) { return value; }
    // Directions print by name through DirectionName, e.g. East.
    static std::string Text(Direction value) { return DirectionName(value); }
    // A card prints as its numeric value from GetValue, not as rank and suit.
    static std::string Text(const Card& card) { return std::to_string(card.GetValue()); }
    static std::string Text(const BidSeq& call) {
        // An alerted call gains a trailing '!', so an alerted 1C from East records as
        // AddBid(East,1C!).
        return call.ToString() + (call.IsAlerted() ? "!" : "");
    }
    static std::string Text(const Contract& contract) {
        // An unset strain prints '-' without calling ContractText.
        return contract.strain == Contract::kUnsetStrain ? "-" : ContractText(contract);
    }
    static std::string Text(const CScore& score) {
        // A score reads NS then the north-south score and EW then the east-west one, e.g. NS 420
        // EW 0.
        return "NS " + std::to_string(score.GetNSScore()) + " EW " +
               std::to_string(score.GetEWScore());
    }
    // A record prints only whether its pointer is null, so a test sees that a record arrived but
    // not its contents. Every caller casts its record pointer to const void* to reach this one
    // overload.
    static std::string Text(const void* record) { return record != nullptr ? "record" : "null"; }

    // The fold adds a comma and the argument's text for each argument, and the first comma is then
    // dropped. So Record("AddBid", East, call) yields AddBid(East,1C), and Record("ShowTable")
    // yields ShowTable().
    template <typename... Args>
    void Record(const char* name, const Args&... args) {
        std::string line;
        ((line += "," + Text(args)), ...);
        // substr(1) on an empty string would throw std::out_of_range, so a call with no arguments
        // keeps the empty line instead.
        calls.push_back(std::string(name) + "(" + (line.empty() ? line : line.substr(1)) + ")");
    }

    void OnChat(std::string from, std::string to, unsigned int flags, std::string text) override {
        // Flags print in decimal, so a system line's 0x80 records as 128.
        Record("OnChat", from, to, flags, text);
    }
    bool IsTournament() override { return tournament; }

    // Keeps the bet by the bidder's direction, as a window whose screen positions are the
    // directions would.
    void ShowSpadesBets(const BidMessageSt* bet) override {
        // The line is written before the range check, so a bet for a direction outside 0..3 is
        // listed but not stored.
        Record("ShowSpadesBets", Direction(bet->direction), bet->level);
        if (bet->direction >= 0 && bet->direction < 4) {
            bets[static_cast<size_t>(bet->direction)] = bet->level;
        }
    }
    int GetBidDirection(short direction) override {
        // Outside 0..3 the answer is -1, the same as for a seat with no bet yet.
        return direction >= 0 && direction < 4 ? bets[static_cast<size_t>(direction)] : -1;
    }
    void ErrorMsg(std::string text) override { Record("ErrorMsg", text); }
    void ShowError(std::string text) override { Record("ShowError", text); }
    void SystemChat(std::string text) override { Record("SystemChat", text); }
    void ShowMessage(std::string text) override { Record("ShowMessage", text); }
    void ShowKibitzerDetails(SelectedKibitzerSt* details) override {
        Record("ShowKibitzerDetails", static_cast<const void*>(details));
    }
    void ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) override {
        Record("ShowPlayerDetailsViewLobby", static_cast<const void*>(details));
    }
    void TeacherBlockFlagReceive(bool blocked) override {
        Record("TeacherBlockFlagReceive", blocked);
    }
    void ProhibitFlagReceive(bool prohibited) override {
        Record("ProhibitFlagReceive", prohibited);
    }
    void AcceptExposeHand(const std::array<Direction, 4>& directions,
                          const std::array<std::string, 4>& names,
                          const std::array<bool, 4>& exposed) override {
        // Only the first entry of each array goes into the line; the other three seats are not
        // recorded.
        Record("AcceptExposeHand", directions[0], names[0], exposed[0]);
    }
    void AcceptExposeAll(bool exposed) override { Record("AcceptExposeAll", exposed); }
    void PutExposeAll(bool exposed) override { Record("PutExposeAll", exposed); }
    bool AcceptNewPlayer(std::string name, const Direction& direction,
                         const PlayerForReqSt&) override {
        // The player record is left out of the line; only the name and direction are kept.
        Record("AcceptNewPlayer", name, direction);
        return accept_new_player;
    }
    void AddPlayerToMyTable(std::string name, const Direction& direction) override {
        Record("AddPlayerToMyTable", name, direction);
    }
    void AddKibitzerToMyTable(std::string name, const engine::KibitzMode& mode,
                              const bool& director, const bool& teacher) override {
        // Enum values are cast to int and print as numbers.
        Record("AddKibitzerToMyTable", name, static_cast<int>(mode), director, teacher);
    }
    void KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher,
                           bool ejected) override {
        Record("KibitzerLeftTable", name, gone, exit, teacher, ejected);
    }
    void ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction) override {
        // The direction is cast to int here, so it prints as a number, unlike AddBid and the
        // others, which print it by name.
        Record("ChangeKibitzMode", static_cast<int>(mode), flag, static_cast<int>(direction));
    }
    void JoinRejected(std::string name, const Direction& direction,
                      engine::RejectReason reason) override {
        Record("JoinRejected", name, direction, static_cast<int>(reason));
    }
    void PlayerLeftTable(std::string name, const Direction& direction,
                         engine::LeaveReason reason) override {
        Record("PlayerLeftTable", name, direction, static_cast<int>(reason));
    }
    void CloseTable(std::string name) override { Record("CloseTable", name); }
    bool IsExiting() const override { return exiting; }
    void ShowTable() override { Record("ShowTable"); }
    void InitResults() override { Record("InitResults"); }
    void StartSit() override { Record("StartSit"); }
    void ShowPlayerPicture(const Direction& direction) override {
        Record("ShowPlayerPicture", direction);
    }
    void CancellCallForTD() override { Record("CancellCallForTD"); }
    void DisablePlaying(long value) override { Record("DisablePlaying", value); }
    void StartGame() override { Record("StartGame"); }
    void AnswerEducationBoard(unsigned int board_id, bool answer) override {
        Record("AnswerEducationBoard", board_id, answer);
    }
    void ExplainBid(const Direction& asker, int number) override {
        Record("ExplainBid", asker, number);
    }
    void AcceptBidExplanation(std::string text, int number, const Direction& direction) override {
        Record("AcceptBidExplanation", text, number, direction);
    }
    void AcceptRejectClaim(const Direction& claimant, int tricks,
                           std::string explanation) override {
        Record("AcceptRejectClaim", claimant, tricks, explanation);
    }
    void ClaimRejected(const Direction& answering, const Direction& claimant) override {
        Record("ClaimRejected", answering, claimant);
    }
    void ClaimAccepted(const Direction& claimant, int tricks) override {
        Record("ClaimAccepted", claimant, tricks);
    }
    void AddBid(Direction bidder, const BidSeq& call) override { Record("AddBid", bidder, call); }
    void AddCard(const Direction& direction, const Card& card) override {
        Record("AddCard", direction, card);
    }
    void RemoveCard(const Direction& direction, const Card& card) override {
        Record("RemoveCard", direction, card);
    }
    void ShowDummy(Direction dummy) override { Record("ShowDummy", dummy); }
    void UpdateTrickScore(const Direction& winner, int tricks) override {
        Record("UpdateTrickScore", winner, tricks);
    }
    void SetCurrentDirection(Direction direction) override {
        Record("SetCurrentDirection", direction);
    }
    void SetLeader(Direction leader, Direction dummy) override {
        Record("SetLeader", leader, dummy);
    }
    void SetBidDirection(Direction bidder) override { Record("SetBidDirection", bidder); }
    void ShowScore(const Contract& contract, Direction declarer, int result,
                   const CScore& score) override {
        Record("ShowScore", contract, declarer, result, score);
    }
    void ShowBoardResults(BoardResultsSt& results) override {
        Record("ShowBoardResults", static_cast<const void*>(&results));
    }
    // Both ShowBoardResults forms record under one name: the record form prints record or null,
    // the text form prints the text itself.
    void ShowBoardResults(std::string text) override { Record("ShowBoardResults", text); }
    void ShowOneBoardResult(BoardResultsSt& result) override {
        Record("ShowOneBoardResult", static_cast<const void*>(&result));
    }
    void ShowIconPlayerOnTable() override { Record("ShowIconPlayerOnTable"); }
    VIDEOPROPERTIES GetVideoProperties() override { return video; }
    unsigned long StartVideoConnection(ConfirmVideoConnectionSt confirmation) override {
        // Only the sender from the confirmation is recorded; like the other three video
        // operations, it answers 0.
        Record("StartVideoConnection", confirmation.sender);
        return 0;
    }
    unsigned long InitVideoConnection() override {
        Record("InitVideoConnection");
        return 0;
    }
    unsigned long VideoStarted() override {
        Record("VideoStarted");
        return 0;
    }
    unsigned long VideoStopped() override {
        Record("VideoStopped");
        return 0;
    }
    // Copies the pointed-to properties into video, so a later GetVideoProperties returns them.
    void SetVideoProperties(VIDEOPROPERTIES* properties) override { video = *properties; }
    void ReplayBoard(GameInfoMessageSt* game) override {
        Record("ReplayBoard", static_cast<const void*>(game));
    }
    void ReplayInfoViewLobby(std::span<const uint8_t> message) override {
        // Only the span's length is recorded, e.g. a 40-byte message gives
        // ReplayInfoViewLobby(40).
        Record("ReplayInfoViewLobby", static_cast<int>(message.size()));
    }
    void PlayerExcludedFromTable() override { Record("PlayerExcludedFromTable"); }
    void SeatTaken() override { Record("SeatTaken"); }
    void PlayerNotExist() override { Record("PlayerNotExist"); }
    void NoMoreBoardsAllowed() override { Record("NoMoreBoardsAllowed"); }
    void FinishedRound() override { Record("FinishedRound"); }
    void FinishedTournament() override { Record("FinishedTournament"); }
    void MoveToNextRound() override { Record("MoveToNextRound"); }
    void InformChangeMode() override { Record("InformChangeMode"); }
    void SessionLost() override { Record("SessionLost"); }
    void ChatRxd(std::span<const uint8_t> message) override {
        // As with the lobby view, only the chat message's byte count is recorded.
        Record("ChatRxd", static_cast<int>(message.size()));
    }
    void SkipHand() override { Record("SkipHand"); }
    bool IsDeskGui() const override { return desk; }
    void SetConvention(std::string card, bool ours) override {
        Record("SetConvention", card, ours);
    }
    void SetConventionTeacher(std::string card) override { Record("SetConventionTeacher", card); }
    void AcceptRejectUndo(const Direction& requester, bool call_undo, int trick_number) override {
        Record("AcceptRejectUndo", requester, call_undo, trick_number);
    }
    void UndoRejected(const Direction& answering, const Direction& asker, bool call_undo) override {
        Record("UndoRejected", answering, asker, call_undo);
    }
    void UndoAccepted(const Direction& asker, bool call_undo, const Direction& answering) override {
        Record("UndoAccepted", asker, call_undo, answering);
    }
    void UpdateTableRoundCounter(int first, int second, int third, int fourth) override {
        Record("UpdateTableRoundCounter", first, second, third, fourth);
    }
    void SetConnectionSpeed(Direction direction, int speed) override {
        Record("SetConnectionSpeed", direction, speed);
    }
    void AcceptTourResults(TourResSt* results) override {
        Record("AcceptTourResults", static_cast<const void*>(results));
    }
    void ShowBoardHeartsResults(HeartsBoardResultsSt& results) override {
        Record("ShowBoardHeartsResults", static_cast<const void*>(&results));
    }
    void ClearTable() override { Record("ClearTable"); }
    void ShowTeamInfo(int number, std::string text) override {
        Record("ShowTeamInfo", number, text);
    }
    void ShowMyCards() override { Record("ShowMyCards"); }
    int GetBidPosition(short position) override {
        // Reads the same array as GetBidDirection. So after ShowSpadesBets with direction 2 and
        // level 5, both GetBidDirection(2) and GetBidPosition(2) answer 5.
        return position >= 0 && position < 4 ? bets[static_cast<size_t>(position)] : -1;
    }
    void SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) override {
        Record("SetHeartsReplayAdditionalInfo", static_cast<const void*>(info));
    }
    void SetHeartsScoreIntoResultsX(int north, int east, int south, int west) override {
        // Scores print in the order passed: north, east, south, west.
        Record("SetHeartsScoreIntoResultsX", north, east, south, west);
    }
};

}  // namespace gui_testing
