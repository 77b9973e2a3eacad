#pragma once

#include <array>
#include <cstdint>

#include "logging/logging.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/trick_record.h"

// One trick: the card each seat played with its time (seconds from the deal's first card), the
// leader, the seat due and, once complete, the winner.
class Trick {
  public:
    Trick(Logging& log, Direction leader);
    Trick(const Trick& other) = default;
    Trick& operator=(const Trick& other) = default;
    virtual ~Trick() = default;

    // Clears cards and times; the leader and the seat due become `leader`. The winner stays.
    void Reset(Direction leader);
    // Takes a checked record (TrickRecord::Problem empty); refuses any other (logged).
    bool SetFromRecord(const TrickRecord& record);
    // Stores the card for the seat due and moves on clockwise; false (nothing changed) when the
    // seat due is not a seat or has played already.
    bool AddCard(const Card& card, int32_t time);
    // Takes back the latest card (its seat becomes due again); true when the trick is then
    // empty. A trick that loses its fourth card has no winner any more.
    bool UndoLastCard();
    void SetLeader(Direction leader) { leader_ = leader; }
    // Moves the seat due on clockwise.
    void SetNextDirection();
    void SetWinner(Direction winner) { winner_ = winner; }

    // No card for a seat outside 0 to 3.
    Card GetCard(Direction direction) const;
    int32_t GetCardTime(Direction direction) const;
    Direction GetLeader() const { return leader_; }
    Direction GetNextDirection() const { return next_; }
    // False while there is no winner.
    bool GetWinner(Direction& out) const;
    bool IsFull() const { return GetCardCount() == 4; }
    bool IsEmpty() const { return GetCardCount() == 0; }
    int32_t GetCardCount() const;
    // Suit of the leader's card; kNoSuit while the leader has not played.
    int32_t GetLeadSuit() const { return GetCard(leader_).GetSuit(); }

  private:
    Logging log_;
    std::array<Card, 4> cards_{};
    std::array<int32_t, 4> times_{};
    Direction leader_ = North;
    Direction winner_ = engine::kNoSeat;
    Direction next_ = North;
};
