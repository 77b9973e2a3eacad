/*
 * Takes a new deal from the server, either as a bare board or as the whole game state, and applies
 * the calls and cards the server relays. BoardReceived and FullInfoReceived both build a BoardC
 * through TakeBoard and set initialised_. They then call KeepSentCall, so an own call sent before
 * the deal arrived is replayed into the fresh auction. BidReceived and CardReceived check each
 * record and its ranges, then hand it to ProcessBid or ProcessCard, which update auction_ and
 * play_, drive the window and call the score routines once the auction or the play ends. The flags
 * own_call_pending_ and sent_call_ are shared with AddBid so that the server's echo of a call
 * already applied is not added twice, while skip_next_call_ and skip_next_card_ pass over the next
 * received call or card once.
 */
#include <algorithm>
#include <memory>

#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/game/value_range.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/rules/board_c.h"
#include "tabula1/engine/rules/result_code.h"
#include "wirelink/protocol/base_comm_st.h"

// The deal: the board and the whole state taken, the calls and cards received and applied.

namespace {

// Shown in the chat when this seat has passed its hearts cards but passing is not yet complete at
// the table.
constexpr const char* kWaitForPassing = "Please wait for all players to pass cards.";
constexpr unsigned int kSystemLine = 0x80;

// A received call: a bet of 0 to 14 in spades; otherwise a pass, double, redouble or a bid of
// level 1 to 7.
bool IsCallInRange(const BidMessageSt& call, bool spades) {
    // In spades the bet travels in level, and bid must lie between kCallPass and kCallRedouble, so
    // a bet of 15 or of -1 is refused.
    if (spades) {
        return engine::InRange(call.bid, engine::kCallPass, engine::kCallRedouble) &&
               engine::InRange(call.level, 0, 14);
    }
    // A strain call needs a level of 1 to 7, so a clubs call at level 0 or 8 is refused.
    if (engine::InRange(call.bid, engine::kStrainClubs, engine::kStrainNoTrump)) {
        return engine::InRange(call.level, 1, 7);
    }
    // Any other bid code is accepted only as one of the three non-strain calls, and its level is
    // not checked.
    return call.bid == engine::kCallPass || call.bid == engine::kCallDouble ||
           call.bid == engine::kCallRedouble;
}

}  // namespace

engine::ResultCode GameC::BoardReceived(std::span<const uint8_t> message) {
    // The request counts as answered whether or not the record below is taken.
    board_asked_ = false;
    BoardInfoSt record;
    std::string problem;
    // Skips the BaseCommSt header; the min keeps the subspan start within the message, so a
    // message shorter than the header reads as empty rather than starting past its end.
    if (!BoardInfoSt::Read(message.subspan(std::min(message.size(), BaseCommSt::kSize)), record,
                           problem)) {
        return Refuse("BoardReceived", message, problem);
    }
    // A join asks for the deal more than once before the first answer: a later answer with the
    // board already taken, nothing called or played since, would start the deal again. A hearts
    // board comes again once the user has passed, to wait for the others or start the play.
    if (initialised_ && board_ != nullptr && board_->GetBoardId() == record.board_id &&
        auction_.GetCallCount() == 0 && play_.IsBeforeFirstCard() &&
        !(hearts_ && (passing_complete_ || own_cards_passed_))) {
        game_log_ << DebugStep << "BoardReceived - the board is on the table already" << Me();
        return engine::kSuccess;
    }
    // The board logs why it refuses the record.
    if (!TakeBoard(std::make_unique<BoardC>(log_, hearts_), record)) {
        return engine::kGameMessageRefused;
    }
    // ResetDeal runs only after the new board is taken, so a refused record leaves the current
    // deal as it was.
    ResetDeal();
    // No call has been processed on the new board yet.
    last_bidder_ = -1;
    // The user's call of the board before is no longer awaited.
    own_call_pending_ = false;
    // A pass-over left from the old board would otherwise swallow the first call of this one.
    skip_next_call_ = false;
    // Copies the hands of all four seats, North through West, from the new board.
    for (int32_t seat = North; seat <= West; ++seat) {
        hands_[static_cast<size_t>(seat)]->CopyFrom(*board_->GetHand(seat));
    }
    // A placeholder until ProcessBid finds a declarer and sets dummy to the declarer's partner.
    dummy_ = North;
    if (!hearts_) {
        gui_->StartGame();
    } else {
        // Hearts has no auction: the play starts at once, led from the dealer's seat with no trump
        // suit.
        play_.Init(static_cast<Direction>(dealer_), engine::kNoSuit);
        // Three cases from the last pass status: once passing is complete the play starts; a seat
        // that still has to pass, or a watcher, gets the passing view; otherwise the table is
        // cleared and the user is told to wait.
        if (passing_complete_) {
            gui_->StartGame();
        } else if (!own_cards_passed_ || watching_) {
            gui_->StartHeartsPassing();
        } else {
            gui_->ClearTable();
            gui_->OnChat("", "", kSystemLine, kWaitForPassing);
        }
    }
    game_log_.Add(DebugStep, "Started the game (dealer: %s", DirectionName(dealer_));
    initialised_ = true;
    // Runs last because it compares against board_ and the fresh auction set up above.
    KeepSentCall();
    return engine::kSuccess;
}

