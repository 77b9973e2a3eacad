/*
 * Tests PngSize, which reads a picture's size from PNG bytes and answers an invalid QSize unless
 * the bytes form a whole PNG. A whole PNG has the signature, a header chunk with sound fields,
 * image data and an end chunk, with no chunk running past the file. PngOf makes real PNGs by
 * saving a QImage into memory, and each refusal case changes or cuts one part of such a file.
 */
#include "sundrykit/png_header.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

QByteArray PngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

TEST(PngHeader, ReadsTheSizeOfWholePngs) {
    QImage indexed(9, 4, QImage::Format_Indexed8);
    indexed.setColorTable({0xFF000000u, 0xFFFFFFFFu});
    indexed.fill(1);
    QImage translucent(3, 11, QImage::Format_ARGB32);
    translucent.fill(0x80FF0000u);
    // Three formats, each picture a different width and height, so a swapped width and height
    // would show.
    QImage grey(300, 2, QImage::Format_Grayscale16);
    grey.fill(Qt::gray);
    for (const QImage& picture : {indexed, translucent, grey}) {
        EXPECT_EQ(sundrykit::PngSize(PngOf(picture)), picture.size()) << picture.format();
    }
}

TEST(PngHeader, RefusesBytesThatAreNoWholePng) {
    QImage picture(5, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QByteArray png = PngOf(picture);
    // The unchanged file must pass, so each refusal below comes from its one change.
    ASSERT_EQ(sundrykit::PngSize(png), QSize(5, 6));
    // The header's data starts at 16: width, height, depth, colour type, compression, filter,
    // interlace.
    const auto with_byte = [&png](int offset, char value) {
        QByteArray changed = png;
        changed[offset] = value;
        return changed;
    };
    // PNG fields are 32-bit big-endian.
    const auto with_value = [&png](int offset, quint32 value) {
        QByteArray changed = png;
        qToBigEndian(value, changed.data() + offset);
        return changed;
    };
    // Each chunk starts with a 4-byte length before its type, so 4 is taken off where the type is
    // found.
    const qsizetype data_chunk = png.indexOf("IDAT") - 4;
    const qsizetype end_chunk = png.indexOf("IEND") - 4;
    // Offset 8 is the header chunk's length and 12 to 15 its type. Each case alters a single
    // field, cuts the file, or removes the image data chunks.
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"no signature", QByteArray("\x89PNX\r\n\x1a\n", 8) + png.mid(8)},
        {"header cut short", png.left(30)},
        {"header of another length", with_value(8, 12)},
        {"first chunk not the header", with_byte(15, 'X')},
        {"no width", with_value(16, 0)},
        {"no height", with_value(20, 0)},
        {"width out of range", with_value(16, 0x80000000u)},
        {"depth the colour type lacks", with_byte(24, 4)},
        {"unknown colour type", with_byte(25, 5)},
        {"unknown compression", with_byte(26, 1)},
        {"unknown interlace", with_byte(28, 2)},
        {"cut inside the image data", png.left(data_chunk + 10)},
        {"chunk longer than the file", with_value(static_cast<int>(data_chunk), 100000)},
        {"no end chunk", png.left(end_chunk)},
        {"no image data", png.left(data_chunk) + png.mid(end_chunk)},
    };
    for (const auto& c : cases) {
        // Every case must come back as an invalid size.
        EXPECT_FALSE(sundrykit::PngSize(c.bytes).isValid()) << c.label;
    }
}

}  // namespace
