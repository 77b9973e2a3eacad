// The player picture control's decoding of a picture file as the server sends it: whatever the
// bytes, the paint either shows nothing or a picture decoded within the bytes and pixels a seat
// picture takes, whose place is the click place.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/seatcard/seat_picture.h"
#include "fuzz/files/picture_seeds.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/seeds.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    EnsureQtApplication();
    return PictureSeeds();
}

}  // namespace fuzzing

namespace {

// The application, its decoders' warnings about damaged pictures unwritten: once.
void SetUpOnce() {
    static const bool done = [] {
        fuzzing::EnsureQtApplication();
        fuzzing::SilenceQtMessages();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    seatcard::SeatPicture picture;
    picture.SetBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (picture.bytes() != std::vector<uint8_t>(data, data + size)) {
        std::abort();
    }
    if (const QImage* shown = picture.Paint()) {
        if (shown->isNull() || size > seatcard::kMaxPictureBytes ||
            qint64{shown->width()} * shown->height() > seatcard::kMaxPicturePixels ||
            !picture.Hits(0, 0) || picture.Hits(shown->width(), 0)) {
            std::abort();
        }
    } else if (picture.Hits(0, 0)) {
        std::abort();
    }
    picture.Clear();
    if (picture.Paint() != nullptr || !picture.bytes().empty()) {
        std::abort();
    }
    return 0;
}
