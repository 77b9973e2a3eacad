#include "tabula1/engine/game/game_c.h"

#include <algorithm>
#include <limits>

#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/rules/board_c.h"
#include "tabula1/engine/rules/c_adjusted_score.h"
#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace {

constexpr const char* kWaitForPassing = "Please wait for all players to pass cards.";
constexpr unsigned int kSystemLine = 0x80;

// A running total summed over the deals, held within 32 bits.
int32_t ClampTotal(int64_t total) {
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

bool IsTricks(int32_t tricks) {
    return InRange(tricks, 0, Playing::kTricks);
}

// The player who answered an undo: a seat, or -1 when nobody did (the server refused a second
// undo, or took the action back without asking).
bool IsAnswering(int32_t answering) {
    return answering == -1 || engine::IsDirection(answering);
}

// A received call: a bet of 0 to 14 in spades; otherwise a pass, double, redouble or a bid of
// level 1 to 7.
bool IsCallInRange(const BidMessageSt& call, bool spades) {
    if (spades) {
        return InRange(call.bid, engine::kCallPass, engine::kCallRedouble) &&
               InRange(call.level, 0, 14);
    }
    if (InRange(call.bid, engine::kStrainClubs, engine::kStrainNoTrump)) {
        return InRange(call.level, 1, 7);
    }
    return call.bid == engine::kCallPass || call.bid == engine::kCallDouble ||
           call.bid == engine::kCallRedouble;
}

}  // namespace

GameC::GameC(GameTable* table, BaseTableGui* gui, Logging& log, bool spades, bool hearts,
             bool rubber)
    : BaseGame(log, spades, false, hearts, rubber),
      table_(table),
      gui_(gui),
      watching_(table->GetKibitzMode() != KibitzSeated),
      game_log_(log) {
    game_log_.SetClassName("GameC");
    game_log_.Add(DebugDetail, "GameC created");
}

GameC::~GameC() {
    game_log_.Add(DebugDetail, "GameC destroyed");
}

engine::ResultCode GameC::OnReceive(std::string /*sender*/, std::span<const uint8_t> message) {
    using Handler = engine::ResultCode (GameC::*)(std::span<const uint8_t>);
    struct Route {
        int32_t type;
        Handler handler;
        // Taken before the first board as well.
        bool any_time;
        const char* name;
    };
    static constexpr Route kRoutes[] = {
        {FuncGame_GetBoard, &GameC::BoardReceived, true, "FuncGame_GetBoard"},
        {FuncGame_GetFullInfo, &GameC::FullInfoReceived, true, "FuncGame_GetFullInfo"},
        // The answer to a teaching board is logged under the name of the full state.
        {FuncGame_AnswerEducationBoard, &GameC::EducationBoardReceived, true,
         "FuncGame_GetFullInfo"},
        {FuncGame_GetHeartsPassStatus, &GameC::HeartsPassStatusReceived, true,
         "FuncGame_GetHeartsPassStatus"},
        {FuncGame_AddBid, &GameC::BidReceived, false, "FuncGame_AddBid"},
        {FuncGame_PlayCard, &GameC::CardReceived, false, "FuncGame_PlayCard"},
        {FuncGame_AskForBidExplanation, &GameC::ExplainBidAsked, false,
         "FuncGame_AskForBidExplanation"},
        {FuncGame_AcceptBidExplanation, &GameC::BidExplanationReceived, false,
         "FuncGame_AcceptBidExplanation"},
        {FuncGame_AcceptRejectClaim, &GameC::ClaimAsked, false, "FuncGame_AcceptRejectClaim"},
        {FuncGame_ClaimRejected, &GameC::ClaimRejectedReceived, false, "FuncGame_ClaimRejected"},
        {FuncGame_ClaimAccepted, &GameC::ClaimAcceptedReceived, false, "FuncGame_ClaimAccepted"},
        {FuncGame_AcceptRejectUndo, &GameC::AcceptRejectUndo, false, "FuncGame_AcceptRejectUndo"},
        {FuncGame_UndoRejected, &GameC::UndoRejected, false, "FuncGame_UndoRejected"},
        {FuncGame_UndoAccepted, &GameC::UndoAccepted, false, "FuncGame_UndoAccepted"},
        {FuncGame_AdjustScore, &GameC::ScoreAdjusted, false, "FuncGame_AdjustScore"},
    };
    const int32_t type = ReadMessageType(message);
    for (const Route& route : kRoutes) {
        if (route.type != type) {
            continue;
        }
        if (!route.any_time && !initialised_) {
            game_log_.Add(DebugStep,
                          "OnReceive - Game not initialized yet - do not perform message type %d",
                          type);
            return engine::kGameMessageRefused;
        }
        game_log_ << DebugStep << "OnReceive - Received message " << route.name << Me();
        return (this->*route.handler)(message);
    }
    return engine::kGameMessageRefused;
}

