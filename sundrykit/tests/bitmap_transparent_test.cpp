/*
 * Tests that a Bitmap draws onto a QPainter: DrawTransparent at an offset, leaving out pixels of a
 * key colour; DrawThroughDC, copying the whole picture at the origin; and a bitmap from a module
 * that cannot be found, which draws nothing. Picture builds the source picture from rows of
 * letters. PixelRows paints on a grey canvas and reads it back as letters, so each expectation is
 * a small text map.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "sundrykit/bitmap.h"

namespace {

// Fully opaque ARGB values. PixelRows compares canvas pixels to them exactly, so any other colour,
// grey included, reads as '.'.
constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kOpaqueRed = 0xFFFF0000;
constexpr QRgb kOpaqueBlue = 0xFF0000FF;
constexpr QRgb kGrey = 0xFF808080;

// A picture made of rows of 'm' magenta, 'r' red and 'b' blue.
Bitmap Picture(const std::vector<std::string>& rows) {
    // The width comes from the first row. Every row must be at least that long, since rows[y][x]
    // is read without a bounds check. RGB32 makes every pixel opaque.
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[y][x];
            // Any letter other than 'm' or 'r' becomes blue.
            image.setPixel(x, y, c == 'm' ? kMagenta : c == 'r' ? kOpaqueRed : kOpaqueBlue);
        }
    }
    Bitmap bitmap;
    bitmap.Attach(QPixmap::fromImage(image));
    return bitmap;
}

// A grey canvas drawn on by `draw`, each row as 'r', 'b', 'm' or '.' for grey.
template <class Draw>
std::vector<std::string> PixelRows(int width, int height, Draw draw) {
    // ARGB32, so canvas.pixel gives back exactly the full-alpha values the constants hold.
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(kGrey);
    {
        // The painter lives in its own block, so it has finished before the pixels are read.
        QPainter painter(&canvas);
        draw(painter);
    }
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            row += pixel == kOpaqueRed    ? 'r'
                   : pixel == kOpaqueBlue ? 'b'
                   : pixel == kMagenta    ? 'm'
                                          : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(BitmapDrawing, DrawTransparentLeavesOutTheKeyColour) {
    Bitmap bitmap = Picture({"mrm", "bbm"});
    // The 3x2 picture drawn at (1,1) on a 5x4 canvas: row "mrm" lands on canvas row 1 from column
    // 1, and with its two magentas left out only 'r' at column 2 shows. Row "bbm" gives 'b' at
    // columns 1 and 2.
    const auto rows = PixelRows(
        5, 4, [&](QPainter& painter) { bitmap.DrawTransparent(painter, 1, 1, qRgb(255, 0, 255)); });
    EXPECT_EQ(rows, (std::vector<std::string>{".....", "..r..", ".bb..", "....."}));
    // Another key leaves the magenta in.
    const auto keyed_red = PixelRows(
        3, 2, [&](QPainter& painter) { bitmap.DrawTransparent(painter, 0, 0, qRgb(255, 0, 0)); });
    // With red as the key, the red pixel shows the grey canvas and both magentas are drawn.
    EXPECT_EQ(keyed_red, (std::vector<std::string>{"m.m", "bbm"}));
}

TEST(BitmapDrawing, DrawThroughDCCopiesTheWholePictureAtTheTopLeft) {
    Bitmap bitmap = Picture({"rrb", "mbr"});
    // The 3x2 picture fills the top-left of a 4x3 canvas, and the last column and row stay grey.
    const auto rows = PixelRows(4, 3, [&](QPainter& painter) { bitmap.DrawThroughDC(painter); });
    EXPECT_EQ(rows, (std::vector<std::string>{"rrb.", "mbr.", "...."}));
}

TEST(BitmapDrawing, AMissingPictureDrawsNothing) {
    // A module that cannot be found leaves the bitmap without a picture, so both draw calls below
    // must leave the canvas untouched.
    Bitmap missing(sundrykit::ModuleInstance{"nosuchmodule"}, 1);
    const auto rows = PixelRows(2, 1, [&](QPainter& painter) {
        missing.DrawTransparent(painter, 0, 0, qRgb(255, 0, 255));
        missing.DrawThroughDC(painter);
    });
    EXPECT_EQ(rows, (std::vector<std::string>{".."}));
}

}  // namespace
