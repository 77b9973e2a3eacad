#include "platform/bytes/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
