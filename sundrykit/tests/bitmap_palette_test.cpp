/*
 * Tests BuildPalette on information headers built byte by byte. The cases check how many
 * colour-table entries it returns for each bit depth, colours-used count, header size and
 * cut-short input. A second test checks that each entry is read as blue, green, red.
 */
#include "sundrykit/bitmap_palette.h"

#include <gtest/gtest.h>

#include "testing/byte_builder.h"

namespace sundrykit {
namespace {

// An information header with a colour table of `table_entries` entries behind it; entry i is
// blue i, green i + 1, red i + 2.
std::vector<uint8_t> Dib(uint16_t bits_per_pixel, uint32_t colours_used, size_t table_entries,
                         uint32_t header_size = 40) {
    testing_support::ByteBuilder dib(header_size + table_entries * 4);
    // Offsets follow the information header: size at 0, width and height of 4 at 4 and 8, one
    // plane at 12, bits per pixel at 14, colours used at 32.
    dib.I32(0, static_cast<int32_t>(header_size))
        .I32(4, 4)
        .I32(8, 4)
        .I16(12, 1)
        .I16(14, static_cast<int16_t>(bits_per_pixel))
        .I32(32, static_cast<int32_t>(colours_used));
    for (size_t i = 0; i < table_entries; ++i) {
        const size_t at = header_size + i * 4;
        dib.U8(at, static_cast<uint8_t>(i))
            .U8(at + 1, static_cast<uint8_t>(i + 1))
            .U8(at + 2, static_cast<uint8_t>(i + 2));
    }
    return dib.bytes();
}

struct PaletteCase {
    const char* label;
    std::vector<uint8_t> dib;
    qsizetype entries;
};

TEST(BuildPalette, EntryCountFollowsTheHeader) {
    const PaletteCase cases[] = {
        {"8-bit, 0 colours used: all 256", Dib(8, 0, 256), 256},
        {"8-bit, 20 colours used", Dib(8, 20, 20), 20},
        {"4-bit, 0 colours used", Dib(4, 0, 16), 16},
        {"1-bit, 0 colours used", Dib(1, 0, 2), 2},
        {"24-bit, 0 colours used: none", Dib(24, 0, 0), 0},
        {"24-bit with a table of 3 colours used", Dib(24, 3, 3), 3},
        {"table cut short: none", Dib(8, 20, 19), 0},
        {"header cut short: none", std::vector<uint8_t>(30, 0), 0},
        {"header smaller than an information header: none", Dib(8, 2, 2, 12), 0},
        {"larger header: the table follows it", Dib(8, 2, 2, 124), 2},
    };
    for (const PaletteCase& c : cases) {
        EXPECT_EQ(BuildPalette(c.dib).size(), c.entries) << c.label;
    }
}

TEST(BuildPalette, EntriesAreStoredBlueFirst) {
    const Palette palette = BuildPalette(Dib(8, 2, 2, 124));
    ASSERT_EQ(palette.size(), 2);
    // Entry 0 holds blue 0, green 1 and red 2, hence qRgb(2, 1, 0); with the 124-byte header, the
    // table starts at byte 124.
    EXPECT_EQ(palette[0], qRgb(2, 1, 0));
    EXPECT_EQ(palette[1], qRgb(3, 2, 1));
}

}  // namespace
}  // namespace sundrykit
