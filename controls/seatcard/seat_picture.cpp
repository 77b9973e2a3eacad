#include "controls/seatcard/seat_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "sundrykit/picture_format.h"

namespace seatcard {

std::string SeatPicture::SetBytes(const std::string& bytes) {
    bytes_ = bytes;
    picture_ = QImage();
    if (bytes.empty()) {
        return "no bytes";
    }
    if (bytes.size() > kMaxPictureBytes) {
        return "more than " + std::to_string(kMaxPictureBytes) + " bytes";
    }
    QByteArray data = QByteArray::fromRawData(bytes_.data(), static_cast<qsizetype>(bytes_.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid()) {
        return "not a picture";
    }
    if (qint64{size.width()} * size.height() > kMaxPicturePixels) {
        return "more than " + std::to_string(kMaxPicturePixels) + " pixels";
    }
    QImage picture;
    if (!reader.read(&picture) || picture.size() != size) {
        return "damaged picture";
    }
    picture_ = sundrykit::WithWholeColourTable(picture);
    place_ = QRect(QPoint(0, 0), picture_.size());
    return {};
}

void SeatPicture::Clear() {
    bytes_.clear();
    picture_ = QImage();
}

bool SeatPicture::Hits(int x, int y) const {
    return place_ && place_->contains(x, y);
}

}  // namespace seatcard
