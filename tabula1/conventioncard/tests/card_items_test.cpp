/*
 * Tests the item format of card text: a label, the marker " :<", a value and '>', then a
 * separator, with check items holding "Yes" or "No ". Writers cut text values to a limit counted
 * in UTF-8 characters. Readers take a position, find the next marker from there and leave the
 * position on the closing '>', so calls in turn walk the items in order.
 */
#include "tabula1/conventioncard/card_items.h"

#include <gtest/gtest.h>

namespace conventioncard {
namespace {

TEST(CardItems, WriteLabelMarkerValueAndSeparator) {
    EXPECT_EQ(WriteTextItem("TO", "15", 99, " "), "TO :<15> ");
    EXPECT_EQ(WriteTextItem("", "", 99, "\r\n"), " :<>\r\n");
    EXPECT_EQ(WriteCheckItem("Redbl", true, "\r\n"), "Redbl :<Yes>\r\n");
    EXPECT_EQ(WriteCheckItem("", false, ""), " :<No >");
    // The value is cut to its limit in characters, never inside one.
    const std::string long_value = std::string(98, 'a') + "\xC3\xA9\xC3\xA9";
    // 98 letters and two two-byte characters make 100 characters; a limit of 99 keeps one of those
    // characters whole, both its bytes.
    EXPECT_EQ(WriteTextItem("", long_value, 99, ""), " :<" + std::string(98, 'a') + "\xC3\xA9>");
    EXPECT_EQ(CharacterCount(long_value), 100u);
}

TEST(CardItems, ReadFindsTheNextValueAndStopsAtItsEnd) {
    const std::string text = "head A :<one> B :<> C :<Yes> D :<yes> E :<No >";
    size_t position = 0;
    EXPECT_EQ(ReadTextItem(text, position), "one");
    // The position rests on the '>' that closed the value, so the next read searches on from
    // there.
    EXPECT_EQ(text[position], '>');
    EXPECT_EQ(ReadTextItem(text, position), "");
    EXPECT_EQ(ReadCheckItem(text, position), true);
    EXPECT_EQ(ReadCheckItem(text, position), false);
    // Only "Yes" reads as checked: "yes" and "No " both read false.
    EXPECT_EQ(ReadCheckItem(text, position), false);
    EXPECT_EQ(position, text.size() - 1);
}

// The reader never runs past the end: no marker, or a value without '>', reads nothing.
TEST(CardItems, ReadingPastTheLastItemGivesNothing) {
    const struct {
        std::string text;
        size_t start;
    } cases[] = {{"", 0},       {"no marker", 0}, {"A :<open value", 0}, {"A :<", 0},
                 {"A :<x>", 5}, {"A :<x>", 6},    {"A :<x>", 99}};
    for (const auto& c : cases) {
        // Each failed read gives nothing and leaves the position where it began, whether it starts
        // on the last '>' or past the end.
        size_t position = c.start;
        EXPECT_FALSE(ReadTextItem(c.text, position)) << c.text;
        EXPECT_EQ(position, c.start) << c.text;
    }
}

}  // namespace
}  // namespace conventioncard
