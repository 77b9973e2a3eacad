/*
 * Checks cardfan picture 421, which is compiled in as raw pixels instead of a PNG. It must load
 * through Bitmap exactly as the PNG route would give it, in the same format. Its pixels must also
 * point into the uncompressed resource's own memory instead of a copy.
 */
#include <QBuffer>
#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include "assets/generator/art_catalogue.h"
#include "sundrykit/bitmap.h"
#include "sundrykit/picture_format.h"

namespace {

// The picture as a module drew it from its PNG: written by the generator, read back, kept in the
// smallest format.
QImage FromPng(const QImage& drawn) {
    // The PNG round trip runs in memory, so the expected image goes through the same encode,
    // decode and format reduction the generator's PNG path gives it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sundrykit::InSmallestFormat(drawn).save(&buffer, "PNG");
    return sundrykit::InSmallestFormat(QImage::fromData(png));
}

TEST(PixelsArt, APictureCompiledInAsPixelsDrawsAsItsPngDidWithoutACopy) {
    Bitmap faces(sundrykit::ModuleInstance{"cardfan"}, 421);
    const QImage loaded = faces.Load().toImage();
    const QImage expected = FromPng(art::MakePicture("cardfan", 421));
    ASSERT_EQ(loaded.size(), QSize(806, 300));
    EXPECT_EQ(loaded.format(), expected.format());
    EXPECT_EQ(loaded, expected);

    const QResource resource(":/cardfan/bitmaps/421.pixels");
    ASSERT_TRUE(resource.isValid());
    // Without compression the resource data are the pixels themselves, which the image can then
    // use in place.
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    // Bits inside the range from data() to data() + size() show that the image wraps the
    // resource's memory.
    EXPECT_GE(loaded.constBits(), resource.data());
    EXPECT_LT(loaded.constBits(), resource.data() + resource.size());
    EXPECT_FALSE(QResource(":/cardfan/bitmaps/421.png").isValid());
}

}  // namespace
