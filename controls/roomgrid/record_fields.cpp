/*
 * Converts between a table's number and round and its key, and between seat directions (North 0 to
 * West 3) and list columns.
 */
#include "controls/roomgrid/record_fields.h"

#include <cstdint>

namespace roomgrid {

int32_t MakeTableKey(int32_t table, int32_t round) {
    // Unsigned arithmetic makes overflow wrap rather than be undefined; table 7 in round 2 gives
    // 2007.
    const uint32_t key = static_cast<uint32_t>(table) + 1000u * static_cast<uint32_t>(round);
    return static_cast<int32_t>(key);
}

SUBITEM SeatColumn(int32_t direction) {
    switch (direction) {
        case 1:
            return SI_EAST;
        case 2:
            return SI_SOUTH;
        case 3:
            return SI_WEST;
        default:
            // For 0 to 3, SeatOfColumn(SeatColumn(d)) gives back d.
            return SI_NORTH;
    }
}

int SeatOfColumn(int column) {
    switch (column) {
        case SI_WEST:
            return 3;
        case SI_EAST:
            return 1;
        case SI_SOUTH:
            return 2;
        default:
            return 0;
    }
}

}  // namespace roomgrid
