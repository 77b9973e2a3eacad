/*
 * Tests the round trip between a QImage and the bytes PixelsFile writes, a header followed at the
 * file's end by the picture's rows. PictureFromPixels reads the bytes back. It uses the rows in
 * place when they are 4-byte aligned and copies them otherwise. PixelsSize reads only the size.
 * Both give a null or invalid result for bytes that hold no picture, and the writer gives empty
 * bytes for pictures it cannot store.
 */
#include "sundrykit/picture_pixels.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// A 7 x 3 picture in `format` (odd width, so rows carry padding), each pixel different where
// the format allows.
QImage PixelsPicture(QImage::Format format) {
    // Drawn first in ARGB32 so that each pixel gets its own colour and alpha, then converted. The
    // alpha 100 + x*20 + y stays at most 222 for x up to 6 and y up to 2.
    QImage picture(7, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            picture.setPixel(x, y, qRgba(x * 30, y * 80, 200 - x * 20, 100 + x * 20 + y));
        }
    }
    if (format == QImage::Format_Indexed8) {
        // The indexed picture gets a three-colour table that includes a translucent colour, so
        // table alpha must round-trip as well.
        return picture.convertToFormat(format, {0xFF102030u, 0xFFFFFFFFu, 0x80402010u});
    }
    return picture.convertToFormat(format);
}

TEST(PicturePixels, ReadsBackThePictureItWrote) {
    for (const QImage::Format format :
         {QImage::Format_Indexed8, QImage::Format_RGB888, QImage::Format_RGB32,
          QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage picture = PixelsPicture(format);
        const QByteArray file = sundrykit::PixelsFile(picture);
        EXPECT_EQ(file.size() % 4, 0) << format;
        const QImage read = sundrykit::PictureFromPixels(file);
        EXPECT_EQ(read.format(), format);
        EXPECT_EQ(read.colorTable(), picture.colorTable()) << format;
        // QImage equality compares the pixels, so misread padding or row order would show here.
        EXPECT_EQ(read, picture) << format;
        EXPECT_EQ(sundrykit::PixelsSize(file), picture.size()) << format;
    }
}

TEST(PicturePixels, DrawsAlignedRowsWhereTheyLieAndCopiesOthers) {
    const QImage picture = PixelsPicture(QImage::Format_Indexed8);
    const QByteArray file = sundrykit::PixelsFile(picture);
    // QByteArray's data is aligned beyond 4 bytes; one byte on, the rows are not.
    QByteArray shifted(1, '\0');
    shifted += file;

    const QImage in_place = sundrykit::PictureFromPixels(file);
    const QImage copied = sundrykit::PictureFromPixels(QByteArrayView(shifted).sliced(1));
    // The rows end the file, so they start sizeInBytes before its end, and a picture read in place
    // must point exactly there.
    const auto* rows =
        reinterpret_cast<const uchar*>(file.constData() + file.size()) - picture.sizeInBytes();
    EXPECT_EQ(in_place.constBits(), rows);
    // In the shifted copy the rows start one byte later, off 4-byte alignment, so the picture must
    // be held elsewhere yet still be equal.
    EXPECT_NE(copied.constBits(), rows + 1);
    EXPECT_EQ(copied, picture);
}

TEST(PicturePixels, RefusesBytesThatHoldNoPicture) {
    const QByteArray file = sundrykit::PixelsFile(PixelsPicture(QImage::Format_Indexed8));
    // Replaces the header field at `offset` (the width is at 4) with `value`.
    const auto with_field = [&file](int offset, quint32 value) {
        QByteArray changed = file;
        // Header fields are 32-bit little-endian.
        qToLittleEndian(value, changed.data() + offset);
        return changed;
    };
    // Offset 12 holds the format, 16 the bytes per row and 20 the colour count; each case breaks
    // one field or cuts the bytes.
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n", 8) + file.mid(8)},
        {"rows cut short", file.chopped(1)},
        {"header cut short", file.left(10)},
        {"no width", with_field(4, 0)},
        {"too wide", with_field(4, 40000)},
        {"unknown format", with_field(12, 999)},
        {"an unsupported format", with_field(12, QImage::Format_Mono)},
        {"rows shorter than the width", with_field(16, 4)},
        {"an indexed picture without colours", with_field(20, 0)},
        {"more than 256 colours", with_field(20, 257)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(sundrykit::PictureFromPixels(c.bytes).isNull()) << c.label;
        EXPECT_FALSE(sundrykit::PixelsSize(c.bytes).isValid()) << c.label;
    }
    // The writer gives empty bytes for a null picture and for a 1-bit format, matching the
    // reader's refusal of Format_Mono.
    EXPECT_TRUE(sundrykit::PixelsFile(QImage()).isEmpty());
    EXPECT_TRUE(sundrykit::PixelsFile(QImage(2, 2, QImage::Format_Mono)).isEmpty());
}

}  // namespace
