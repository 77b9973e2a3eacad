#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/play_record.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/rules/trick.h"

// The play of one deal: thirteen tricks, the seat due, trump and lead suit, the tricks won by
// each side and seat, and the winner of each trick.
class Playing {
  public:
    static constexpr int32_t kTricks = 13;
    // What AddCard reports about the card it accepted.
    static constexpr int32_t kFirstCardOfDeal = 0;
    static constexpr int32_t kFirstCardOfTrick = 1;
    static constexpr int32_t kCardInTrick = 2;
    static constexpr int32_t kTrickComplete = 3;
    static constexpr int32_t kPlayComplete = 4;

    explicit Playing(Logging& log);
    virtual ~Playing() = default;

    // Starts the play with `first` to lead (trump 0-3, 4 none). False (nothing changed) when
    // `first` is not a seat, as for a hearts deal whose dealer is unknown.
    bool Init(Direction first, int32_t trump);
    // Adds the card of the seat due. `state` is one of the constants above; `seat` becomes the
    // seat due next (the winner when a trick completes); `ns` and `ew` the side counts when a
    // trick completes, else 0. engine::kSuccess; engine::kPlayIsFull after the thirteenth trick;
    // engine::kIllegalPlay when no seat is due or the card is no card. A refusal changes nothing.
    engine::ResultCode AddCard(const Card& card, int32_t& state, Direction& seat, int32_t& ns,
                               int32_t& ew);
    // Takes back the latest card; false when no card has been played.
    bool UndoCard();
    // The latest card of the deal and the seat that played it; false when none has been played.
    bool GetLastCard(Direction& seat, Card& card) const;
    // Takes a checked record (PlayRecord::Problem empty); refuses any other (logged). The
    // tricks by seat are not part of it.
    bool SetFromRecord(const PlayRecord& record);

    // Tricks 0 to 12; null for any other index.
    const Trick* GetTrick(int32_t index) const;
    void GetTricks(int32_t& ns, int32_t& ew) const;
    int32_t GetTricksNS() const { return ns_tricks_; }
    int32_t GetTricksEW() const { return ew_tricks_; }
    // 0 for a seat outside 0 to 3.
    int32_t GetTricksOf(int32_t direction) const;
    void GetTricksByDirection(int32_t& north, int32_t& south, int32_t& east, int32_t& west) const;
    void SetTricksOf(int32_t direction, int32_t tricks);
    // A claim for one side: the other side gets the rest of the thirteen tricks.
    void SetNSTricksByClaim(int32_t tricks);
    void SetEWTricksByClaim(int32_t tricks);
    Direction GetNextPlayer() const { return next_player_; }
    int32_t GetTrickNumber() const { return trick_number_; }
    int32_t GetLeadSuit() const { return lead_suit_; }
    int32_t GetTrump() const { return trump_; }
    int32_t GetStartTime() const { return start_time_; }
    bool IsFinished() const { return trick_number_ == kTricks; }
    bool IsTrickEmpty() const;
    bool IsBeforeFirstCard() const { return trick_number_ == 0 && tricks_[0].IsEmpty(); }
    // Adds each seat's hearts points (1 a heart, 13 the queen of spades) to `points`; a seat
    // that took all 26 scores 0 and every other seat 26.
    void CalcHeartsPoints(std::array<int32_t, 4>& points) const;

  private:
    // Logs why AddCard refused a card; engine::kIllegalPlay.
    engine::ResultCode Refuse(const char* reason);
    // Sets the winner of a complete trick; it leads next.
    void CalcNextPlayer(Trick& trick);
    // Takes back the fourth card of a complete trick and the trick its winner got for it.
    void TakeBackCompleteTrick(Trick& trick);
    // Sets a side's count from a claim, the other side getting the rest.
    void SetTricksByClaim(int32_t tricks, int32_t& claimed, int32_t& other);

    mutable Logging log_;
    std::vector<Trick> tricks_;
    int32_t trick_number_ = 0;
    Direction next_player_ = engine::kNoSeat;
    int32_t ns_tricks_ = 0;
    int32_t ew_tricks_ = 0;
    std::array<int32_t, 4> tricks_by_seat_{};
    int32_t trump_ = engine::kNoSuit;
    int32_t lead_suit_ = engine::kNoSuit;
    int32_t start_time_ = 0;
    uint8_t flag_ = 0;
    std::string text_;
};
