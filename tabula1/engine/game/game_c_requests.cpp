/*
 * Sends the user's actions to the server through table_: board requests, calls, cards, questions,
 * claims, undos, score adjustments and hearts passes. AddBid and PlayCard first apply the action
 * locally through ProcessBid and ProcessCard, and send only when that succeeds, so the window
 * moves at once. AddBid then sets own_call_pending_ and keeps sent_call_, which BidReceived and
 * KeepSentCall use to pass over the server's echo. Send logs a failed send under the operation's
 * name and returns the table's result; most other methods fill one record and send it.
 */
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/engine/rules/result_code.h"
#include "wirelink/protocol/message_type.h"

namespace {

const char* WasAccepted(bool accepted) {
    return accepted ? "Was" : "Wasn't";
}

}  // namespace

// Returns the table's result unchanged; only a negative result is logged.
engine::ResultCode GameC::Send(const char* operation, const std::vector<uint8_t>& message) {
    const engine::ResultCode result = table_->Send(message);
    if (result < 0) {
        game_log_ << DebugError << operation << " - send failed, result = " << result << Me();
    }
    return result;
}

engine::ResultCode GameC::GetBoard() {
    const engine::ResultCode result = table_->Send(engine::WriteGetBoardRequest());
    game_log_.Add(result < 0 ? DebugError : DebugDetail, "Requested a board (RC = %ld)",
                  static_cast<long>(result));
    // Once set, a later failed request does not clear the flag; BoardReceived clears it when a
    // board arrives.
    board_asked_ = board_asked_ || result >= 0;
    // Any non-negative send result is reported as kSuccess.
    return result < 0 ? result : engine::kSuccess;
}

engine::ResultCode GameC::AddBid(const BidSeq& call) {
    // A call for another board, or made before any board has arrived, is dropped quietly and still
    // reports success.
    if (board_ == nullptr || call.GetBoardID() != board_->GetBoardId()) {
        game_log_ << DebugStep << "AddBid - call of another board dropped" << Me();
        return engine::kSuccess;
    }
    if (!auction_.IsLegalBid(call)) {
        game_log_ << DebugError << "AddBid - illegal call refused: " << call.ToString() << Me();
        return engine::kIllegalCall;
    }
    // The call is made for whichever seat is due, counted from the dealer by the number of calls
    // so far.
    const Direction bidder = RotateDirection(dealer_, auction_.GetCallCount());
    const engine::ResultCode result = ProcessBid(call, bidder);
    if (result < 0) {
        return result;
    }
    // Set for any seat due, but only this seat's own call, when not watching, is kept for
    // KeepSentCall.
    own_call_pending_ = true;
    if (!watching_ && bidder == MyDirection()) {
        sent_call_ = call;
    }
    game_log_ << DebugDetail << "Sending Add Bid request..." << Me();
    BidMessageSt message;
    message.direction = bidder;
    message.bid = call.GetBid();
    message.level = call.GetLevel();
    message.alert = call.IsAlerted();
    message.board_id = call.GetBoardID();
    message.explanation = call.GetExplanation();
    return Send("AddBid", engine::records::Message(FuncGame_AddBid, message));
}

engine::ResultCode GameC::PlayCard(const Card& card) {
    // The card is played for whichever seat play_ has as next, which need not be this seat.
    const Direction player = play_.GetNextPlayer();
    Direction next = player;
    const engine::ResultCode result = ProcessCard(card, next);
    if (result < 0) {
        gui_->ShowError("Illegal card");
        return result;
    }
    gui_->AddCard(player, card);
    gui_->SetCurrentDirection(next);
    game_log_ << DebugDetail << "Sending Add Card request..." << Me();
    const int32_t sent =
        Send("PlayCard",
             engine::records::Message(FuncGame_PlayCard, PlayCardSt{player, card.GetValue()}));
    // In spades and hearts, once a suit is broken every later card sent is followed by a
    // suit-broken message; bridge never sends one.
    if (sent < 0 || !(spades_ || hearts_) || !broken_) {
        return sent;
    }
    return SendSuitBroken();
}

engine::ResultCode GameC::ExplainBidReq(Direction bidder, int32_t number) {
    game_log_ << DebugStep << "Function ExplainBidReq called by" << DirectionName(MyDirection())
              << Me();
    BidSeq call;
    // A call whose explanation is already held is answered locally with no request; number counts
    // from 1.
    if (number >= 1 && auction_.GetBid(number - 1, call) && !call.GetExplanation().empty()) {
        gui_->AcceptBidExplanation(call.GetExplanation(), number, MyDirection());
        return engine::kSuccess;
    }
    game_log_ << DebugStep << "Sending Explain Bid Request to:" << DirectionName(bidder)
              << "From:" << DirectionName(MyDirection()) << "About bid number:" << number << Me();
    return Send("ExplainBidReq",
                engine::records::Message(FuncGame_AskForBidExplanation,
                                         ExplainBidSt{bidder, number, MyDirection()}));
}

