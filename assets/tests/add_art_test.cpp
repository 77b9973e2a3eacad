/*
 * Checks the compiled-in PNG resources under ":/cardfan/bitmaps/": 420 and 209 load at their
 * sizes, and 421 has no PNG.
 */
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AddArt, PicturesAreResourcesUnderTheModulePrefix) {
    EXPECT_EQ(QImage(":/cardfan/bitmaps/420.png").size(), QSize(676, 268));
    EXPECT_EQ(QImage(":/cardfan/bitmaps/209.png").size(), QSize(47, 63));
    EXPECT_TRUE(QImage(":/cardfan/bitmaps/421.png").isNull());
}

}  // namespace
