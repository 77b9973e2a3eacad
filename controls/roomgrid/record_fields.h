#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "controls/roomgrid/roomgrid_interfaces.h"

namespace roomgrid {

// The text of a fixed field, up to its terminator or its end.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, std::find(field, field + N, '\0'));
}

// Copies `text` into a fixed field, cut to leave room for the terminator.
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text) {
    const std::size_t length = std::min(text.size(), N - 1);
    std::copy_n(text.data(), length, field);
    std::fill(field + length, field + N, '\0');
}

// The key of a table: table + 1000 x round, as a 32-bit integer (wrapping, never overflowing).
int32_t MakeTableKey(int32_t table, int32_t round);
inline int32_t MakeTableKey(const tagTABLEINFO& item) {
    return MakeTableKey(item.nTableID, item.nRoundID);
}

// The list column of a seat: North 3, East 4, South 5, West 2; any other direction 3.
SUBITEM SeatColumn(int32_t direction);
// The seat of a list column: 2 West, 3 North, 4 East, 5 South; any other column North.
int SeatOfColumn(int column);

inline bool IsDirection(int32_t direction) {
    return direction >= 0 && direction < 4;
}

}  // namespace roomgrid
