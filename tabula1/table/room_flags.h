#pragma once

#include <cstdint>

#include "tabula1/engine/rules/edition.h"

namespace table {

// The room flags, the 16-bit set the client program gives ITabula2::Init.
inline constexpr int kTournamentRoom = 0x0001;
// The user is the tournament director.
inline constexpr int kDirectorRoom = 0x0002;
inline constexpr int kMinimizeDisabled = 0x0004;
inline constexpr int kTeachingRoom = 0x0010;
inline constexpr int kMoneyRoom = 0x0020;
// A player may not show all four hands as dummy.
inline constexpr int kNoShowAllHands = 0x0040;
inline constexpr int kAutomaticPlay = 0x8000;

// The edition of a table opened by ITabula2::Init: its room flags and its game and room values
// (each on when not 0).
constexpr engine::Edition EditionOfInit(uint16_t room_flags, int16_t spades, int16_t vugraph,
                                        int16_t hearts, int16_t rubber) {
    return engine::Edition::Of({.spades = spades != 0,
                                .hearts = hearts != 0,
                                .money = (room_flags & kMoneyRoom) != 0,
                                .rubber = rubber != 0,
                                .tournament = (room_flags & kTournamentRoom) != 0,
                                .teaching = (room_flags & kTeachingRoom) != 0,
                                .vugraph = vugraph != 0});
}

}  // namespace table
