/*
 * Tests the text form of a hive: malformed or out-of-bounds text is refused with a reason, keys
 * without values come back after FormatHive and ParseHive, and a key at exactly the depth and
 * name-length bounds is accepted.
 */
#include "platform/registry/hive_text.h"

#include <gtest/gtest.h>

namespace registry {
namespace {

// A key line of `depth` names of `length` letters each.
std::string KeyLine(size_t depth, size_t length) {
    // For example, KeyLine(2, 3) gives "K\tkkk\tkkk\n".
    std::string line = "K";
    for (size_t i = 0; i < depth; ++i) {
        line += '\t' + std::string(length, 'k');
    }
    return line + '\n';
}

TEST(HiveText, RefusesMalformedText) {
    // Each case breaks one rule. In "escaped key name too long" the 255 letters plus one escape
    // make a 256-byte name once decoded, so the length bound applies to the decoded name. The
    // 20,000-level case is refused like the 65-level one.
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"unknown header", "registry 2\nK\n"},
        {"unfinished last line", "quillory-registry 1\nK"},
        {"value before any key", "quillory-registry 1\nV\ta\tD\t1\n"},
        {"bad escape", "quillory-registry 1\nK\tSo%G1\n"},
        {"cut escape", "quillory-registry 1\nK\nV\ta%4\tD\t1\n"},
        {"empty key name", "quillory-registry 1\nK\t\n"},
        {"escaped backslash in a key name", "quillory-registry 1\nK\ta%5Cb\n"},
        {"number too large", "quillory-registry 1\nK\nV\ta\tD\t4294967296\n"},
        {"number with sign", "quillory-registry 1\nK\nV\ta\tD\t-1\n"},
        {"odd hex", "quillory-registry 1\nK\nV\ta\tB\tabc\n"},
        {"unknown type", "quillory-registry 1\nK\nV\ta\tQ\t1\n"},
        {"missing field", "quillory-registry 1\nK\nV\ta\tS\n"},
        {"unknown line", "quillory-registry 1\nK\nX\n"},
        {"key one level too deep", "quillory-registry 1\n" + KeyLine(kMaxKeyDepth + 1, 1)},
        {"key nested 20,000 levels", "quillory-registry 1\n" + KeyLine(20000, 1)},
        {"key name too long", "quillory-registry 1\n" + KeyLine(1, kMaxKeyNameLength + 1)},
        {"escaped key name too long",
         "quillory-registry 1\nK\t" + std::string(kMaxKeyNameLength, 'k') + "%41\n"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Refusal needs both an empty optional and a non-empty reason.
        EXPECT_FALSE(ParseHive(c.text, &error)) << c.label;
        EXPECT_FALSE(error.empty()) << c.label;
    }
}

TEST(HiveText, KeysWithoutValuesSurviveARoundTrip) {
    KeyNode root;
    // Only keys and no values are created, so the round trip depends on the key lines alone.
    root.Create({"Software", "Quillory", "Debug"});
    std::string error;
    std::optional<KeyNode> parsed = ParseHive(FormatHive(root), &error);
    ASSERT_TRUE(parsed) << error;
    // Looking up lower-case names after parsing shows that parsed keys are found without regard to
    // case.
    EXPECT_TRUE(parsed->Find({"software", "quillory", "debug"}));
}

TEST(HiveText, TheDeepestAndLongestKeysAreRead) {
    std::string error;
    std::optional<KeyNode> parsed =
        ParseHive("quillory-registry 1\n" + KeyLine(kMaxKeyDepth, kMaxKeyNameLength), &error);
    ASSERT_TRUE(parsed) << error;
    const std::vector<std::string> path(kMaxKeyDepth, std::string(kMaxKeyNameLength, 'k'));
    EXPECT_TRUE(parsed->Find(path));
}

}  // namespace
}  // namespace registry
