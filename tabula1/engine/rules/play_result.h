#pragma once

#include <cstdint>

// Results of playing a card to a hand or to the play of a deal.
constexpr int32_t kPlayAccepted = 0;
constexpr int32_t kIllegalPlay = static_cast<int32_t>(0x80007006u);
constexpr int32_t kCardNotInHand = static_cast<int32_t>(0x80007001u);
constexpr int32_t kPlayIsFull = static_cast<int32_t>(0x80009001u);
