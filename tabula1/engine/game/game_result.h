#pragma once

#include <cstdint>

#include "tabula1/engine/rules/play_result.h"

// Results of the game session besides those of the play (play_result.h).
constexpr int32_t kGameAccepted = 0;
// A game message before the first board, of a type the game session does not take, or that
// fails its checks.
constexpr int32_t kGameMessageRefused = static_cast<int32_t>(0x80000005u);
// A call that the auction does not allow; the same code as an illegal card.
constexpr int32_t kIllegalCall = kIllegalPlay;
