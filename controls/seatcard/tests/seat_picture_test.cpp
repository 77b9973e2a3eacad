#include "controls/seatcard/seat_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

namespace {

// A picture file whose pixels name colours its table lacks, as a file from the server may: the
// seat's picture draws them black and keeps the table's own.
TEST(SeatPicture, AColourBeyondTheFilesTableIsBlack) {
    QImage indexed(6, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0xc0, 0x30, 0x30), qRgb(0x30, 0xc0, 0x30)});
    indexed.fill(1);
    indexed.scanLine(3)[2] = 200;
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "BMP"));

    seatcard::SeatPicture seat;
    seat.SetBytes(file.toStdString());
    const QImage* painted = seat.Paint();
    ASSERT_NE(painted, nullptr);
    const QImage& shown = *painted;
    ASSERT_EQ(shown.format(), QImage::Format_Indexed8);
    EXPECT_EQ(shown.colorCount(), 256);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x30, 0xc0, 0x30));
    EXPECT_EQ(shown.pixel(2, 3), qRgb(0, 0, 0));
}

}  // namespace
