/*
 * Handles claims, undo requests and a dummy's takeover of a robot declarer. A pending claim or
 * undo is held in claim_ or undo_ as a Question, and Advance does nothing while either is set.
 * User answerers are asked and listed in waiting, while robots decide at once. EndClaim and
 * EndUndo clear the question, tell the table and call Advance; any refusal ends a question, the
 * last acceptance accepts it.
 */
#include <optional>
#include <vector>

#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/table_server.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

// Claims and undo, which the opponents answer (a robot at once, a user with its own answer),
// and the dummy's takeover of a robot declarer.

namespace {

// A player's own claim: the tricks of its seat's side.
constexpr int32_t kOwnSeatClaim = 2;

// The seats one and three places round from seat.
std::array<int32_t, 2> Opponents(int32_t seat) {
    return {RotateDirection(seat, 1), RotateDirection(seat, 3)};
}

// Who answers an undo: the opponents; in hearts, where each plays for himself, every other seat.
std::vector<int32_t> UndoAnswerers(int32_t seat, engine::Edition::Game game) {
    std::vector<int32_t> seats = {RotateDirection(seat, 1), RotateDirection(seat, 3)};
    if (game == engine::Edition::Game::kHearts) {
        seats.push_back(RotateDirection(seat, 2));
    }
    return seats;
}

}  // namespace

// Registers a player's claim for their own side. The total must lie between the tricks the side
// has won and all tricks minus those the other side has won: with 5 won and 3 lost, a claim of 4
// is refused. claim_ is set first so EndClaim can read it; outside bridge the claim is refused at
// once, naming the claimant as the answering seat.
bool TableServer::OnClaim(const std::string& player, std::span<const uint8_t> message) {
    ClaimMessageSt claim;
    std::string problem;
    if (!ClaimMessageSt::Read(message, claim, problem)) {
        return Violation(FuncGame_RegisterClaimReq, player, problem);
    }
    const int32_t seat = SeatOf(player);
    if (seat < 0) {
        return Violation(FuncGame_RegisterClaimReq, player, "not seated");
    }
    if (board_ == nullptr || board_->InAuction() || board_->Passing() || board_->Finished()) {
        return Violation(FuncGame_RegisterClaimReq, player, "no play is under way");
    }
    if (claim.kind != kOwnSeatClaim || claim.teacher_claim) {
        return Violation(
            FuncGame_RegisterClaimReq, player,
            "a claim of kind " + std::to_string(claim.kind) + " is a director's or a teacher's");
    }
    if (claim.claimant != seat) {
        return Violation(FuncGame_RegisterClaimReq, player,
                         std::string("the claimant ") + DirectionName(claim.claimant) +
                             " is not the claimer's seat");
    }
    if (claim_ || undo_) {
        return Violation(FuncGame_RegisterClaimReq, player, "a claim or an undo waits already");
    }
    // The seat one place round belongs to the other side, so its SideTricks are the tricks lost.
    const int32_t won = board_->SideTricks(seat);
    const int32_t lost = board_->SideTricks(RotateDirection(seat, 1));
    if (claim.tricks < won || claim.tricks > Playing::kTricks - lost) {
        return Violation(FuncGame_RegisterClaimReq, player,
                         "a total of " + std::to_string(claim.tricks) + " with " +
                             std::to_string(won) + " won and " + std::to_string(lost) + " lost");
    }
    Question question;
    question.asker = seat;
    question.direction = seat;
    question.tricks = claim.tricks;
    claim_ = question;
    if (config_.edition != engine::Edition::Game::kBridge) {
        log_ << DebugNotice << "Claims are answered at bridge tables only" << Print();
        EndClaim(false, seat);
        return true;
    }
    // The robots among the opponents give one answer.
    std::optional<bool> robots_accept;
    // User opponents are sent the claim and wait. A robot refusal ends the claim at once, even if
    // a user opponent was already asked, whose later answer then finds no claim. answered_by keeps
    // the last robot that accepted.
    for (const int32_t opponent : Opponents(seat)) {
        if (IsUser(opponent)) {
            claim_->waiting.insert(opponent);
            SendTo(SeatName(opponent), engine::records::Message(FuncGame_AcceptRejectClaim, claim));
            continue;
        }
        if (!robots_accept) {
            robots_accept = RobotAccepts(question);
        }
        if (!*robots_accept) {
            EndClaim(false, opponent);
            return true;
        }
        claim_->answered_by = opponent;
    }
    if (claim_->waiting.empty()) {
        EndClaim(true, claim_->answered_by);
    }
    return true;
}

