#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "logging/logging.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/board.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/hand.h"
#include "tabula1/engine/rules/playing.h"

// The model of one deal: board, the four hands, auction, play and score. The game session
// plays a deal on it; on its own it rebuilds a played deal for a replay.
class BaseGame {
  public:
    // `flag` is kept for the interface; nothing reads it.
    BaseGame(Logging& log, bool spades, bool flag, bool hearts, bool rubber);
    virtual ~BaseGame();
    BaseGame(const BaseGame&) = delete;
    BaseGame& operator=(const BaseGame&) = delete;

    // Null until a board has arrived.
    Board* GetCurrentBoard() { return board_.get(); }
    const Board* GetCurrentBoard() const { return board_.get(); }
    BidCollection& GetBidCollection() { return auction_; }
    const BidCollection& GetBidCollection() const { return auction_; }
    Playing& GetPlaying() { return play_; }
    const Playing& GetPlaying() const { return play_; }
    const CScore& GetScore() const { return score_; }
    // Null for a seat outside 0 to 3.
    Hand* GetHand(int32_t direction);
    int32_t GetDealer() const { return dealer_; }
    int32_t GetLeadSuit() const { return lead_suit_; }
    bool IsSuitBroken() const { return broken_; }
    // Hearts: the first trick of the deal is under way.
    bool IsFirstTrick() const { return first_trick_; }
    // The deal has been scored and shown: it is over.
    bool IsDealScored() const { return deal_scored_; }

    // Replaces the board with a plain one made from a checked record; false (nothing changed)
    // for a record that does not check.
    bool CreateBoard(const BoardInfoSt& record);
    // Rebuilds a whole played deal from message 415; false (logged, nothing changed) for a
    // message that does not check.
    bool LoadGameInfo(std::span<const uint8_t> message);
    // The same from a message already read and checked; false when its board does not check.
    bool LoadGameInfo(const GameInfoMessageSt& state);

  protected:
    // Fills `board` from the record and makes it the current board; false (nothing changed)
    // for a record that does not check.
    bool TakeBoard(std::unique_ptr<Board> board, const BoardInfoSt& record);
    // Starts a fresh deal: empty auction, play and score.
    void ResetDeal();
    // Takes a whole deal state onto the board just made from it; in hearts the hands may
    // first be sorted by falling card value.
    void LoadState(const GameInfoMessageSt& state, bool sort_hearts_hands);
    // The bet of a seat in a completed spades auction; -1 when there is none.
    int32_t GetAuctionBet(int32_t direction) const;

    std::unique_ptr<Board> board_;
    BidCollection auction_;
    CScore score_;
    Playing play_;
    int32_t dealer_ = -1;
    int32_t dummy_ = -1;
    int32_t lead_suit_ = engine::kNoSuit;
    bool spades_;
    bool broken_ = false;
    bool hearts_;
    bool first_trick_ = true;
    bool deal_scored_ = false;
    int32_t hearts_pass_direction_ = 0;
    std::array<std::unique_ptr<Hand>, 4> hands_;
    Logging log_;
};
