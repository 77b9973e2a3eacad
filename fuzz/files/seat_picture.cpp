// The player picture control's decoding of a picture file as the server sends it: whatever the
// bytes, a picture is either refused with a reason and nothing shown, or decoded within the
// bytes and pixels a seat picture takes.
#include <cstdint>
#include <cstdlib>
#include <string>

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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string refused = picture.SetBytes(bytes);
    const QImage& shown = picture.picture();
    if (picture.bytes() != bytes) {
        std::abort();
    }
    if (refused.empty()) {
        if (shown.isNull() || size > seatcard::kMaxPictureBytes ||
            qint64{shown.width()} * shown.height() > seatcard::kMaxPicturePixels ||
            !picture.Hits(0, 0) || picture.Hits(shown.width(), 0)) {
            std::abort();
        }
    } else if (!shown.isNull()) {
        std::abort();
    }
    picture.Clear();
    if (!picture.picture().isNull() || !picture.bytes().empty()) {
        std::abort();
    }
    return 0;
}
