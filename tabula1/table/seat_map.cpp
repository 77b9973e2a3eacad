/*
 * Maps seat directions to screen positions and back with two arrays that Rotate fills together.
 */
#include "tabula1/table/seat_map.h"

#include <cstddef>

namespace table {

namespace {

bool InRange(int value) {
    return value >= 0 && value < 4;
}

}  // namespace

void SeatMap::Rotate(Direction bottom) {
    // Both arrays are written from the same pair, so each stays the inverse of the other.
    for (int position = 0; position < 4; ++position) {
        const Direction direction = RotateDirection(bottom, position);
        position_of_[static_cast<std::size_t>(direction)] = position;
        direction_at_[static_cast<std::size_t>(position)] = direction;
    }
}

int SeatMap::PositionOf(Direction direction) const {
    return InRange(direction) ? position_of_[static_cast<std::size_t>(direction)] : -1;
}

Direction SeatMap::DirectionAt(int position) const {
    return InRange(position) ? direction_at_[static_cast<std::size_t>(position)] : engine::kNoSeat;
}

}  // namespace table
