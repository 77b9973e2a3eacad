#pragma once

#include <string>
#include <utility>

// Where a printed page of the card goes on the sheet: a two-line heading, then the picture of
// the page stretched to the printable width.
namespace conventioncard {

// The picture of a page, taken from its window's top-left corner whatever the page's size.
inline constexpr int kPrintPictureWidth = 785;
inline constexpr int kPrintPictureHeight = 340;
inline constexpr char kPrintDocumentName[] = "Quillory convention card";

struct PrintLayout {
    int line_step = 0;        // L = W * 20 / 785
    int first_line_top = 0;   // L
    int second_line_top = 0;  // 2 L
    int picture_top = 0;      // 4 L
    int picture_width = 0;    // W
    int picture_height = 0;   // W * 340 / 785
};

// The layout for a printable width of `width` device pixels, cut to whole pixels.
PrintLayout LayoutForWidth(int width);

// The two lines of a print heading (the page's GetPrintHeading).
std::pair<std::string, std::string> HeadingLines(const std::string& heading);

}  // namespace conventioncard
