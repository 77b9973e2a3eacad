/*
 * Decodes UTF-8 one character at a time and counts and cuts texts on top of that. DecodeCharacter
 * always moves pos forward at least one byte, and a malformed lead, a truncated or broken
 * sequence, an overlong form, a surrogate or a value past 0x10FFFF comes back as U+FFFD.
 */
#include "platform/bytes/utf8_text.h"

#include <cstdint>

namespace bytes {

char32_t DecodeCharacter(std::string_view text, size_t& pos) {
    // pos must be below text.size() on entry.
    auto lead = static_cast<uint8_t>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    if (pos + static_cast<size_t>(extra) > text.size()) {
        // A truncated sequence returns with pos just past the lead byte, so each following byte is
        // decoded on its own.
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        auto next = static_cast<uint8_t>(text[pos + static_cast<size_t>(i)]);
        // For "\xE2\x82x" the 'x' is no continuation byte, so only the lead is consumed, and the
        // text counts as three characters.
        if ((next & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // pos moves past the continuation bytes before the range test, so an overlong form such as C0
    // AF counts as one character of two bytes.
    pos += static_cast<size_t>(extra);
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // kMinimum is indexed by extra: C0 AF decodes to 0x2F, below 0x80, and is rejected.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0xFFFD;
    }
    return cp;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        DecodeCharacter(text, pos);
    }
    return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    // For "Se\xC3\xB1or" and count 3, end stops at byte 4, after the whole two-byte character.
    for (size_t taken = 0; end < text.size() && taken < count; ++taken) {
        DecodeCharacter(text, end);
    }
    return text.substr(0, end);
}

}  // namespace bytes