// Unlike BoardReceived, it reads the record from the start of the message, never treats a repeated
// board as already taken, and always opens the game view.
engine::ResultCode GameC::FullInfoReceived(std::span<const uint8_t> message) {
    GameInfoMessageSt state;
    std::string problem;
    if (!GameInfoMessageSt::Read(message, state, problem)) {
        return Refuse("FullInfoReceived", message, problem);
    }
    if (!TakeBoard(std::make_unique<BoardC>(log_, hearts_), state.board)) {
        return engine::kGameMessageRefused;
    }
    LoadState(state, true);
    // Once any trick of a hearts deal has been played, the first-trick rules passed to
    // HeartsPlayCard no longer apply.
    if (hearts_ && state.play.trick_number != 0) {
        first_trick_ = false;
    }
    game_log_ << DebugStep << "Initialized the board " << Me();
    gui_->StartGame();
    initialised_ = true;
    KeepSentCall();
    return engine::kSuccess;
}

engine::ResultCode GameC::BidReceived(std::span<const uint8_t> message) {
    BidMessageSt received;
    std::string problem;
    if (!BidMessageSt::Read(message, received, problem)) {
        return Refuse("BidReceived", message, problem);
    }
    // The call to be passed over is whichever comes next.
    if (skip_next_call_) {
        skip_next_call_ = false;
        own_call_pending_ = false;
        if (received.direction == MyDirection()) {
            sent_call_.reset();
        }
        return engine::kSuccess;
    }
    // Checked before the cast to Direction below and before the call reaches the auction.
    if (!engine::IsDirection(received.direction) || !IsCallInRange(received, spades_)) {
        return Refuse("BidReceived", message, "bidder or call out of range");
    }
    // With no board yet, the board id cannot be compared, so the call is taken.
    if (board_ != nullptr && received.board_id != board_->GetBoardId()) {
        return Refuse("BidReceived", message, "call of another board");
    }
    // Spades bets are shown before the echo check below, so this seat's own bet is shown again as
    // well.
    if (spades_) {
        gui_->ShowSpadesBets(&received);
    }
    const auto bidder = static_cast<Direction>(received.direction);
    // The server's echo of a call that AddBid already applied locally; a watcher has sent no call,
    // so it applies every call it receives.
    if (!watching_ && bidder == MyDirection() && own_call_pending_) {
        own_call_pending_ = false;
        sent_call_.reset();
        return engine::kSuccess;
    }
    const BidSeq call(received.bid, received.level, received.alert, received.explanation,
                      received.board_id);
    const engine::ResultCode result = ProcessBid(call, bidder);
    // A negative result is logged as an error and returned to the caller unchanged.
    game_log_.Add(result < 0 ? DebugError : DebugDetail,
                  "Got Bid from %s [bid %d, level %d] (RC = %ld)", DirectionName(bidder),
                  received.bid, received.level, static_cast<long>(result));
    return result;
}

