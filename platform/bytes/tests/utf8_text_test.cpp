#include "platform/bytes/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bytes/codepage.h"

namespace {

TEST(Utf8Text, CountsAndCutsWholeCharacters) {
    const std::string text = "Se\xC3\xB1or \xE2\x82\xAC";  // "Señor €"
    EXPECT_EQ(bytes::CharacterCount(text), 7u);
    const struct {
        size_t count;
        std::string expected;
    } cases[] = {
        {0, ""},
        {2, "Se"},
        {3, "Se\xC3\xB1"},  // the two bytes of one character stay together
        {6, "Se\xC3\xB1or "},
        {7, text},
        {20, text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bytes::FirstCharacters(text, c.count), c.expected) << c.count;
    }
}

// Malformed bytes count as the '?' each becomes in Windows-1252, so that a text cut to n
// characters is never longer than n bytes there.
TEST(Utf8Text, MalformedBytesCountOneEach) {
    const struct {
        std::string text;
        size_t count;
        std::string first_two;
    } cases[] = {
        {"a\x80\x80z", 4, "a\x80"},
        {"\xE2\x82x", 3, "\xE2\x82"},
        {"\xC0\xAFz", 2, "\xC0\xAFz"},  // an overlong form is one character
        {"\xF0\x9F\x98\x80z", 2, "\xF0\x9F\x98\x80z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bytes::CharacterCount(c.text), c.count);
        EXPECT_EQ(bytes::CharacterCount(c.text), bytes::Utf8ToCp1252(c.text).size());
        EXPECT_EQ(bytes::FirstCharacters(c.text, 2), c.first_two);
    }
}

}  // namespace
