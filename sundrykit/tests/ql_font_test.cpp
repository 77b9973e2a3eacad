#include "sundrykit/ql_font.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <climits>

namespace {

TEST(QLfont, TakesHeightWeightAndFace) {
    struct Case {
        int height;
        int weight;
        int pixel_size;
        int qt_weight;
    };
    const Case cases[] = {
        {-13, 700, 13, QFont::Bold},  {-16, 400, 16, QFont::Normal},
        {-11, 0, 11, QFont::Normal},  {-9, 100, 9, QFont::Thin},
        {-20, 900, 20, QFont::Black}, {INT_MIN, 400, INT_MAX, QFont::Normal},
    };
    for (const Case& c : cases) {
        const QLfont font(c.height, c.weight, "Arial");
        EXPECT_EQ(font.GetFont().pixelSize(), c.pixel_size) << c.height;
        EXPECT_EQ(font.GetFont().weight(), c.qt_weight) << c.weight;
        EXPECT_EQ(font.GetFont().family(), "Arial");
        EXPECT_FALSE(font.GetFont().italic());
        EXPECT_FALSE(font.GetFont().underline());
        EXPECT_FALSE(font.GetFont().strikeOut());
    }
}

// A positive height is the cell's, ascent and descent together: the largest letters whose line
// is no higher. The callers' heights: the board's number, the call of an explanation, the
// hearts sheet's lines and winner, and the table's painted texts.
TEST(QLfont, APositiveHeightIsTheCellHeight) {
    struct Case {
        int height;
        int weight;
        const char* face;
    };
    const Case cases[] = {{14, 400, "Verdona"}, {15, 400, "Tahoma"}, {18, 400, "Tahoma"},
                          {21, 700, "Tahoma"},  {12, 700, "Tahoma"}, {40, 400, "Arial"},
                          {2, 400, "Tahoma"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        QFont font = QLfont(c.height, c.weight, c.face).GetFont();
        EXPECT_LE(QFontMetrics(font).height(), c.height);
        font.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(font).height(), c.height);
    }
    // A height of a single pixel still has letters.
    EXPECT_EQ(QLfont(1, 400, "Tahoma").GetFont().pixelSize(), 1);
    // So large a cell is only scaled, never measured size by size.
    EXPECT_GT(QLfont(INT_MAX, 400, "Tahoma").GetFont().pixelSize(), INT_MAX / 2);
}

TEST(QLfont, TableFontsUseTahoma) {
    const TextFont text(-12, 400);
    const CardFont card(-18, 700);
    EXPECT_EQ(text.GetFont().family(), "Tahoma");
    EXPECT_EQ(card.GetFont().family(), "Tahoma");
    EXPECT_EQ(card.GetFont().pixelSize(), 18);
    EXPECT_EQ(card.GetFont().weight(), QFont::Bold);
}

TEST(QLfont, TemplateFontsHaveTheirPixelsOnAnyDesktop) {
    EXPECT_EQ(TemplateFont().GetFont().family(), "MS Sans Serif");
    EXPECT_EQ(TemplateFont().GetFont().pixelSize(), 11);
    EXPECT_EQ(TemplateFont(12).GetFont().pixelSize(), 16);
    EXPECT_EQ(TemplateFont().GetFont().weight(), QFont::Normal);
}

}  // namespace
