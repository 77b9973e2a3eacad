/*
 * Holds one deal's model and rebuilds it from a game-state record. LoadGameInfo reads and checks
 * the message bytes, then makes a fresh board from the record. Only once that board checks does
 * LoadState reset auction, play and score and copy hands, dummy, lead suit, play, per-seat tricks
 * and calls across. A record that fails leaves the previous board and deal in place. ResetDeal
 * restores the per-deal flags with the auction, play and score, keeping only the score's rubber
 * setting.
 */
#include "tabula1/engine/game/base_game.h"

#include <algorithm>
#include <functional>

#include "tabula1/engine/rules/c_adjusted_score.h"

BaseGame::BaseGame(Logging& log, bool spades, bool /*flag*/, bool hearts, bool rubber)
    : auction_(log), score_(log, rubber), play_(log), spades_(spades), hearts_(hearts), log_(log) {
    log_.SetClassName("BaseGame");
    auction_.SetSpadesMode(spades);
    auction_.SetHeartsMode(hearts);
    // Each of the four seats gets its own hand, in the default suit order.
    for (std::unique_ptr<Hand>& hand : hands_) {
        hand = std::make_unique<Hand>(log_, Hand::kDefaultSuitOrder);
    }
}

BaseGame::~BaseGame() = default;

Hand* BaseGame::GetHand(int32_t direction) {
    // The direction check guards the index into the four hands.
    return engine::IsDirection(direction) ? hands_[static_cast<size_t>(direction)].get() : nullptr;
}

bool BaseGame::CreateBoard(const BoardInfoSt& record) {
    return TakeBoard(std::make_unique<Board>(log_, hearts_), record);
}

bool BaseGame::TakeBoard(std::unique_ptr<Board> board, const BoardInfoSt& record) {
    // The board is taken, and the dealer copied from it, only after its record checks.
    if (!board->SetFromRecord(record)) {
        return false;
    }
    board_ = std::move(board);
    dealer_ = board_->GetDealer();
    return true;
}

bool BaseGame::LoadGameInfo(std::span<const uint8_t> message) {
    GameInfoMessageSt state;
    std::string problem;
    if (!GameInfoMessageSt::Read(message, state, problem)) {
        log_ << DebugError << "Read - Refused game state record of "
             << static_cast<unsigned long>(message.size()) << " bytes: " << problem << Print();
        return false;
    }
    return LoadGameInfo(state);
}

bool BaseGame::LoadGameInfo(const GameInfoMessageSt& state) {
    if (!CreateBoard(state.board)) {
        return false;
    }
    LoadState(state, false);
    // Set after LoadState, since LoadState's ResetDeal replaces score_ and would drop an
    // adjustment made earlier.
    if (state.has_adjusted_score) {
        CAdjustedScore adjusted(log_, CAdjustedScore::kContractAdjustment);
        adjusted.SetDeclarer(state.adjusted_declarer);
        adjusted.SetContract(state.adjusted_contract);
        adjusted.SetComment(state.adjusted_comment);
        score_.SetAdjustedScore(adjusted);
    }
    return true;
}

void BaseGame::ResetDeal() {
    // A fresh auction does not keep the spades and hearts modes, so they are set again.
    auction_ = BidCollection(log_);
    auction_.SetSpadesMode(spades_);
    auction_.SetHeartsMode(hearts_);
    play_ = Playing(log_);
    // The new score takes over only the rubber setting of the old one.
    score_ = CScore(log_, score_.IsRubber());
    lead_suit_ = engine::kNoSuit;
    broken_ = false;
    first_trick_ = true;
    deal_scored_ = false;
}

void BaseGame::LoadState(const GameInfoMessageSt& state, bool sort_hearts_hands) {
    ResetDeal();
    for (size_t seat = 0; seat < hands_.size(); ++seat) {
        HandCardsSt record = state.hands[seat];
        if (hearts_ && sort_hearts_hands) {
            // Only the first `count` cards are held; they are sorted from highest to lowest value.
            // LoadGameInfo passes false, so a replay keeps the record's order.
            auto held = std::span(record.cards).first(static_cast<size_t>(record.count));
            std::sort(held.begin(), held.end(), std::greater<>());
        }
        hands_[seat]->SetFromRecord(record);
    }
    dummy_ = state.dummy;
    lead_suit_ = state.lead_suit;
    play_.SetFromRecord(state.play);
    // The broken flag and the tricks per seat are taken only in spades or hearts.
    if (spades_ || hearts_) {
        broken_ = state.suit_broken;
        for (int32_t seat = North; seat <= West; ++seat) {
            play_.SetTricksOf(seat, state.tricks_by_seat[static_cast<size_t>(seat)]);
        }
    }
    // Calls are added in the order the record lists them.
    for (const BidSeq& call : state.calls) {
        auction_.AddBid(call);
    }
}

int32_t BaseGame::GetAuctionBet(int32_t direction) const {
    BidSeq call;
    // The auction counts calls from the dealer, so the seat's first-round call sits at (direction
    // - dealer + 4) % 4. For example, dealer 2 and direction 1 give (1 - 2 + 4) % 4 = 3, the
    // fourth call. An invalid seat, an unset dealer (-1) or a missing call gives -1.
    if (!engine::IsDirection(direction) || !engine::IsDirection(dealer_) ||
        !auction_.GetBid((direction - dealer_ + 4) % 4, call)) {
        return -1;
    }
    return call.GetLevel();
}
