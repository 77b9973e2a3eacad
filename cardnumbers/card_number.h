#pragma once

#include <cstdint>

namespace engine {

// Suits of a card; kNoSuit for no card.
constexpr int32_t kClubs = 0;
constexpr int32_t kDiamonds = 1;
constexpr int32_t kHearts = 2;
constexpr int32_t kSpades = 3;
constexpr int32_t kNoSuit = 4;

}  // namespace engine

// Card numbers as the engine counts them (1 to 52: clubs 1-13, diamonds 14-26, hearts 27-39,
// spades 40-52, each from the two to the ace) and as the card controls count them (0 to 51, the
// same order from 0). Header only, so a control includes it without the rest of the engine.
namespace engine {

constexpr bool IsCardValue(int32_t value) {
    return value >= 1 && value <= 52;
}
// 0 clubs to 3 spades; kNoSuit for a value outside 1 to 52.
constexpr int32_t SuitOfCardValue(int32_t value) {
    return IsCardValue(value) ? (value - 1) / 13 : kNoSuit;
}
// 2 to 14 (ace); 0 for a value outside 1 to 52.
constexpr int32_t RankOfCardValue(int32_t value) {
    return IsCardValue(value) ? (value - 1) % 13 + 2 : 0;
}
// The control's card 0 to 51 of an engine card value, and back.
constexpr int32_t ControlCardOfValue(int32_t value) {
    return value - 1;
}
constexpr int32_t CardValueOfControlCard(int32_t card) {
    return card + 1;
}

}  // namespace engine
