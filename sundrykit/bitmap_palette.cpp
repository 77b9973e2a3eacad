/*
 * Reads a bitmap's palette from its information header and the colour table that follows it. The
 * header size, bits per pixel and colours used are read at offsets 0, 14 and 32. A truncated or
 * unusable header gives an empty palette.
 */
#include "sundrykit/bitmap_palette.h"

#include "platform/bytes/byte_reader.h"

namespace sundrykit {

namespace {

constexpr uint32_t kInfoHeaderSize = 40;

}  // namespace

Palette BuildPalette(std::span<const uint8_t> dib) {
    bytes::ByteReader reader(dib);
    const uint32_t header_size = reader.ReadU32();
    reader.Skip(10);
    const uint16_t bits_per_pixel = reader.ReadU16();
    reader.Skip(16);
    const uint32_t colours_used = reader.ReadU32();
    // A truncated read clears ok(), so any of the three fields coming up short ends here. A header
    // smaller than the 40-byte information header is refused.
    if (!reader.ok() || header_size < kInfoHeaderSize) {
        return {};
    }
    uint64_t colours = colours_used;
    if (colours == 0) {
        // With no colours named, depth decides: 8 bits gives 1 << 8 = 256 entries (1024 table
        // bytes), and 24 bits gives 0, so there is no palette.
        colours = bits_per_pixel <= 8 ? uint64_t{1} << bits_per_pixel : 0;
    }
    // The table follows the header as large as it says it is.
    if (colours == 0 || !reader.Seek(header_size) || !reader.Has(colours * 4)) {
        return {};
    }
    Palette palette;
    palette.reserve(static_cast<qsizetype>(colours));
    for (uint64_t i = 0; i < colours; ++i) {
        // Each entry is stored blue, green, red and then an unused byte.
        const uint8_t blue = reader.ReadU8();
        const uint8_t green = reader.ReadU8();
        const uint8_t red = reader.ReadU8();
        reader.Skip(1);
        palette.push_back(qRgb(red, green, blue));
    }
    return palette;
}

}  // namespace sundrykit
