#pragma once

#include <cstdint>

// How a room compares a board: the result of North-South from the score of North-South, in the
// unit of the table's scoring type ('I' IMPs against a datum of 0, 'M' per cent); East-West get
// the other side of it.
namespace testserver {

inline constexpr int32_t kImpTable = 'I';
inline constexpr int32_t kPerCentTable = 'M';

// The IMPs a score difference is worth, with its sign.
int32_t Imps(int32_t difference);

struct SideResults {
    double north_south = 0;
    double east_west = 0;
};

SideResults CompareBoard(int32_t scoring_type, int32_t north_south_score);

}  // namespace testserver