// Answers for the robots by the configured policy. With kByPlay the board reports the tricks the
// claimant's side takes when robots play on, and the claim passes only if it does not exceed them:
// a claim of 10 that reaches 9 is refused.
bool TableServer::RobotAccepts(const Question& claim) {
    switch (config_.claims) {
        case ClaimAnswer::kAccept:
            return true;
        case ClaimAnswer::kReject:
            return false;
        case ClaimAnswer::kByPlay:
            break;
    }
    const int32_t reached = board_->PlayedOnByRobots(claim.direction);
    log_ << DebugStep << "The claim of " << claim.tricks << " tricks for "
         << DirectionName(claim.direction) << "'s side: played on, the side takes " << reached
         << Print();
    return claim.tricks <= reached;
}

// Copies and clears claim_ first, so the closing Advance is no longer blocked. Every seat hears
// the outcome and the answering seat. Only an accepted claim settles the remaining tricks, which
// may let Advance score the board.
void TableServer::EndClaim(bool accepted, int32_t answering) {
    const Question claim = *claim_;
    claim_.reset();
    log_ << DebugStep << "The claim of " << claim.tricks << " tricks by "
         << DirectionName(claim.direction) << (accepted ? " is accepted" : " is rejected")
         << Print();
    SendToTable(engine::records::Message(
        accepted ? FuncGame_ClaimAccepted : FuncGame_ClaimRejected,
        ClaimAnswerSt{claim.direction, answering, accepted, claim.tricks}));
    if (accepted) {
        board_->SettleByClaim(claim.direction, claim.tricks);
    }
    Advance();
}

// A waiting opponent's answer must repeat the claimant, its own seat and the claimed tricks. A
// refusal ends the claim at once; an acceptance ends it only when no other opponent still waits.
bool TableServer::OnClaimAnswer(const std::string& player, std::span<const uint8_t> message) {
    ClaimAnswerSt answer;
    std::string problem;
    if (!ClaimAnswerSt::Read(message, answer, problem)) {
        return Violation(FuncGame_AcceptClaim, player, problem);
    }
    const int32_t seat = SeatOf(player);
    if (!claim_ || seat < 0 || claim_->waiting.count(seat) == 0) {
        return Violation(FuncGame_AcceptClaim, player, "no claim waits for its answer");
    }
    if (answer.claimant != claim_->direction || answer.answering != seat ||
        answer.tricks != claim_->tricks) {
        return Violation(FuncGame_AcceptClaim, player,
                         "it answers a claim of " + std::to_string(answer.tricks) + " by " +
                             std::to_string(answer.claimant) + " for " +
                             std::to_string(answer.answering));
    }
    claim_->waiting.erase(seat);
    if (!answer.accepted) {
        EndClaim(false, seat);
    } else if (claim_->waiting.empty()) {
        EndClaim(true, seat);
    }
    return true;
}

// Asks to take back a call or card of a seat the player holds or acts for. Every refusal is sent
// to the asker before any violation is recorded, and a second undo while one waits is not a
// violation.
bool TableServer::OnUndoRequest(const std::string& player, std::span<const uint8_t> message) {
    UndoMessageSt request;
    std::string problem;
    if (!UndoMessageSt::Read(message, request, problem)) {
        return Violation(FuncGame_UndoReq, player, problem);
    }
    const int32_t seat = SeatOf(player);
    if (seat < 0 || board_ == nullptr) {
        return Violation(FuncGame_UndoReq, player, "not seated at a deal");
    }
    if (undo_) {
        // Another undo waits: rejected by nobody.
        SendTo(player, engine::records::Message(
                           FuncGame_UndoRejected,
                           UndoAnswerSt{request.direction, -1, false, request.call_undo}));
        return true;
    }
    if (request.acting_for_others) {
        problem = "acting for others is a director's or teacher's";
    } else if (!engine::IsDirection(request.direction) ||
               (request.direction != seat && board_->ActingSeat(request.direction) != seat)) {
        problem = std::string("the undo of ") + DirectionName(request.direction) +
                  " is not theirs to ask";
    } else if (claim_) {
        problem = "a claim waits for its answer";
    } else {
        problem = board_->CheckTakeBack(request.direction, request.call_undo, request.trick_number);
    }
    if (!problem.empty()) {
        // Rejected as a robot rejects, by the asker itself, so the asker waits no longer.
        SendTo(player, engine::records::Message(FuncGame_UndoRejected,
                                                UndoAnswerSt{request.direction, request.direction,
                                                             false, request.call_undo}));
        return Violation(FuncGame_UndoReq, player, problem);
    }
    Question question;
    question.asker = seat;
    question.direction = request.direction;
    question.call = request.call_undo;
    question.trick_number = request.trick_number;
    undo_ = question;
    // Robot answerers never refuse here; they only set answered_by, and config_.undo_accepted
    // decides for them. User answerers wait in the waiting set.
    for (const int32_t opponent : UndoAnswerers(seat, config_.edition)) {
        if (IsUser(opponent)) {
            undo_->waiting.insert(opponent);
        } else {
            undo_->answered_by = opponent;
        }
    }
    // The users among the opponents answer; the partner is told.
    for (int32_t other = North; other <= West; ++other) {
        if (other != seat && IsUser(other)) {
            SendTo(SeatName(other), engine::records::Message(FuncGame_AcceptRejectUndo, request));
        }
    }
    // With undo_accepted false, every undo is refused at once, naming the undone seat as
    // answering, even after users were sent the request.
    if (!config_.undo_accepted) {
        EndUndo(false, request.direction);
    } else if (undo_->waiting.empty()) {
        EndUndo(true, undo_->answered_by);
    }
    return true;
}

