#pragma once

#include <cstdint>

// Suits of a card; kNoSuit for no card.
constexpr int32_t kClubs = 0;
constexpr int32_t kDiamonds = 1;
constexpr int32_t kHearts = 2;
constexpr int32_t kSpades = 3;
constexpr int32_t kNoSuit = 4;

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
    bool IsCard() const { return value_ >= 1 && value_ <= 52; }
    // 0 clubs to 3 spades; 4 for no card.
    int32_t GetSuit() const;
    // 2 to 14 (ace); 0 for no card.
    int32_t GetRank() const;
    // "Clubs" .. "Spades"; empty for no card.
    const char* GetSuitName() const;

  private:
    int32_t value_ = 0;
};