engine::ResultCode GameC::CardReceived(std::span<const uint8_t> message) {
    PlayCardSt received;
    std::string problem;
    if (!PlayCardSt::Read(message, received, problem)) {
        return Refuse("CardReceived", message, problem);
    }
    // The seat is checked even for a card that will be passed over.
    if (!engine::IsDirection(received.direction)) {
        return Refuse("CardReceived", message, "seat out of range");
    }
    if (skip_next_card_) {
        skip_next_card_ = false;
        return engine::kSuccess;
    }
    const Card card(received.card);
    const auto player = static_cast<Direction>(received.direction);
    // ProcessCard takes next as the seat playing and writes back the seat that is due after the
    // card.
    Direction next = player;
    const engine::ResultCode result = ProcessCard(card, next);
    game_log_.Add(result < 0 ? DebugError : DebugDetail,
                  "Got card [%d %s] from %s (RC = %ld), Next direction: %s", card.GetRank(),
                  card.GetSuitName(), DirectionName(player), static_cast<long>(result),
                  DirectionName(next));
    // A refused card is neither shown nor moves the turn on.
    if (result < 0) {
        return result;
    }
    gui_->AddCard(player, card);
    gui_->SetCurrentDirection(next);
    return result;
}

// Passes the answer for a teaching board straight to the window; no game state changes.
engine::ResultCode GameC::EducationBoardReceived(std::span<const uint8_t> message) {
    EduBoardSt answer;
    std::string problem;
    if (!EduBoardSt::Read(message, answer, problem)) {
        return Refuse("EducationBoardReceived", message, problem);
    }
    gui_->AnswerEducationBoard(static_cast<unsigned int>(answer.board_id), answer.answer);
    return engine::kSuccess;
}

engine::ResultCode GameC::HeartsPassStatusReceived(std::span<const uint8_t> message) {
    HeartsPassStatusSt status;
    std::string problem;
    if (!HeartsPassStatusSt::Read(message, status, problem)) {
        return Refuse("HeartsPassStatusReceived", message, problem);
    }
    // Only stored here: BoardReceived reads these three fields to choose between the passing view,
    // the waiting message and the play.
    hearts_pass_direction_ = status.pass_direction;
    passing_complete_ = status.passing_complete;
    own_cards_passed_ = status.own_cards_passed;
    game_log_ << DebugStep << "GameC::HeartsPassStatusReceived" << Me();
    return engine::kSuccess;
}

engine::ResultCode GameC::ProcessBid(const BidSeq& call, Direction bidder) {
    game_log_ << DebugStep << "ProcessBid - start" << Me();
    // The server decides the auction: a call the local auction refuses is not stored, but it
    // is shown and the turn passes on as the server has it.
    if (!auction_.AddBid(call)) {
        game_log_ << DebugError << "ProcessBid - call refused: " << call.ToString() << Me();
        // Once the auction is over a call starts nothing again.
        if (auction_.IsComplete()) {
            return engine::kIllegalCall;
        }
    }
    gui_->AddBid(bidder, call);
    // Kept even for a call the local auction refused, since the turn follows the server.
    last_bidder_ = bidder;
    if (!auction_.IsComplete()) {
        game_log_ << DebugStep << "ProcessBid - bidding not complete - continue" << Me();
        // The auction goes on with the seat after the bidder.
        gui_->SetBidDirection(NextDirection(bidder));
        return engine::kSuccess;
    }
    game_log_ << DebugStep << "ProcessBid - bidding complete" << Me();
    Direction declarer = engine::kNoSeat;
    // Without a declarer the deal is scored at once, with no play.
    if (!auction_.GetDeclarer(static_cast<Direction>(dealer_), declarer)) {
        game_log_ << DebugStep << "ProcessBid - no contract" << Me();
        return ProcessScore();
    }
    // Dummy is the seat two places round from the declarer, the declarer's partner.
    dummy_ = RotateDirection(declarer, 2);
    game_log_ << DebugStep << "ProcessBid - dummy = " << DirectionName(dummy_) << Me();
    Contract contract;
    auction_.GetContract(contract);
    // The seat after the declarer leads, and the strain less one is passed to play_ as the trump
    // suit.
    const Direction leader = NextDirection(declarer);
    play_.Init(leader, contract.strain - 1);
    gui_->SetLeader(leader, static_cast<Direction>(dummy_));
    return engine::kSuccess;
}