void GameC::SetSkipNextBid(bool skip) {
    own_call_pending_ = true;
    skip_next_call_ = skip;
}

void GameC::SortDummyHand(int32_t direction, const std::string& suit_order) {
    game_log_ << DebugStep << "Sorting dummy's hand" << Me();
    if (Hand* hand = GetHand(direction)) {
        hand->SetSuitOrder(suit_order);
    }
}

void GameC::UndoCard(int32_t direction) {
    game_log_ << DebugStep << "Entering UndoCard. " << Me();
    Hand* hand = GetHand(direction);
    Direction seat = North;
    Card card;
    if (hand == nullptr || !play_.GetLastCard(seat, card) || seat != direction ||
        !(hand->GetLastPlayedCard() == card)) {
        game_log_ << DebugError << "UndoCard - " << DirectionName(direction)
                  << " did not play the latest card" << Me();
        return;
    }
    if (!hand->UndoPlay()) {
        return;
    }
    play_.UndoCard();
    lead_suit_ = play_.GetLeadSuit();
    // The card taken back may have been the one that broke the suit.
    if (BreaksSuit(card)) {
        broken_ = AnyPlayedCardBreaksSuit();
    }
    if (hearts_) {
        first_trick_ = play_.GetTrickNumber() == 0;
    }
}

bool GameC::BreaksSuit(const Card& card) const {
    return (spades_ && card.GetSuit() == engine::kSpades) ||
           (hearts_ &&
            (card.GetSuit() == engine::kHearts || card.GetValue() == Card::kQueenOfSpades));
}

bool GameC::AnyPlayedCardBreaksSuit() const {
    const int32_t last = std::min(play_.GetTrickNumber(), Playing::kTricks - 1);
    for (int32_t index = 0; index <= last; ++index) {
        const Trick* trick = play_.GetTrick(index);
        if (trick == nullptr) {
            continue;
        }
        for (const Direction seat : {North, East, South, West}) {
            const Card played = trick->GetCard(seat);
            if (played.IsCard() && BreaksSuit(played)) {
                return true;
            }
        }
    }
    return false;
}

