#pragma once

namespace cardfan {

// A card value 1 to 52 as the game engine counts cards (clubs 1-13, diamonds 14-26, hearts
// 27-39, spades 40-52); the hand's undo compares suits with it.
class CardValue {
  public:
    explicit CardValue(int value) : value_(value) {}

    // 0 clubs to 3 spades; 4 for a value outside 1 to 52 (an empty place counts as 0).
    int Suit() const;

  private:
    int value_;
};

}  // namespace cardfan
