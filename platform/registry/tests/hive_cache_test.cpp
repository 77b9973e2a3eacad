#include "platform/registry/hive_cache.h"

#include <gtest/gtest.h>

namespace registry {
namespace {

constexpr int64_t kSecond = 1'000'000'000;

KeyNode Root(const char* key) {
    KeyNode root;
    root.Create({key});
    return root;
}

TEST(HiveCacheTest, FindsAKeptHiveOnlyByTheSameFileAndStamp) {
    HiveCache cache;
    const HiveCache::Stamp stamp{1, 2, 300, 10 * kSecond};
    cache.Keep("a.hive", stamp, Root("Kept"), 12 * kSecond);

    std::optional<KeyNode> kept = cache.Find("a.hive", stamp);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->Find({"Kept"}), nullptr);
    // Each finder gets a copy of its own to change.
    kept->Find({"Kept"})->SetValue("Added", std::string("x"));
    ASSERT_TRUE(kept->Remove({"Kept"}));
    kept = cache.Find("a.hive", stamp);
    ASSERT_TRUE(kept);
    ASSERT_NE(kept->Find({"Kept"}), nullptr);
    EXPECT_EQ(kept->Find({"Kept"})->FindValue("Added"), nullptr);

    struct Case {
        const char* name;
        const char* file;
        HiveCache::Stamp stamp;
    };
    const Case others[] = {
        {"another file", "b.hive", stamp},
        {"another device", "a.hive", {9, 2, 300, 10 * kSecond}},
        {"a new file in its place", "a.hive", {1, 3, 300, 10 * kSecond}},
        {"another size", "a.hive", {1, 2, 301, 10 * kSecond}},
        {"changed since", "a.hive", {1, 2, 300, 10 * kSecond + 1}},
    };
    for (const Case& other : others) {
        EXPECT_FALSE(cache.Find(other.file, other.stamp)) << other.name;
    }
}

TEST(HiveCacheTest, AHiveChangedWithinASecondOfItsReadIsNotKept) {
    HiveCache cache;
    const HiveCache::Stamp settled{1, 2, 300, 10 * kSecond};
    cache.Keep("a.hive", settled, Root("Old"), 20 * kSecond);

    // A change a moment ago could be followed by another with the same stamp: the file is
    // parsed again each time, and what was kept for it goes.
    const HiveCache::Stamp recent{1, 2, 300, 20 * kSecond};
    cache.Keep("a.hive", recent, Root("New"), 20 * kSecond + kSecond / 2);
    EXPECT_FALSE(cache.Find("a.hive", recent));
    EXPECT_FALSE(cache.Find("a.hive", settled));

    cache.Keep("a.hive", recent, Root("New"), 21 * kSecond);
    EXPECT_TRUE(cache.Find("a.hive", recent));
}

}  // namespace
}  // namespace registry
