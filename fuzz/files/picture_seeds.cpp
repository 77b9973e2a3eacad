/*
 * Builds the seed picture files for the picture fuzzers: well-formed PNG, JPEG and BMP files from
 * PictureFile, and near-misses made by editing their bytes in place. The helpers compute a CRC-32,
 * write 32-bit integers big- or little-endian at a given offset, and rewrite a PNG's IHDR width
 * and height with its checksum recomputed. PictureSeeds combines them and turns each byte string
 * into a Seed.
 */
#include "fuzz/files/picture_seeds.h"

#include <QSize>

#include "controls/seatcard/tests/picture_file.h"

namespace fuzzing {

namespace {

uint32_t Crc32(const std::string& bytes, size_t start, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    // The range from start for count bytes must lie inside bytes, since indexing is unchecked.
    for (size_t i = start; i < start + count; ++i) {
        crc ^= static_cast<uint8_t>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
            // the polynomial is XORed in only then.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    }
}

void PutLittleEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

// The PNG with its header chunk declaring `width` x `height`, its checksum made good.
std::string PngDeclaring(std::string png, uint32_t width, uint32_t height) {
    // Signature (8), chunk length (4), "IHDR" (4), width, height, 5 more bytes, checksum.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    // The checksum covers "IHDR" at 12 plus its 13 data bytes, 17 in all, and lands at 29, just
    // after them.
    PutBigEndian(png, 29, Crc32(png, 12, 17));
    return png;
}

}  // namespace

std::vector<Seed> PictureSeeds() {
    using seatcard_test::PictureFile;
    const std::string png = PictureFile(QSize(60, 80));
    std::string truncated = PictureFile(QSize(40, 50));
    // Halving keeps the file's header but cuts its image data short.
    truncated.resize(truncated.size() / 2);
    std::string bmp = PictureFile(QSize(33, 41), "BMP");
    std::string huge_bmp = PictureFile(QSize(4, 4), "BMP");
    // BMP width and height sit little-endian at offsets 18 and 22, so a 4x4 file now claims
    // 60000x60000 while holding only 16 pixels.
    PutLittleEndian(huge_bmp, 18, 60000);
    PutLittleEndian(huge_bmp, 22, 60000);
    std::vector<Seed> seeds;
    for (const std::string& bytes :
         {png, PictureFile(QSize(48, 48), "JPG"), bmp, bmp + '\0', truncated,
          PictureFile(QSize(20, 401)), PictureFile(QSize(2, 2)) + std::string(600, '\0'),
          PngDeclaring(PictureFile(QSize(4, 4)), 100000, 100000),
          PngDeclaring(PictureFile(QSize(4, 4)), 0x7FFFFFFF, 1), huge_bmp}) {
        seeds.push_back(SeedOf(bytes));
    }
    return seeds;
}

}  // namespace fuzzing
