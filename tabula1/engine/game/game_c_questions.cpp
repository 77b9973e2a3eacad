/*
 * Handles the questions players ask one another through the server: what a call means, claims of
 * tricks, and undos. Each handler reads its record, returns Refuse on a bad one, and otherwise
 * passes the question or answer to the window. Only BidExplanationReceived and
 * ClaimAcceptedReceived change game state. The first stores the explanation on the auction's call;
 * the second sets the claimed tricks in play_ and scores the deal.
 */
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/game/value_range.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/rules/result_code.h"

// What the players ask each other through the server: a call's meaning, a claim, an undo.

engine::ResultCode GameC::ExplainBidAsked(std::span<const uint8_t> message) {
    ExplainBidSt asked;
    std::string problem;
    if (!ExplainBidSt::Read(message, asked, problem)) {
        return Refuse("ExplainBidAsked", message, problem);
    }
    // The window names the asker and looks the call up: both index its tables.
    if (!engine::IsDirection(asked.asker) ||
        !engine::InRange(asked.number, 1, auction_.GetCallCount())) {
        return Refuse("ExplainBidAsked", message, "seat or call number out of range");
    }
    game_log_ << DebugStep << "OnReceive - Function: FuncGameC_AskForBidExplanation" << Me();
    game_log_ << DebugStep << "Asking" << static_cast<Direction>(asked.bidder)
              << "in GUI to explain his bid number:" << asked.number << Me();
    gui_->ExplainBid(static_cast<Direction>(asked.asker), asked.number);
    return engine::kSuccess;
}

engine::ResultCode GameC::BidExplanationReceived(std::span<const uint8_t> message) {
    BidExplanationSt received;
    std::string problem;
    if (!BidExplanationSt::Read(message, received, problem)) {
        return Refuse("BidExplanationReceived", message, problem);
    }
    game_log_ << DebugStep << "OnReceive - Function: FuncGame_AcceptBidExplanation" << Me();
    game_log_ << DebugStep << "Explanation for bid:" << received.number << "is" << received.text
              << Me();
    // An explanation of a call the auction does not hold is shown without being kept.
    BidSeq call;
    // number counts from 1 and the auction from 0, so the explanation for call 3 is stored at
    // index 2.
    if (engine::InRange(received.number, 1, auction_.GetCallCount()) &&
        auction_.GetBid(received.number - 1, call)) {
        call.SetExplanation(received.text);
        // Writing the call back lets ExplainBidReq answer later questions about this call from the
        // stored text, without asking the server.
        auction_.SetBid(received.number - 1, call);
    }
    game_log_ << DebugStep << "updated bid comment:" << received.text
              << "For client:" << table_->GetMyUserName() << Me();
    gui_->AcceptBidExplanation(received.text, received.number,
                               static_cast<Direction>(received.asker));
    return engine::kSuccess;
}

engine::ResultCode GameC::ClaimAsked(std::span<const uint8_t> message) {
    ClaimMessageSt claim;
    std::string problem;
    if (!ClaimMessageSt::Read(message, claim, problem)) {
        return Refuse("ClaimAsked", message, problem);
    }
    game_log_ << DebugStep << "OnReceive - Function AcceptRejectClaim" << Me();
    game_log_ << DebugStep << "OnReceive - Explanation: " << claim.explanation << Me();
    // The window asks the user to accept or reject the claim; the answer goes back through
    // AcceptClaim.
    gui_->AcceptRejectClaim(static_cast<Direction>(claim.claimant), claim.tricks,
                            claim.explanation);
    return engine::kSuccess;
}

engine::ResultCode GameC::ClaimRejectedReceived(std::span<const uint8_t> message) {
    ClaimAnswerSt answer;
    std::string problem;
    if (!ClaimAnswerSt::Read(message, answer, problem)) {
        return Refuse("ClaimRejectedReceived", message, problem);
    }
    // Only shown; no tricks or score change on a rejected claim.
    gui_->ClaimRejected(static_cast<Direction>(answer.answering),
                        static_cast<Direction>(answer.claimant));
    return engine::kSuccess;
}

engine::ResultCode GameC::ClaimAcceptedReceived(std::span<const uint8_t> message) {
    ClaimAnswerSt answer;
    std::string problem;
    if (!ClaimAnswerSt::Read(message, answer, problem)) {
        return Refuse("ClaimAcceptedReceived", message, problem);
    }
    // The claim counts for East-West when an East-West seat claimed, otherwise for North-South;
    // the play keeps the counts within the deal's tricks.
    const auto claimant = static_cast<Direction>(answer.claimant);
    if (claimant == East || claimant == West) {
        play_.SetEWTricksByClaim(answer.tricks);
    } else {
        play_.SetNSTricksByClaim(answer.tricks);
    }
    gui_->ClaimAccepted(claimant, answer.tricks);
    // An accepted claim ends the deal: it is scored at once from the claimed counts, with the
    // spades score in spades and the bridge score otherwise.
    return spades_ ? ProcessSpadesScore() : ProcessScore();
}

engine::ResultCode GameC::AcceptRejectUndo(std::span<const uint8_t> message) {
    UndoMessageSt undo;
    std::string problem;
    if (!UndoMessageSt::Read(message, undo, problem)) {
        return Refuse("AcceptRejectUndo", message, problem);
    }
    game_log_ << DebugStep << "Entering AcceptRejectUndo" << Me();
    // The window asks the user about the undo; the answer goes back through AcceptUndo.
    gui_->AcceptRejectUndo(static_cast<Direction>(undo.direction), undo.call_undo,
                           undo.trick_number);
    return engine::kSuccess;
}

engine::ResultCode GameC::UndoRejected(std::span<const uint8_t> message) {
    UndoAnswerSt answer;
    std::string problem;
    if (!UndoAnswerSt::Read(message, answer, problem)) {
        return Refuse("UndoRejected", message, problem);
    }
    game_log_ << DebugStep << "Entering UndoRejected. " << Me();
    // Only shown; the auction and play are left as they are.
    gui_->UndoRejected(static_cast<Direction>(answer.answering),
                       static_cast<Direction>(answer.asker), answer.call_undo);
    return engine::kSuccess;
}

engine::ResultCode GameC::UndoAccepted(std::span<const uint8_t> message) {
    UndoAnswerSt answer;
    std::string problem;
    if (!UndoAnswerSt::Read(message, answer, problem)) {
        return Refuse("UndoAccepted", message, problem);
    }
    // The window takes back the asker's calls or cards, counted from that seat.
    if (!engine::IsDirection(answer.asker)) {
        return Refuse("UndoAccepted", message, "seat out of range");
    }
    game_log_ << DebugStep << "Entering UndoAccepted. " << Me();
    gui_->UndoAccepted(static_cast<Direction>(answer.asker), answer.call_undo,
                       static_cast<Direction>(answer.answering));
    return engine::kSuccess;
}
