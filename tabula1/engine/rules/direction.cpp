/*
 * Does seat arithmetic on unsigned values modulo 4, so any input lands on 0..3. The helpers that
 * must keep a non-seat as kNoSeat guard with IsDirection first.
 */
#include "tabula1/engine/rules/direction.h"

namespace {

// Indexed by board number modulo 16 (remainder 0 is board 16).
constexpr int32_t kVulnerabilitySchedule[16] = {2, 0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1};

}  // namespace

const char* DirectionName(int32_t direction) {
    static const char* const names[] = {"North", "East", "South", "West"};
    return engine::IsDirection(direction) ? names[direction] : "Illegal";
}

bool engine::IsDirection(int32_t direction) {
    return direction >= North && direction <= West;
}

Direction engine::PartnerOf(int32_t direction) {
    // The guard matters because rotation alone would turn kNoSeat (-1) two steps into 1, a real
    // seat.
    return IsDirection(direction) ? RotateDirection(direction, 2) : kNoSeat;
}

Direction engine::RightHandOf(int32_t direction) {
    return IsDirection(direction) ? RotateDirection(direction, 3) : kNoSeat;
}

int32_t engine::StepsClockwise(int32_t from, int32_t to) {
    // Wrapping subtraction keeps the answer in 0..3: West (3) to East (1) computes 1 - 3, which
    // wraps and leaves 2 modulo 4.
    return static_cast<int32_t>((static_cast<uint32_t>(to) - static_cast<uint32_t>(from)) % 4u);
}

Direction NextDirection(int32_t direction) {
    return RotateDirection(direction, 1);
}

Direction RotateDirection(int32_t direction, int32_t steps) {
    return static_cast<Direction>(
        (static_cast<uint32_t>(direction) + static_cast<uint32_t>(steps)) % 4u);
}

Direction& operator++(Direction& direction) {
    // West advances to North through the modulo.
    direction = NextDirection(direction);
    return direction;
}

Direction operator++(Direction& direction, int) {
    Direction old = direction;
    direction = NextDirection(direction);
    return old;
}

bool IsNorthSouth(int32_t direction) {
    return direction == North || direction == South;
}

bool IsVulnerable(int32_t direction, int32_t vulnerability) {
    // Unknown codes, such as the -1 a score starts with, count as not vulnerable.
    switch (vulnerability) {
        case engine::kVulnerableBoth:
            return true;
        case engine::kVulnerableNorthSouth:
            return IsNorthSouth(direction);
        case engine::kVulnerableEastWest:
            return direction == East || direction == West;
        default:
            return false;
    }
}

int32_t engine::GetBoardVulnerability(int32_t board_number) {
    // Board 17 reads index 1 like board 1, and board 16 reads index 0; negative numbers wrap
    // through the unsigned cast.
    return kVulnerabilitySchedule[static_cast<uint32_t>(board_number) % 16u];
}
