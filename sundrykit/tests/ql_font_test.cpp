#include "sundrykit/ql_font.h"

#include <gtest/gtest.h>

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
        {-13, 700, 13, QFont::Bold},  {16, 400, 16, QFont::Normal},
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
