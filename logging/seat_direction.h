#pragma once

#include <cstdint>

// Seat of a player. The logging interface prints it; the game engine gives it its operations.
enum Direction : int32_t { North = 0, East = 1, South = 2, West = 3 };
