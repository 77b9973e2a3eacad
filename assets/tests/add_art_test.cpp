#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AddArt, PicturesAreResourcesUnderTheModulePrefix) {
    EXPECT_EQ(QImage(":/cardfan/420").size(), QSize(676, 268));
    EXPECT_EQ(QImage(":/cardfan/209").size(), QSize(47, 63));
    EXPECT_TRUE(QImage(":/cardfan/421").isNull());
}

}  // namespace
