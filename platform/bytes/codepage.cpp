/*
 * Converts between Windows-1252 bytes and UTF-8. Each byte maps to one code point (itself, except
 * 0x80 to 0x9F, which go through kHighControls), and ByteOf inverts that mapping with a linear
 * search of the same table. Decoding relies on DecodeCharacter, and FitsCp1252 tests a text by a
 * round trip.
 */
#include "platform/bytes/codepage.h"

#include <array>
#include <cstdint>

#include "platform/bytes/utf8_text.h"

namespace bytes {
namespace {

// Code points of bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        // Byte 0x80 takes kHighControls[0], and so on up to 0x9F at index 31.
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// Only the one-, two- and three-byte forms are written, because every code point CodePointOf
// returns is below 0x10000.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char ByteOf(char32_t cp) {
    // Code points 0x80 to 0x9F are not returned directly; they fall through to the table search,
    // which finds the C1 controls that the table keeps at their own value.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    // Anything else, including the U+FFFD that DecodeCharacter returns for malformed input,
    // becomes '?'.
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        AppendUtf8(out, CodePointOf(static_cast<uint8_t>(c)));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        // DecodeCharacter always advances pos by at least one byte, so the loop ends.
        out.push_back(ByteOf(DecodeCharacter(text, pos)));
    }
    return out;
}

bool FitsCp1252(std::string_view text) {
    // Malformed UTF-8 comes back as '?' rather than as its original bytes, so the comparison fails
    // for it.
    return Cp1252ToUtf8(Utf8ToCp1252(text)) == text;
}

}  // namespace bytes
