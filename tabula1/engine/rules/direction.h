#pragma once

#include <cstdint>

#include "logging/seat_direction.h"

// Operations on seats and vulnerability. Seats run clockwise North, East, South, West;
// North-South is one side, East-West the other. Every function takes any 32-bit value.

namespace engine {

// Vulnerability: 0 none, 1 North-South, 2 East-West, 3 both.
constexpr int32_t kVulnerableNone = 0;
constexpr int32_t kVulnerableNorthSouth = 1;
constexpr int32_t kVulnerableEastWest = 2;
constexpr int32_t kVulnerableBoth = 3;

// No seat: none chosen, or a watcher's. IsDirection answers false for it.
inline constexpr Direction kNoSeat = static_cast<Direction>(-1);

// True for 0 to 3.
bool IsDirection(int32_t direction);

// The partner of a seat and its right-hand opponent; kNoSeat for a value that is no seat.
Direction PartnerOf(int32_t direction);
Direction RightHandOf(int32_t direction);
// The steps clockwise from `from` to `to`, 0 to 3: `to` minus `from` modulo 4.
int32_t StepsClockwise(int32_t from, int32_t to);

// The duplicate schedule for a board without its own vulnerability; board 17 behaves as 1.
int32_t GetBoardVulnerability(int32_t board_number);

}  // namespace engine

// "North" .. "West"; "Illegal" for any other value.
const char* DirectionName(int32_t direction);
Direction NextDirection(int32_t direction);
// (direction + steps) modulo 4 on unsigned values: partner is 2 steps, right-hand opponent 3.
Direction RotateDirection(int32_t direction, int32_t steps);
Direction& operator++(Direction& direction);
Direction operator++(Direction& direction, int);
bool IsNorthSouth(int32_t direction);
bool IsVulnerable(int32_t direction, int32_t vulnerability);
