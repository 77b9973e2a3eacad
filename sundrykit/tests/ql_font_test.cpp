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

// A width is the letters' average: the face is drawn narrower or wider to have it, in the same
// cell. Arial's letters average 904 of its 2048 units; the bidding history's calls are Arial of
// cell 22 at 7 pixels.
TEST(QLfont, AWidthIsTheLettersAverage) {
    const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog");
    for (const int width : {7, 3, 15}) {
        SCOPED_TRACE(width);
        const QFont natural = QLfont(22, 200, "Arial").GetFont();
        const QFont narrowed = QLfont(22, 200, "Arial", width).GetFont();
        EXPECT_EQ(narrowed.pixelSize(), natural.pixelSize());
        EXPECT_EQ(narrowed.weight(), QFont::ExtraLight);
        EXPECT_LE(QFontMetrics(narrowed).height(), 22);
        const double average = natural.pixelSize() * 904.0 / 2048;
        const double expected = QFontMetricsF(natural).horizontalAdvance(text) * width / average;
        EXPECT_NEAR(QFontMetricsF(narrowed).horizontalAdvance(text), expected, expected * 0.02);
    }
    EXPECT_EQ(QLfont(15, 400, "Tahoma", 0).GetFont().stretch(), QFont::AnyStretch);
    EXPECT_EQ(QLfont(15, 400, "Tahoma", -4).GetFont().stretch(), QFont::AnyStretch);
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
