#include "platform/qtkit/dialog_units.h"

#include <gtest/gtest.h>

namespace qtkit {
namespace {

struct UnitCase {
    const char* label;
    int units;
    int x_pixels;
    int y_pixels;
};

TEST(DialogUnits, ConvertsWithBaseUnitsSixByThirteen) {
    const UnitCase cases[] = {
        {"zero", 0, 0, 0},
        {"exact", 8, 12, 13},
        {"half pixel rounds up", 13, 20, 21},
        {"button width and height", 18, 27, 29},
        {"negative halves round away from zero", -13, -20, -21},
        {"bidding box grid", 150, 225, 244},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DialogUnits::X(c.units), c.x_pixels);
        EXPECT_EQ(DialogUnits::Y(c.units), c.y_pixels);
    }
}

TEST(DialogUnits, SizeDoesNotDependOnPosition) {
    // Bid buttons sit every 15 units down; all of them are as tall as their pictures.
    for (int row = 0; row < 7; ++row) {
        const QRect button = DialogUnits::Rect(13, 3 + 15 * row, 18, 15);
        EXPECT_EQ(button.size(), QSize(27, 24)) << "row " << row;
    }
    EXPECT_EQ(DialogUnits::Rect(59, 108, 44, 15), QRect(89, 176, 66, 24));
}

TEST(DialogUnits, TemplatesFitTheirBackgrounds) {
    // The bidding box's grid, buttons and OK/ALERT row end where its background ends and the
    // explanation field begins.
    EXPECT_LE(DialogUnits::X(111), 169);
    EXPECT_LE(DialogUnits::Y(127 + 18), 245);
    EXPECT_EQ(DialogUnits::Y(150), 244);
    // The bet and show-cards templates lie within their 210 x 215 backgrounds.
    EXPECT_LE(DialogUnits::X(136), 210);
    EXPECT_LE(DialogUnits::Y(130), 215);
}

}  // namespace
}  // namespace qtkit
