// PictureBytes reading a picture's bytes from a stream: the first four bytes of the input are the
// count asked for (little-endian), the rest the stream. What is held is exactly the bytes asked
// for, or nothing after a failure.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/files/picture_seeds.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/seeds.h"
#include "sundrykit/picture_bytes.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    EnsureQtApplication();
    std::vector<Seed> seeds;
    for (Seed picture : PictureSeeds()) {
        const auto count = static_cast<uint32_t>(picture.size());
        for (uint32_t asked : {count, count + 1, count / 2, uint32_t{0xFFFFFFF0u}}) {
            Seed seed = {static_cast<uint8_t>(asked), static_cast<uint8_t>(asked >> 8),
                         static_cast<uint8_t>(asked >> 16), static_cast<uint8_t>(asked >> 24)};
            seed.insert(seed.end(), picture.begin(), picture.end());
            seeds.push_back(seed);
        }
    }
    return seeds;
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const uint32_t count = data[0] | data[1] << 8 | data[2] << 16 | uint32_t{data[3]} << 24;
    const std::span<const uint8_t> rest(data + 4, size - 4);
    sundrykit::MemoryByteStream stream(rest);
    PictureBytes picture;
    const HRESULT result = picture.ReadFromStream(stream, count);
    if (count > PictureBytes::kMaxBytes) {
        if (result != E_OUTOFMEMORY || !picture.empty()) {
            std::abort();
        }
    } else if (count > rest.size()) {
        if (result != E_FAIL || !picture.empty()) {
            std::abort();
        }
    } else if (result != S_OK || picture.bytes().size() != count ||
               (count > 0 && std::memcmp(picture.bytes().data(), rest.data(), count) != 0)) {
        std::abort();
    }
    return 0;
}
