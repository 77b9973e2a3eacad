/*
 * Tests the GUID helpers. GuidLiteral is evaluated at compile time into its fields. ToString
 * prints braced upper-case text. ParseGuid accepts lower case but refuses each malformed form
 * listed. GUIDs compare and hash by value.
 */
#include "platform/com/guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace com {
namespace {

TEST(Guid, FormatsAndParsesBack) {
    constexpr GUID table = GuidLiteral("{DBB9F463-D974-11D3-8318-00902775BB4D}");
    // The static_assert proves that GuidLiteral fills data1, data2 and data3 during compilation.
    static_assert(table.data1 == 0xDBB9F463 && table.data2 == 0xD974 && table.data3 == 0x11D3);
    static_assert(table.data4[0] == 0x83 && table.data4[7] == 0x4D);
    EXPECT_EQ(ToString(table), "{DBB9F463-D974-11D3-8318-00902775BB4D}");
    EXPECT_EQ(ParseGuid("{dbb9f463-d974-11d3-8318-00902775bb4d}"), table);
    EXPECT_EQ(ToString(GUID{}), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, RefusesMalformedTexts) {
    // Each text breaks one rule: it is empty, lacks braces, lacks the closing brace, has trailing
    // text, has a misplaced hyphen, a non-hex digit, a space or a sign, or uses the wrong
    // brackets.
    for (const char* text : {
             "",
             "DBB9F463-D974-11D3-8318-00902775BB4D",
             "{DBB9F463-D974-11D3-8318-00902775BB4D",
             "{DBB9F463-D974-11D3-8318-00902775BB4D}x",
             "{DBB9F463D974-11D3-8318-00902775BB4D0}",
             "{DBB9F463-D974-11D3-8318-00902775BB4G}",
             "{DBB9F463-D974-11D3-8318-00902775BB4 }",
             "{+BB9F463-D974-11D3-8318-00902775BB4D}",
             "(DBB9F463-D974-11D3-8318-00902775BB4D)",
         }) {
        EXPECT_FALSE(ParseGuid(text)) << text;
    }
}

TEST(Guid, ComparesAndHashesByValue) {
    const GUID a = GuidLiteral("{00000001-0000-0000-0000-000000000000}");
    const GUID b = GuidLiteral("{00000000-0000-0000-0000-000000000001}");
    EXPECT_NE(a, b);
    // a's data1 of 1 outweighs b's final data4 byte of 1, so the ordering looks at data1 before
    // data4.
    EXPECT_LT(b, a);
    // The duplicate a collapses, leaving two elements.
    std::unordered_set<GUID> set = {a, b, a};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.contains(GuidLiteral("{00000000-0000-0000-0000-000000000001}")));
}

}  // namespace
}  // namespace com
