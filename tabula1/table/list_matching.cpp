/*
 * Text matching for the table's lists: letters are folded to small ones a character at a time, so
 * two texts can be ordered or matched without regard to case, except in the chat target box, which
 * matches exactly.
 */
#include "tabula1/table/list_matching.h"

#include "platform/bytes/utf8_text.h"
#include "tabula1/table/table_ids.h"

namespace table {

namespace {

// The small letter of a capital Windows-1252 holds; any other character as it is.
char32_t SmallLetter(char32_t character) {
    // Capitals run A to Z and À to Þ, skipping the multiplication sign; each lies U'a' - U'A' code
    // points below its small letter, so 'À' becomes 'à'.
    const bool latin_capital = (character >= U'A' && character <= U'Z') ||
                               (character >= U'À' && character <= U'Þ' && character != U'×');
    if (latin_capital) {
        return character + (U'a' - U'A');
    }
    switch (character) {
        case U'Š':
            return U'š';
        case U'Œ':
            return U'œ';
        case U'Ž':
            return U'ž';
        case U'Ÿ':
            return U'ÿ';
        default:
            return character;
    }
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
    size_t in_a = 0;
    size_t in_b = 0;
    while (in_a < a.size() && in_b < b.size()) {
        const char32_t from_a = SmallLetter(bytes::DecodeCharacter(a, in_a));
        const char32_t from_b = SmallLetter(bytes::DecodeCharacter(b, in_b));
        if (from_a != from_b) {
            return from_a < from_b ? -1 : 1;
        }
    }
    // The texts were equal up to where one ran out, and the shorter one orders first: "ab" against
    // "ABc" gives 0 - 1 = -1, and two texts that end together give 0.
    return static_cast<int>(in_a < a.size()) - static_cast<int>(in_b < b.size());
}

bool SameNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

bool ItemMatches(int id, std::string_view entry, std::string_view text) {
    return id == kChatTargets ? entry == text : SameNoCase(entry, text);
}

}  // namespace table
