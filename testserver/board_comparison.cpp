/*
 * Scores a board for both sides. An IMP table converts North-South's score through a step table
 * and gives East-West the negated count. Any other scoring type gives North-South 100, 50 or 0 by
 * the sign of the score, and East-West the rest of 100.
 */
#include "testserver/board_comparison.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace testserver {

namespace {

// The least difference each next IMP takes.
constexpr std::array<int32_t, 24> kImpSteps{20,   50,   90,   130,  170,  220,  270,  320,
                                            370,  430,  500,  600,  750,  900,  1100, 1300,
                                            1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
constexpr double kWhole = 100;
constexpr double kHalf = 50;

}  // namespace

int32_t Imps(int32_t difference) {
    const int32_t size = std::abs(difference);
    // upper_bound counts the steps at or below the size: 130 gives 4, 19 gives 0, and 5000 gives
    // all 24.
    const auto imps = static_cast<int32_t>(
        std::upper_bound(kImpSteps.begin(), kImpSteps.end(), size) - kImpSteps.begin());
    return difference < 0 ? -imps : imps;
}

SideResults CompareBoard(int32_t scoring_type, int32_t north_south_score) {
    if (scoring_type == kImpTable) {
        const double imps = Imps(north_south_score);
        return {imps, -imps};
    }
    const double per_cent = north_south_score > 0 ? kWhole : north_south_score < 0 ? 0 : kHalf;
    return {per_cent, kWhole - per_cent};
}

}  // namespace testserver