// Clears undo_ first so the closing Advance can run. An accepted undo is still taken back on the
// board, and a refusal from TakeBack turns it into a rejection that the table hears like any
// other.
void TableServer::EndUndo(bool accepted, int32_t answering) {
    const Question undo = *undo_;
    undo_.reset();
    if (accepted) {
        if (const std::string problem =
                board_->TakeBack(undo.direction, undo.call, undo.trick_number);
            !problem.empty()) {
            log_ << DebugError << "The undo cannot be done after all: " << problem << Print();
            accepted = false;
        }
    }
    log_ << DebugStep << "The undo of " << (undo.call ? "the call" : "the card") << " of "
         << DirectionName(undo.direction) << (accepted ? " is accepted" : " is rejected")
         << Print();
    SendToTable(
        engine::records::Message(accepted ? FuncGame_UndoAccepted : FuncGame_UndoRejected,
                                 UndoAnswerSt{undo.direction, answering, accepted, undo.call}));
    Advance();
}

// The asker field must name the undone seat and the call flag must match; the trick number is not
// compared. A refusal ends the undo at once, while an acceptance waits for the last answerer.
bool TableServer::OnUndoAnswer(const std::string& player, std::span<const uint8_t> message) {
    UndoAnswerSt answer;
    std::string problem;
    if (!UndoAnswerSt::Read(message, answer, problem)) {
        return Violation(FuncGame_AcceptUndo, player, problem);
    }
    const int32_t seat = SeatOf(player);
    if (!undo_ || seat < 0 || undo_->waiting.count(seat) == 0) {
        return Violation(FuncGame_AcceptUndo, player, "no undo waits for its answer");
    }
    if (answer.asker != undo_->direction || answer.answering != seat ||
        answer.call_undo != undo_->call) {
        return Violation(FuncGame_AcceptUndo, player, "it answers another undo");
    }
    undo_->waiting.erase(seat);
    if (!answer.accepted) {
        EndUndo(false, seat);
    } else if (undo_->waiting.empty()) {
        EndUndo(true, seat);
    }
    return true;
}

// Lets a user dummy play a robot declarer's cards at bridge after the auction, with a flag of 1,
// and only once per board. Afterwards AwaitsTakeover no longer holds, so Advance runs again and
// stops for whichever seat now acts.
bool TableServer::OnTakeover(const std::string& player, std::span<const uint8_t> message) {
    ByteRequestSt flag;
    std::string problem;
    if (!ByteRequestSt::Read(message, flag, problem)) {
        return Violation(FuncTableS_SetDummyInsteadDeclarer, player, problem);
    }
    if (IsWatcher(player)) {
        return Violation(FuncTableS_SetDummyInsteadDeclarer, player, "a watcher takes over");
    }
    const int32_t seat = SeatOf(player);
    if (seat < 0 || board_ == nullptr || config_.edition != engine::Edition::Game::kBridge ||
        board_->InAuction() || board_->Dummy() != seat) {
        return Violation(FuncTableS_SetDummyInsteadDeclarer, player,
                         "the sender is not the dummy of a bridge contract");
    }
    if (!seats_[static_cast<size_t>(board_->Declarer())].robot || flag.value != 1 ||
        board_->TakenOver()) {
        return Violation(
            FuncTableS_SetDummyInsteadDeclarer, player,
            "no robot declarer to take over (flag " + std::to_string(flag.value) + ")");
    }
    board_->DummyTakesOver();
    log_ << DebugStep << player << " plays the declarer's cards" << Print();
    Advance();
    return true;
}

}  // namespace testserver
