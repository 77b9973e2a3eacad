#include "sundrykit/picture_format.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

namespace {

// A 20 x 20 picture of `colours` different colours, each pixel's alpha given by `alpha`.
QImage Picture(int colours, int (*alpha)(int pixel)) {
    QImage picture(20, 20, QImage::Format_ARGB32);
    for (int pixel = 0; pixel < 400; ++pixel) {
        const int colour = pixel % colours;
        picture.setPixel(
            pixel % 20, pixel / 20,
            qRgba(colour % 7 * 30, colour / 7 % 7 * 30, colour / 49 * 30, alpha(pixel)));
    }
    return picture;
}

int Opaque(int) {
    return 255;
}

// Clear, translucent and opaque pixels.
int Mixed(int pixel) {
    return pixel % 3 == 0 ? 0 : pixel % 3 == 1 ? 128 : 255;
}

// The picture drawn over a patterned canvas, from a pixmap as a window draws it.
QImage Drawn(const QImage& picture) {
    QImage canvas(24, 24, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(40, 160, 90));
    QPainter painter(&canvas);
    painter.fillRect(0, 0, 12, 24, QColor(200, 20, 220));
    painter.drawPixmap(2, 2, QPixmap::fromImage(picture, Qt::NoFormatConversion));
    painter.drawPixmap(QRect(0, 0, 24, 24), QPixmap::fromImage(picture, Qt::NoFormatConversion));
    return canvas;
}

TEST(PictureFormat, KeepsAPictureInTheSmallestFormatThatDrawsItUnchanged) {
    struct Case {
        const char* label;
        int colours;
        int (*alpha)(int);
        QImage::Format format;
    };
    const Case cases[] = {
        {"few opaque colours", 5, Opaque, QImage::Format_Indexed8},
        {"few colours, some clear or translucent", 5, Mixed, QImage::Format_Indexed8},
        {"256 colours", 256, Opaque, QImage::Format_Indexed8},
        {"257 opaque colours", 257, Opaque, QImage::Format_RGB888},
        {"many colours, some translucent", 300, Mixed, QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& c : cases) {
        const QImage picture = Picture(c.colours, c.alpha);
        const QImage kept = sundrykit::InSmallestFormat(picture);
        EXPECT_EQ(kept.format(), c.format) << c.label;
        EXPECT_EQ(kept.size(), picture.size()) << c.label;
        EXPECT_EQ(Drawn(kept), Drawn(picture)) << c.label;
    }
    EXPECT_TRUE(sundrykit::InSmallestFormat(QImage()).isNull());
}

// A picture file may name colours beyond its table: each draws black, and the table's own
// colours stay, at each depth of an indexed picture; a picture of more bits is kept.
TEST(PictureFormat, AColourBeyondTheTableIsBlack) {
    struct Case {
        const char* label;
        QImage::Format format;
        int whole;
    };
    const Case cases[] = {
        {"8 bits", QImage::Format_Indexed8, 256},
        {"1 bit", QImage::Format_Mono, 2},
        {"1 bit, least significant first", QImage::Format_MonoLSB, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QImage picture(8, 2, c.format);
        picture.setColorTable({qRgb(200, 20, 220)});
        picture.fill(0);
        // Written as bits: setPixel refuses an index beyond the table.
        if (c.format == QImage::Format_Indexed8) {
            picture.scanLine(1)[1] = static_cast<uchar>(c.whole - 1);
        } else {
            picture.setPixel(1, 1, 1);
        }
        for (const QImage& kept :
             {sundrykit::WithWholeColourTable(picture), sundrykit::InSmallestFormat(picture)}) {
            EXPECT_EQ(kept.colorCount(), c.whole);
            EXPECT_EQ(kept.pixel(0, 0), qRgb(200, 20, 220));
            EXPECT_EQ(kept.pixel(1, 1), qRgb(0, 0, 0));
        }
    }
    const QImage full = Picture(300, Opaque);
    EXPECT_EQ(sundrykit::WithWholeColourTable(full), full);
    EXPECT_TRUE(sundrykit::WithWholeColourTable(QImage()).isNull());
}

}  // namespace
