#pragma once

#include <array>

#include "tabula1/engine/rules/direction.h"

namespace table {

// Screen positions of the table window: the user's seat at the bottom, the next seats clockwise.
enum ScreenPosition : int { kBottom = 0, kLeft = 1, kTop = 2, kRight = 3 };

// Turns a direction (0 North to 3 West) into its screen position and back. Identity until a
// rotation is made.
class SeatMap {
  public:
    // `bottom` goes to the bottom, the next direction to the left, then the top and the right.
    void Rotate(Direction bottom);
    void Reset() { Rotate(North); }

    // -1 for a value outside 0 to 3.
    int PositionOf(Direction direction) const;
    // engine::kNoSeat for a position outside 0 to 3.
    Direction DirectionAt(int position) const;

  private:
    std::array<int, 4> position_of_{0, 1, 2, 3};
    std::array<Direction, 4> direction_at_{North, East, South, West};
};

}  // namespace table