engine::ResultCode GameC::BoardReceived(std::span<const uint8_t> message) {
    board_asked_ = false;
    BoardInfoSt record;
    std::string problem;
    if (!BoardInfoSt::Read(message.subspan(std::min(message.size(), BaseCommSt::kSize)), record,
                           problem)) {
        return Refuse("BoardReceived", message, problem);
    }
    // A join asks for the deal more than once before the first answer: a later answer with the
    // board already taken, nothing called or played since, would start the deal again. A hearts
    // board comes again once the cards are passed, to start the play.
    if (initialised_ && board_ != nullptr && board_->GetBoardId() == record.board_id &&
        auction_.GetCallCount() == 0 && play_.IsBeforeFirstCard() &&
        !(hearts_ && passing_complete_)) {
        game_log_ << DebugStep << "BoardReceived - the board is on the table already" << Me();
        return engine::kSuccess;
    }
    // The board logs why it refuses the record.
    if (!TakeBoard(std::make_unique<BoardC>(log_, hearts_), record)) {
        return engine::kGameMessageRefused;
    }
    ResetDeal();
    last_bidder_ = -1;
    // The user's call of the board before is no longer awaited.
    own_call_pending_ = false;
    skip_next_call_ = false;
    for (int32_t seat = North; seat <= West; ++seat) {
        hands_[static_cast<size_t>(seat)]->CopyFrom(*board_->GetHand(seat));
    }
    dummy_ = North;
    if (!hearts_) {
        gui_->StartGame();
    } else {
        play_.Init(static_cast<Direction>(dealer_), engine::kNoSuit);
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
    KeepSentCall();
    return engine::kSuccess;
}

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
    if (!engine::IsDirection(received.direction) || !IsCallInRange(received, spades_)) {
        return Refuse("BidReceived", message, "bidder or call out of range");
    }
    if (board_ != nullptr && received.board_id != board_->GetBoardId()) {
        return Refuse("BidReceived", message, "call of another board");
    }
    if (skip_next_call_) {
        skip_next_call_ = false;
        own_call_pending_ = false;
        if (received.direction == MyDirection()) {
            sent_call_.reset();
        }
        return engine::kSuccess;
    }
    if (spades_) {
        gui_->ShowSpadesBets(&received);
    }
    const auto bidder = static_cast<Direction>(received.direction);
    if (!watching_ && bidder == MyDirection() && own_call_pending_) {
        own_call_pending_ = false;
        sent_call_.reset();
        return engine::kSuccess;
    }
    const BidSeq call(received.bid, received.level, received.alert, received.explanation,
                      received.board_id);
    const engine::ResultCode result = ProcessBid(call, bidder);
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
    if (!engine::IsDirection(received.direction)) {
        return Refuse("CardReceived", message, "seat out of range");
    }
    if (skip_next_card_) {
        skip_next_card_ = false;
        return engine::kSuccess;
    }
    const Card card(received.card);
    const auto player = static_cast<Direction>(received.direction);
    Direction next = player;
    const engine::ResultCode result = ProcessCard(card, next);
    game_log_.Add(result < 0 ? DebugError : DebugDetail,
                  "Got card [%d %s] from %s (RC = %ld), Next direction: %s", card.GetRank(),
                  card.GetSuitName(), DirectionName(player), static_cast<long>(result),
                  DirectionName(next));
    if (result < 0) {
        return result;
    }
    gui_->AddCard(player, card);
    gui_->SetCurrentDirection(next);
    return result;
}

