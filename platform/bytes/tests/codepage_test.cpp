#include "platform/bytes/codepage.h"

#include <gtest/gtest.h>

namespace bytes {
namespace {

TEST(Codepage, KnownCharacters) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\x80", "\u20AC"},        // euro sign
        {"caf\xE9", "caf\u00E9"},  // latin-1 range
        {"\x93q\x94", "\u201Cq\u201D"},
        {"\x81", "\u0081"},  // undefined byte keeps its value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Codepage, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Codepage, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");              // not in the code page
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");              // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "?");            // overlong form
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x82\xA1x"), "?x");  // four-byte character
}

TEST(Codepage, FitsWhatComesBackUnchanged) {
    EXPECT_TRUE(FitsCp1252("Table\u00C91 \u20AC?"));
    EXPECT_FALSE(FitsCp1252("Table\u01411"));  // L with stroke: not in the code page
    EXPECT_FALSE(FitsCp1252("a\xC3"));
}

}  // namespace
}  // namespace bytes
