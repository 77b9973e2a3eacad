/*
 * Chooses the legend picture from the edition and parses the teacher's typed board id.
 */
#include "tabula1/dialogs/models/legend_and_teacher.h"

#include <cstdint>
#include <limits>

namespace dialogs {

int LegendPicture(const engine::Edition& edition) {
    // Spades is tested first, so a spades table in a tournament room gets the spades picture.
    if (edition.spades()) {
        return kSpadesPicture;
    }
    return edition.tournament() ? kTournamentPicture : kPlainPicture;
}

int ReadBoardId(const std::string& text) {
    // Only spaces count as blanks; a tab makes the text no number.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return 0;
    }
    const size_t last = text.find_last_not_of(' ');
    size_t at = first;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') {
        ++at;
    }
    if (at > last) {
        return 0;
    }
    int64_t value = 0;
    for (; at <= last; ++at) {
        const char digit = text[at];
        if (digit < '0' || digit > '9') {
            return 0;
        }
        value = value * 10 + (digit - '0');
        // One past the int32 maximum is allowed, so "-2147483648" still reads as the minimum.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            return 0;
        }
    }
    value = negative ? -value : value;
    // "2147483648" passes the loop but fails here, giving 0.
    if (value > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace dialogs
