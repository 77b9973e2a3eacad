/*
 * Maps a card value to its suit index by thirteens; any value outside 1 to 52 gets 4, e.g. 14
 * gives (14 - 1) / 13 = 1.
 */
#include "controls/cardfan/card_value.h"

namespace cardfan {

int CardValue::Suit() const {
    if (value_ < 1 || value_ > 52) {
        return 4;
    }
    return (value_ - 1) / 13;
}

}  // namespace cardfan