engine::ResultCode GameC::ExplainBidAsked(std::span<const uint8_t> message) {
    ExplainBidSt asked;
    std::string problem;
    if (!ExplainBidSt::Read(message, asked, problem)) {
        return Refuse("ExplainBidAsked", message, problem);
    }
    if (!engine::IsDirection(asked.bidder) || !engine::IsDirection(asked.asker) ||
        !InRange(asked.number, 1, auction_.GetCallCount())) {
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
    BidSeq call;
    if (!engine::IsDirection(received.asker) ||
        !InRange(received.number, 1, auction_.GetCallCount()) ||
        !auction_.GetBid(received.number - 1, call)) {
        return Refuse("BidExplanationReceived", message, "seat or call number out of range");
    }
    game_log_ << DebugStep << "OnReceive - Function: FuncGame_AcceptBidExplanation" << Me();
    game_log_ << DebugStep << "Explanation for bid:" << received.number << "is" << received.text
              << Me();
    call.SetExplanation(received.text);
    auction_.SetBid(received.number - 1, call);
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
    if (!engine::IsDirection(claim.claimant) || !IsTricks(claim.tricks)) {
        return Refuse("ClaimAsked", message, "claimant or tricks out of range");
    }
    game_log_ << DebugStep << "OnReceive - Function AcceptRejectClaim" << Me();
    game_log_ << DebugStep << "OnReceive - Explanation: " << claim.explanation << Me();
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
    if (!engine::IsDirection(answer.claimant) || !engine::IsDirection(answer.answering)) {
        return Refuse("ClaimRejectedReceived", message, "seat out of range");
    }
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
    if (!engine::IsDirection(answer.claimant) || !IsTricks(answer.tricks)) {
        return Refuse("ClaimAcceptedReceived", message, "claimant or tricks out of range");
    }
    const auto claimant = static_cast<Direction>(answer.claimant);
    if (IsNorthSouth(claimant)) {
        play_.SetNSTricksByClaim(answer.tricks);
    } else {
        play_.SetEWTricksByClaim(answer.tricks);
    }
    gui_->ClaimAccepted(claimant, answer.tricks);
    return spades_ ? ProcessSpadesScore() : ProcessScore();
}

engine::ResultCode GameC::AcceptRejectUndo(std::span<const uint8_t> message) {
    UndoMessageSt undo;
    std::string problem;
    if (!UndoMessageSt::Read(message, undo, problem)) {
        return Refuse("AcceptRejectUndo", message, problem);
    }
    if (!engine::IsDirection(undo.direction) || !IsTricks(undo.trick_number)) {
        return Refuse("AcceptRejectUndo", message, "seat or trick out of range");
    }
    game_log_ << DebugStep << "Entering AcceptRejectUndo" << Me();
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
    if (!engine::IsDirection(answer.asker) || !IsAnswering(answer.answering)) {
        return Refuse("UndoRejected", message, "seat out of range");
    }
    game_log_ << DebugStep << "Entering UndoRejected. " << Me();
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
    if (!engine::IsDirection(answer.asker) || !IsAnswering(answer.answering)) {
        return Refuse("UndoAccepted", message, "seat out of range");
    }
    game_log_ << DebugStep << "Entering UndoAccepted. " << Me();
    gui_->UndoAccepted(static_cast<Direction>(answer.asker), answer.call_undo,
                       static_cast<Direction>(answer.answering));
    return engine::kSuccess;
}

engine::ResultCode GameC::ScoreAdjusted(std::span<const uint8_t> message) {
    AdjustScoreSt adjustment;
    std::string problem;
    if (!AdjustScoreSt::Read(message, adjustment, problem)) {
        return Refuse("ScoreAdjusted", message, problem);
    }
    const Contract adjusted(adjustment.strain, adjustment.level, adjustment.tricks,
                            adjustment.doubling);
    if (!engine::IsValidAdjustment(adjustment.declarer, adjusted)) {
        return Refuse("ScoreAdjusted", message, "adjusted contract out of range");
    }
    Contract played;
    auction_.GetContract(played);
    game_log_ << DebugStep << "ScoreAdjusted - start" << Me();
    game_log_ << DebugStep << "ScoreAdjusted - declarer = " << DirectionName(adjustment.declarer)
              << Me();
    game_log_ << DebugStep << "ScoreAdjusted - Number of tricks " << adjustment.tricks << Me();
    Direction declarer = engine::kNoSeat;
    auction_.GetDeclarer(static_cast<Direction>(dealer_), declarer);
    Contract contract = played;
    contract.tricks = 0;
    score_.SetScore(declarer, contract, board_->GetVulnerability());
    CAdjustedScore score(log_, CAdjustedScore::kContractAdjustment);
    score.SetComment(adjustment.comment);
    score.SetContract(adjusted);
    score.SetDeclarer(adjustment.declarer);
    score_.SetAdjustedScore(score);
    deal_scored_ = true;
    gui_->ShowScore(played, static_cast<Direction>(adjustment.declarer), adjusted.GetResult(),
                    score_);
    return engine::kSuccess;
}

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
    if (!InRange(status.pass_direction, 0, 3)) {
        return Refuse("HeartsPassStatusReceived", message, "pass direction out of range");
    }
    hearts_pass_direction_ = status.pass_direction;
    passing_complete_ = status.passing_complete;
    own_cards_passed_ = status.own_cards_passed;
    game_log_ << DebugStep << "GameC::HeartsPassStatusReceived" << Me();
    return engine::kSuccess;
}

