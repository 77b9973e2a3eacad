#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QImage>
#include <QRect>

namespace seatcard {

// Pictures larger than these are not shown: a few bytes may describe a picture too large to
// decode. Within them a picture has any shape.
inline constexpr std::size_t kMaxPictureBytes = 512 * 1024;
inline constexpr qint64 kMaxPicturePixels = 4'000'000;

// The picture of one seat: the bytes of a picture file as the server sent them, decoded once
// when they arrive, and the place of the last picture shown, where a press counts as a click.
class SeatPicture {
  public:
    // Keeps a copy of the bytes and decodes them. Empty, damaged or oversized bytes (more than
    // kMaxPictureBytes, or a picture of more than kMaxPicturePixels) give no picture; the reason
    // is answered, empty when the picture decoded.
    std::string SetBytes(const std::string& bytes);
    // The player left: no picture any more; the click place stays.
    void Clear();

    const std::string& bytes() const { return bytes_; }
    // The picture to draw; null when there is none.
    const QImage& picture() const { return picture_; }
    // Whether a press at (x, y) is a click on the picture.
    bool Hits(int x, int y) const;

  private:
    std::string bytes_;
    QImage picture_;
    std::optional<QRect> place_;
};

}  // namespace seatcard
