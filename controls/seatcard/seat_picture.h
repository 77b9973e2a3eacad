#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>

#include "sundrykit/picture_bytes.h"

namespace seatcard {

// Pictures larger than these are not shown: a few bytes may describe a picture too large to
// decode. Within them a picture has any shape.
inline constexpr std::size_t kMaxPictureBytes = 512 * 1024;
inline constexpr qint64 kMaxPicturePixels = 4'000'000;

// The picture of one seat: the bytes of a picture file as the server sent them, made into a
// picture at the next paint, and the place of the last picture painted, where a press counts as
// a click.
class SeatPicture {
  public:
    // Keeps a copy of the bytes; the picture is made from them at the next paint.
    void SetBytes(const std::string& bytes);
    // The player left: nothing is drawn any more; the picture made last and the click place stay.
    void Clear();

    // At a paint: makes the picture of new bytes first, then answers the picture to draw at
    // (0, 0) and takes its place as the click place; null when there is none. Bytes that give no
    // picture (damaged, or more than kMaxPictureBytes, or a picture of more than
    // kMaxPicturePixels) show nothing until new bytes come, and write the failure line once.
    const QImage* Paint();

    const std::vector<uint8_t>& bytes() const { return bytes_.bytes(); }
    // Whether a press at (x, y) is a click on the picture.
    bool Hits(int x, int y) const;

  private:
    // Makes the picture of the held bytes; false when none could be made.
    bool Load();

    PictureBytes bytes_;
    bool pending_ = false;
    QImage picture_;
    std::optional<QRect> place_;
};

}  // namespace seatcard