engine::ResultCode GameC::ProcessBid(const BidSeq& call, Direction bidder) {
    game_log_ << DebugStep << "ProcessBid - start" << Me();
    if (!auction_.AddBid(call)) {
        game_log_ << DebugError << "ProcessBid - call refused: " << call.ToString() << Me();
        return engine::kIllegalCall;
    }
    gui_->AddBid(bidder, call);
    last_bidder_ = bidder;
    if (!auction_.IsComplete()) {
        game_log_ << DebugStep << "ProcessBid - bidding not complete - continue" << Me();
        gui_->SetBidDirection(NextDirection(bidder));
        return engine::kSuccess;
    }
    game_log_ << DebugStep << "ProcessBid - bidding complete" << Me();
    Direction declarer = engine::kNoSeat;
    if (!auction_.GetDeclarer(static_cast<Direction>(dealer_), declarer)) {
        game_log_ << DebugStep << "ProcessBid - no contract" << Me();
        return ProcessScore();
    }
    dummy_ = RotateDirection(declarer, 2);
    game_log_ << DebugStep << "ProcessBid - dummy = " << DirectionName(dummy_) << Me();
    Contract contract;
    auction_.GetContract(contract);
    const Direction leader = NextDirection(declarer);
    play_.Init(leader, contract.strain - 1);
    gui_->SetLeader(leader, static_cast<Direction>(dummy_));
    return engine::kSuccess;
}

void GameC::KeepSentCall() {
    if (!sent_call_) {
        return;
    }
    const BidSeq call = *sent_call_;
    sent_call_.reset();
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
    if (hand == nullptr || seat != play_.GetNextPlayer()) {
        game_log_ << DebugError << "ProcessCard - " << DirectionName(seat) << " is not the seat due"
                  << Me();
        return engine::kIllegalPlay;
    }
    const Hand before = *hand;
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
    if (result < 0) {
        *hand = before;
        return result;
    }
    if (BreaksSuit(card)) {
        broken_ = true;
    }
    switch (state) {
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
        default:
            return engine::kSuccess;
    }
    lead_suit_ = engine::kNoSuit;
    if (hearts_) {
        first_trick_ = false;
    }
    const int32_t tricks =
        spades_ || hearts_ ? play_.GetTricksOf(seat) : (IsNorthSouth(seat) ? ns : ew);
    gui_->UpdateTrickScore(seat, tricks);
    if (state == Playing::kTrickComplete) {
        return engine::kSuccess;
    }
    if (spades_) {
        return ProcessSpadesScore();
    }
    return hearts_ ? ProcessHeartsScore() : ProcessScore();
}

int32_t GameC::DeclarerTricks(const char* operation, Contract& contract, Direction& declarer) {
    auction_.GetContract(contract);
    game_log_ << DebugStep << operation << " - start" << Me();
    declarer = engine::kNoSeat;
    auction_.GetDeclarer(static_cast<Direction>(dealer_), declarer);
    game_log_ << DebugStep << operation << " - declarer = " << DirectionName(declarer) << Me();
    int32_t ns = 0;
    int32_t ew = 0;
    play_.GetTricks(ns, ew);
    game_log_ << DebugStep << operation << " - tricks NS " << ns << " tricks EW " << ew << Me();
    return IsNorthSouth(declarer) ? ns : ew;
}

engine::ResultCode GameC::ProcessScore() {
    Contract contract;
    Direction declarer = North;
    contract.tricks = DeclarerTricks("ProcessScore", contract, declarer);
    score_.SetScore(declarer, contract, board_->GetVulnerability());
    game_log_ << DebugStep
              << "ProcessScore - call gui showScore with score NS: " << score_.GetNSScore() << Me();
    deal_scored_ = true;
    gui_->ShowScore(contract, declarer, contract.GetResult(), score_);
    return engine::kSuccess;
}

