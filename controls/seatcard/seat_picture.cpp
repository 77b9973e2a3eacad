/*
 * Holds one seat's picture as raw bytes and turns them into a QImage only when needed. SetBytes
 * stores the bytes and marks them pending, and the next Paint calls Load. Load copies the bytes
 * through a QBuffer and checks the byte size and the announced pixel count before decoding. Paint
 * records where the picture lies so Hits can test presses against it, and Clear drops the bytes
 * but keeps the last picture and its place.
 */
#include "controls/seatcard/seat_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdint>
#include <exception>
#include <span>

#include "logging/logging.h"
#include "sundrykit/picture_format.h"

namespace seatcard {
namespace {

// The memory the picture is read from, written through the kit's picture bytes.
class BufferSink final : public sundrykit::ByteSink {
  public:
    explicit BufferSink(QBuffer& buffer) : buffer_(buffer) {}
    // A failed QBuffer write returns -1, which is reported as 0 bytes written, and any short write
    // fails.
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
    // Set even when the bytes are refused, so the next Paint still treats them as new.
    pending_ = true;
    // More bytes than the kit holds are refused before any copy: none are held, nothing is drawn.
    if (bytes.size() > PictureBytes::kMaxBytes) {
        bytes_ = PictureBytes();
        return;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    sundrykit::MemoryByteStream source(std::span(data, bytes.size()));
    bytes_.ReadFromStream(source, static_cast<uint32_t>(bytes.size()));
}

void SeatPicture::Clear() {
    bytes_ = PictureBytes();
    pending_ = false;
}

const QImage* SeatPicture::Paint() {
    if (bytes_.empty()) {
        return nullptr;
    }
    // Load clears pending_ first, so a failure is logged only once. Later paints skip Load and
    // return whatever picture_ holds, which is null after a failure.
    bool shown = true;
    try {
        shown = !pending_ || Load();
    } catch (const std::exception&) {
        picture_ = QImage();
        shown = false;
    }
    if (!shown) {
        Logging log(false);
        log.Add(DebugNotice, "Exception -- picture show failed");
    }
    if (picture_.isNull()) {
        return nullptr;
    }
    // The click place follows each picture that is returned.
    place_ = QRect(QPoint(0, 0), picture_.size());
    return &picture_;
}

bool SeatPicture::Load() {
    pending_ = false;
    picture_ = QImage();
    // Bytes over kMaxPictureBytes are not decoded at all.
    if (bytes_.bytes().size() > kMaxPictureBytes) {
        return false;
    }
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    BufferSink sink(stream);
    if (FAILED(bytes_.WriteToStream(sink))) {
        return false;
    }
    // Writing left the position at the end, and the reader must start from the first byte.
    stream.seek(0);
    QImageReader reader(&stream);
    // size() reads only the header, so the width and height are known before any decoding.
    const QSize size = reader.size();
    if (!size.isValid()) {
        return false;
    }
    // Multiplied in 64 bits so that a large width and height cannot overflow int.
    if (qint64{size.width()} * size.height() > kMaxPicturePixels) {
        return false;
    }
    QImage picture;
    // A decoded size that differs from the announced one counts as a failure.
    if (!reader.read(&picture) || picture.size() != size) {
        return false;
    }
    picture_ = sundrykit::WithWholeColourTable(picture);
    return true;
}

bool SeatPicture::Hits(int x, int y) const {
    // No place is known until a picture has been painted.
    return place_ && place_->contains(x, y);
}

}  // namespace seatcard
