#pragma once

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

}  // namespace table
