#include "controls/seatcard/seat_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdint>
#include <exception>
#include <limits>
#include <span>

#include "logging/logging.h"
#include "sundrykit/picture_format.h"

namespace seatcard {
namespace {

// The memory the picture is read from, written through the kit's picture bytes.
class BufferSink final : public sundrykit::ByteSink {
  public:
    explicit BufferSink(QBuffer& buffer) : buffer_(buffer) {}
    HRESULT Write(const void* data, uint32_t count, uint32_t& written) override {
        const qint64 done = buffer_.write(static_cast<const char*>(data), count);
        written = done < 0 ? 0 : static_cast<uint32_t>(done);
        return written == count ? S_OK : E_FAIL;
    }

  private:
    QBuffer& buffer_;
};

}  // namespace

void SeatPicture::SetBytes(const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    sundrykit::MemoryByteStream source(std::span(data, bytes.size()));
    // More bytes than the kit holds are refused before any copy: none are held, nothing is drawn.
    const uint32_t count = bytes.size() > PictureBytes::kMaxBytes
                               ? std::numeric_limits<uint32_t>::max()
                               : static_cast<uint32_t>(bytes.size());
    bytes_.ReadFromStream(source, count);
    pending_ = true;
}

void SeatPicture::Clear() {
    bytes_ = PictureBytes();
    pending_ = false;
}

const QImage* SeatPicture::Paint() {
    if (bytes_.empty()) {
        return nullptr;
    }
    try {
        if (pending_ && !Load().empty()) {
            Logging log(false);
            log.Add(DebugNotice, "Exception -- picture show failed");
        }
    } catch (const std::exception&) {
        picture_ = QImage();
        Logging log(false);
        log.Add(DebugNotice, "Exception -- picture show failed");
    }
    if (picture_.isNull()) {
        return nullptr;
    }
    place_ = QRect(QPoint(0, 0), picture_.size());
    return &picture_;
}

std::string SeatPicture::Load() {
    pending_ = false;
    picture_ = QImage();
    if (bytes_.bytes().size() > kMaxPictureBytes) {
        return "more than " + std::to_string(kMaxPictureBytes) + " bytes";
    }
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    BufferSink sink(stream);
    if (FAILED(bytes_.WriteToStream(sink))) {
        return "cannot be written to memory";
    }
    stream.seek(0);
    QImageReader reader(&stream);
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
    return {};
}

bool SeatPicture::Hits(int x, int y) const {
    return place_ && place_->contains(x, y);
}

}  // namespace seatcard