engine::ResultCode GameC::SetBidExplanation(const std::string& text, Direction asker,
                                            int32_t number) {
    game_log_ << DebugNotice << "Entering function GameC::SetBidExplanation" << Me();
    game_log_ << DebugNotice << "Got Bid explanation for bid number:" << number
              << "Sending it back to:" << DirectionName(asker) << Me();
    game_log_ << DebugNotice << "Explanation is:" << text << Me();
    return Send("SetBidExplanation",
                engine::records::Message(FuncGame_SetBidExplanation,
                                         BidExplanationSt{asker, text, number}));
}

engine::ResultCode GameC::RegisterClaimReq(int32_t tricks, const std::string& text, int32_t kind,
                                           bool teacher_claim) {
    game_log_ << DebugStep << "Function RegisterClaimReq - Claimed:" << tricks
              << "by:" << table_->GetMyUserName() << Me();
    game_log_ << DebugStep << "Function RegisterClaimReq - Explanation:" << text << Me();
    ClaimMessageSt claim;
    // Kind 2 claims for this seat, kind 0 for North and any other kind for East, which
    // ClaimAcceptedReceived counts for North-South or East-West.
    claim.claimant = kind == 2 ? MyDirection() : (kind == 0 ? North : East);
    claim.kind = kind;
    claim.teacher_claim = teacher_claim;
    claim.tricks = tricks;
    claim.explanation = text;
    const engine::ResultCode result =
        Send("RegisterClaimReq", engine::records::Message(FuncGame_RegisterClaimReq, claim));
    game_log_ << DebugStep << "Sending RegisterClaimReq from:" << table_->GetMyUserName() << Me();
    return result;
}

engine::ResultCode GameC::AcceptClaim(bool accepted, int32_t tricks, const Direction& claimant) {
    game_log_ << DebugStep << "Entering AcceptClaim. Claim" << WasAccepted(accepted)
              << "accepted by" << DirectionName(MyDirection()) << Me();
    ClaimAnswerSt answer;
    answer.claimant = claimant;
    answer.answering = MyDirection();
    answer.accepted = accepted;
    answer.tricks = tricks;
    return Send("AcceptClaim", engine::records::Message(FuncGame_AcceptClaim, answer));
}

engine::ResultCode GameC::UndoReq(Direction direction, bool acting_for_others) {
    game_log_ << DebugStep << "Function UndoReq "
              << "by:" << table_->GetMyUserName() << Me();
    UndoMessageSt undo;
    undo.direction = direction;
    // Calls are undone while the auction runs or before the first card, and then the trick number
    // is sent as 0.
    undo.call_undo = !auction_.IsComplete() || play_.IsBeforeFirstCard();
    undo.acting_for_others = acting_for_others;
    undo.trick_number = undo.call_undo ? 0 : play_.GetTrickNumber();
    return Send("UndoReq", engine::records::Message(FuncGame_UndoReq, undo));
}

engine::ResultCode GameC::AcceptUndo(bool accepted, const Direction& requester, bool call_undo) {
    game_log_ << DebugStep << "Entering AcceptUndo. Undo" << WasAccepted(accepted) << "accepted by"
              << DirectionName(MyDirection()) << Me();
    UndoAnswerSt answer;
    answer.asker = requester;
    answer.answering = MyDirection();
    answer.accepted = accepted;
    answer.call_undo = call_undo;
    return Send("AcceptUndo", engine::records::Message(FuncGame_AcceptUndo, answer));
}

engine::ResultCode GameC::AdjustScore(int32_t level, int32_t tricks, const int32_t& strain,
                                      const int32_t& doubling, Direction declarer,
                                      const std::string& comment) {
    AdjustScoreSt adjustment;
    adjustment.level = level;
    adjustment.tricks = tricks;
    adjustment.strain = strain;
    adjustment.doubling = doubling;
    adjustment.declarer = declarer;
    adjustment.comment = comment;
    return Send("AdjustScore", engine::records::Message(FuncGame_AdjustScore, adjustment));
}

engine::ResultCode GameC::GetEduBoard(int32_t board_id, const std::string& name) {
    game_log_ << DebugStep << "Entering GetEduBoard." << Me();
    return Send("GetEduBoard",
                engine::records::Message(FuncGame_GetEduBoard, EduBoardSt{name, board_id, false}));
}

engine::ResultCode GameC::PassCardsReq(const std::array<int32_t, 3>& cards,
                                       Direction own_direction) {
    // The three passed cards go as their int32 values, together with the sending seat.
    return Send("PassCardsReq", engine::records::Message(FuncGame_PassHeartsCards,
                                                         PassHeartsCardsSt{cards, own_direction}));
}

engine::ResultCode GameC::SendSuitBroken() {
    return Send("SendSuitBroken", engine::WriteSuitBroken());
}
