/*
 * Checks how BitmapStore hands out the normal and alternate pictures of a key, using module
 * "storetest", whose picture n is n pixels wide, so each width tells which picture came back.
 */
#include "controls/common/bitmap_store.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

// Test pictures of module "storetest": picture n is n pixels wide.
const sundrykit::ModuleInstance kModule{QStringLiteral("storetest")};

TEST(BitmapStoreTest, GivesTheNormalAndAlternatePicturesOfAKey) {
    BitmapStore store(kModule);
    // Key 201 gets picture 11 as normal and 12 as alternate; key 202 is given only a normal
    // picture.
    store.Add(201, 11, 12);
    store.Add(202, 13);
    EXPECT_EQ(store.Get(201).width(), 11);
    EXPECT_EQ(store.GetAlternate(201).width(), 12);
    EXPECT_EQ(store.Get(202).width(), 13);
    // With no alternate given, the alternate is a null picture.
    EXPECT_TRUE(store.GetAlternate(202).isNull());
}

TEST(BitmapStoreTest, KeysNeverAddedOrMissingPicturesDrawNothing) {
    BitmapStore store(kModule);
    EXPECT_TRUE(store.Get(30266).isNull());
    EXPECT_TRUE(store.GetAlternate(30266).isNull());
    // Pictures 99 and 98 do not exist in the module, so the key resolves to null pictures instead
    // of failing.
    store.Add(5, 99, 98);
    EXPECT_TRUE(store.Get(5).isNull());
    EXPECT_TRUE(store.GetAlternate(5).isNull());
}

TEST(BitmapStoreTest, AddingAgainCountsOnlyForPicturesNotYetLoaded) {
    BitmapStore store(kModule);
    store.Add(1, 11, 12);
    EXPECT_EQ(store.Get(1).width(), 11);
    // The normal picture of key 1 was already loaded by Get, so it stays 11; the alternate was
    // never asked for, so the second Add replaces it with 13.
    store.Add(1, 13, 13);
    EXPECT_EQ(store.Get(1).width(), 11);
    EXPECT_EQ(store.GetAlternate(1).width(), 13);
}

}  // namespace
}  // namespace controls
