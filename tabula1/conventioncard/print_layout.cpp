/*
 * Places a printed page's two heading lines and its picture for a printable width, and splits a
 * heading at its first CR LF.
 */
#include "tabula1/conventioncard/print_layout.h"

#include <cstdint>

#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

// Example: width 785 gives line step 20, tops 20, 40 and 80, and a 785 by 340 picture. The 64-bit
// products avoid overflow on wide devices.
PrintLayout LayoutForWidth(int width) {
    const int64_t w = width;
    const int line = static_cast<int>(w * 20 / kPrintPictureWidth);
    return {line,     line,  2 * line,
            4 * line, width, static_cast<int>(w * kPrintPictureHeight / kPrintPictureWidth)};
}

std::pair<std::string, std::string> HeadingLines(const std::string& heading) {
    const size_t end = heading.find(kLineEnd);
    if (end == std::string::npos) {
        return {heading, {}};
    }
    return {heading.substr(0, end), heading.substr(end + std::string(kLineEnd).size())};
}

}  // namespace conventioncard
