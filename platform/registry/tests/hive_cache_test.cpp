/*
 * Tests HiveCache, which keeps parsed hives under a file name and a four-field stamp. The stamp
 * fields are device, file identity, size and change time, as the case names tell them. The first
 * test checks that a kept hive is found only by the same name and an identical stamp. The second
 * checks that a hive read within a second of its change time is not kept, and that keeping it
 * drops what was there.
 */
#include "platform/registry/hive_cache.h"

#include <gtest/gtest.h>

namespace registry {
namespace {

// The stamp times and Keep's last argument are in nanoseconds.
constexpr int64_t kSecond = 1'000'000'000;

// Each root holds one named key, so a found hive can be told apart by its key.
std::shared_ptr<const KeyNode> Root(const char* key) {
    auto root = std::make_shared<KeyNode>();
    root->Create({key});
    return root;
}

TEST(HiveCacheTest, FindsAKeptHiveOnlyByTheSameFileAndStamp) {
    HiveCache cache;
    const HiveCache::Stamp stamp{1, 2, 300, 10 * kSecond};
    cache.Keep("a.hive", stamp, Root("Kept"), 12 * kSecond);

    const std::shared_ptr<const KeyNode> kept = cache.Find("a.hive", stamp);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->Find({"Kept"}), nullptr);

    struct Case {
        const char* name;
        const char* file;
        HiveCache::Stamp stamp;
    };
    // Each case differs from the kept entry in exactly one field.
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
    // The change is at 10 s and the read at 20 s, ten seconds apart, so the hive is kept.
    cache.Keep("a.hive", settled, Root("Old"), 20 * kSecond);

    // A change a moment ago could be followed by another with the same stamp: the file is
    // parsed again each time, and what was kept for it goes.
    const HiveCache::Stamp recent{1, 2, 300, 20 * kSecond};
    // The change is at 20 s and the read at 20.5 s, only half a second apart, so the hive is not
    // kept.
    cache.Keep("a.hive", recent, Root("New"), 20 * kSecond + kSecond / 2);
    EXPECT_FALSE(cache.Find("a.hive", recent));
    EXPECT_FALSE(cache.Find("a.hive", settled));

    // At 21 s the gap is exactly one second and the hive is kept, so only a gap under one second
    // blocks keeping.
    cache.Keep("a.hive", recent, Root("New"), 21 * kSecond);
    EXPECT_TRUE(cache.Find("a.hive", recent));
}

}  // namespace
}  // namespace registry
