#pragma once

#include <array>
#include <cstdint>

// One spades hand of a game as the table session lists it; the running totals are the sums of
// the scores over the list.
struct SpadesHandRecord {
    // North, East, South, West.
    std::array<int16_t, 4> bets{};
    std::array<int16_t, 4> tricks{};
    int32_t ns_score = 0;
    int32_t ew_score = 0;
    int16_t ns_bonus = 0;
    int16_t ew_bonus = 0;
    int16_t ns_penalty = 0;
    int16_t ew_penalty = 0;
    int16_t ns_bags = 0;
    int16_t ew_bags = 0;
    int32_t board_number = 0;
};

// One hearts hand of a game: the points of North, East, South and West.
struct HeartsHandRecord {
    int32_t board_number = 0;
    std::array<int32_t, 4> points{};
};