int32_t GameC::GetSpadesBet(Direction direction) {
    const int32_t shown = gui_->GetBidDirection(static_cast<short>(direction));
    return InRange(shown, 0, 14) ? shown : std::max(GetAuctionBet(direction), 0);
}

engine::ResultCode GameC::ProcessSpadesScore() {
    Contract contract;
    Direction declarer = North;
    const int32_t tricks = DeclarerTricks("ProcessSpadesScore", contract, declarer);
    SpadesHandRecord hand;
    for (int32_t seat = North; seat <= West; ++seat) {
        const auto at = static_cast<size_t>(seat);
        hand.bets[at] = static_cast<int16_t>(GetSpadesBet(static_cast<Direction>(seat)));
        hand.tricks[at] = static_cast<int16_t>(play_.GetTricksOf(seat));
    }
    score_.SetSpadesScore(hand.bets[North], hand.tricks[North], hand.bets[South],
                          hand.tricks[South], hand.bets[East], hand.tricks[East], hand.bets[West],
                          hand.tricks[West], table_->GetSpadesBagsNS(), table_->GetSpadesBagsEW());
    hand.ns_score = score_.GetNSScore();
    hand.ew_score = score_.GetEWScore();
    hand.ns_bonus = score_.GetNSBonus();
    hand.ew_bonus = score_.GetEWBonus();
    hand.ns_penalty = score_.GetNSPenalty();
    hand.ew_penalty = score_.GetEWPenalty();
    hand.ns_bags = score_.GetNSBags();
    hand.ew_bags = score_.GetEWBags();
    hand.board_number = board_->GetBoardNumber();
    std::vector<SpadesHandRecord>& hands = table_->GetSpadesHands();
    hands.push_back(hand);
    int64_t total_ns = 0;
    int64_t total_ew = 0;
    for (const SpadesHandRecord& each : hands) {
        total_ns += each.ns_score;
        total_ew += each.ew_score;
    }
    table_->SetSpadesTotalNS(ClampTotal(total_ns));
    table_->SetSpadesTotalEW(ClampTotal(total_ew));
    deal_scored_ = true;
    gui_->ShowScore(contract, declarer, tricks - (contract.level + 6), score_);
    game_log_ << DebugStep << "ProcessSpadesScore - end" << Me();
    return engine::kSuccess;
}

engine::ResultCode GameC::ProcessHeartsScore() {
    game_log_ << DebugStep << "ProcessHeartsScore - start" << Me();
    std::array<int32_t, 4> points{};
    play_.CalcHeartsPoints(points);
    std::vector<HeartsHandRecord>& hands = table_->GetHeartsHands();
    hands.push_back({board_->GetBoardNumber(), points});
    std::array<int64_t, 4> totals{};
    for (const HeartsHandRecord& each : hands) {
        for (size_t seat = 0; seat < totals.size(); ++seat) {
            totals[seat] += each.points[seat];
        }
    }
    table_->SetHeartsTotals(ClampTotal(totals[North]), ClampTotal(totals[East]),
                            ClampTotal(totals[South]), ClampTotal(totals[West]));
    score_.SetHeartsScore(points);
    deal_scored_ = true;
    gui_->ShowScore(Contract(), static_cast<Direction>(dealer_), Playing::kTricks, score_);
    game_log_ << DebugStep << "ProcessHeartsScore - end" << Me();
    return engine::kSuccess;
}

engine::ResultCode GameC::Refuse(const char* operation, std::span<const uint8_t> message,
                                 std::string_view reason) {
    engine::records::LogRefused(game_log_, {operation, ReadMessageType(message), message.size()},
                                reason, Me());
    return engine::kGameMessageRefused;
}

Direction GameC::MyDirection() const {
    return table_->GetMyDirection();
}

Print GameC::Me() const {
    return Print(table_->GetMyUserName());
}
