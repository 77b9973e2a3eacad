#pragma once

#include <cstdint>

#include "cardnumbers/card_number.h"

// A card value 1 to 52: clubs 1-13, diamonds 14-26, hearts 27-39, spades 40-52, each from the
// two to the ace. 0 (or anything outside 1 to 52) is no card.
class Card {
  public:
    static constexpr int32_t kTwoOfClubs = 1;
    static constexpr int32_t kQueenOfSpades = 50;

    Card() = default;
    explicit Card(int32_t value) : value_(value) {}
    Card(const Card& other) = default;
    Card& operator=(const Card& other) = default;
    Card& operator=(int32_t value);
    virtual ~Card() = default;

    bool operator==(const Card& other) const { return value_ == other.value_; }

    int32_t GetValue() const { return value_; }
    void SetValue(int32_t value) { value_ = value; }
    bool IsCard() const { return engine::IsCardValue(value_); }
    // 0 clubs to 3 spades; 4 for no card.
    int32_t GetSuit() const;
    // 2 to 14 (ace); 0 for no card.
    int32_t GetRank() const;
    // "Clubs" .. "Spades"; empty for no card.
    const char* GetSuitName() const;

  private:
    int32_t value_ = 0;
};