// Replays an own call kept from before the deal arrived, but only if it belongs to this board,
// this seat is due to call and the call is legal. The call is cleared first, so any refusal leaves
// nothing kept; when it is applied, it is kept again with own_call_pending_ set, so BidReceived
// passes over the server's echo of it.
void GameC::KeepSentCall() {
    if (!sent_call_) {
        return;
    }
    const BidSeq call = *sent_call_;
    sent_call_.reset();
    // The seat due is counted from the dealer by the number of calls so far: after three calls, it
    // is the seat three places round from the dealer.
    const Direction bidder = RotateDirection(dealer_, auction_.GetCallCount());
    if (call.GetBoardID() == board_->GetBoardId() && bidder == MyDirection() &&
        auction_.IsLegalBid(call) && ProcessBid(call, bidder) >= 0) {
        game_log_ << DebugStep
                  << "Kept the own call sent before the deal arrived: " << call.ToString() << Me();
        sent_call_ = call;
        own_call_pending_ = true;
        return;
    }
    own_call_pending_ = false;
}

engine::ResultCode GameC::ProcessCard(const Card& card, Direction& seat) {
    Hand* hand = GetHand(seat);
    // The card must come from the seat play_ expects; a seat with no hand is refused the same way.
    if (hand == nullptr || seat != play_.GetNextPlayer()) {
        game_log_ << DebugError << "ProcessCard - " << DirectionName(seat) << " is not the seat due"
                  << Me();
        return engine::kIllegalPlay;
    }
    // A copy, so the hand can be restored if play_ refuses a card the hand has already taken.
    const Hand before = *hand;
    // Hearts passes the first-trick flag to its own rules; spades and bridge pass whether spades
    // is played.
    engine::ResultCode result = hearts_
                                    ? hand->HeartsPlayCard(card, lead_suit_, broken_, first_trick_)
                                    : hand->PlayCard(card, lead_suit_, spades_, broken_);
    if (result < 0) {
        return result;
    }
    int32_t state = 0;
    int32_t ns = 0;
    int32_t ew = 0;
    result = play_.AddCard(card, state, seat, ns, ew);
    // The hand is put back so that hand and play stay in step after a refusal.
    if (result < 0) {
        *hand = before;
        return result;
    }
    // Once set, broken_ stays set for the rest of the deal.
    if (BreaksSuit(card)) {
        broken_ = true;
    }
    switch (state) {
        // The opening lead of the deal is when dummy's hand is first shown.
        case Playing::kFirstCardOfDeal:
            gui_->ShowDummy(static_cast<Direction>(dummy_));
            lead_suit_ = card.GetSuit();
            return engine::kSuccess;
        case Playing::kFirstCardOfTrick:
            lead_suit_ = card.GetSuit();
            return engine::kSuccess;
        case Playing::kTrickComplete:
        case Playing::kPlayComplete:
            break;
        // A card in the middle of a trick needs nothing more.
        default:
            return engine::kSuccess;
    }
    // A finished trick leaves no lead suit until the next card is led.
    lead_suit_ = engine::kNoSuit;
    if (hearts_) {
        first_trick_ = false;
    }
    // In spades and hearts the count is the tricks of the seat that AddCard wrote back; in bridge
    // it is that seat's side total, ns or ew.
    const int32_t tricks =
        spades_ || hearts_ ? play_.GetTricksOf(seat) : (IsNorthSouth(seat) ? ns : ew);
    gui_->UpdateTrickScore(seat, tricks);
    // Only the last trick of the deal goes on to scoring.
    if (state == Playing::kTrickComplete) {
        return engine::kSuccess;
    }
    if (spades_) {
        return ProcessSpadesScore();
    }
    return hearts_ ? ProcessHeartsScore() : ProcessScore();
}
