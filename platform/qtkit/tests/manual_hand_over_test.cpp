/*
 * Tests `ManualHandOver`, a queue of posted work that runs only when the test calls `RunOne` or
 * `RunAll`, first in, first out. `pending` counts what waits. Work posted while another item runs
 * queues behind it and is drained by the same `RunAll`. Posts from another thread keep their
 * order.
 */
#include "platform/qtkit/manual_hand_over.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qtkit {
namespace {

TEST(ManualHandOver, WorkWaitsUntilTheTestRunsIt) {
    ManualHandOver hand_over;
    std::vector<int> ran;
    hand_over.Post([&] { ran.push_back(1); });
    hand_over.Post([&] { ran.push_back(2); });
    hand_over.Post([&] { ran.push_back(3); });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(hand_over.pending(), 3u);

    EXPECT_TRUE(hand_over.RunOne());
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(hand_over.pending(), 2u);

    // `RunAll` returns how many items it ran, here the two left after `RunOne`.
    EXPECT_EQ(hand_over.RunAll(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(hand_over.RunOne());
    EXPECT_EQ(hand_over.RunAll(), 0u);
}

TEST(ManualHandOver, WorkPostedWhileRunningQueuesBehindAndRunAllDrainsIt) {
    ManualHandOver hand_over;
    std::vector<int> ran;
    hand_over.Post([&] {
        ran.push_back(1);
        // Posted during the first item, so it queues behind item 2, which is already waiting.
        hand_over.Post([&] { ran.push_back(3); });
    });
    hand_over.Post([&] { ran.push_back(2); });

    EXPECT_TRUE(hand_over.RunOne());
    EXPECT_EQ(hand_over.pending(), 2u);
    // The count of 2 covers item 2 and item 3, which was posted while the first item ran.
    EXPECT_EQ(hand_over.RunAll(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(ManualHandOver, PostsFromAnotherThreadKeepTheirOrder) {
    ManualHandOver hand_over;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            hand_over.Post([&ran, i] { ran.push_back(i); });
        }
    });
    // Joined before any work runs, so all 100 posts are queued and `ran` is touched only by this
    // thread.
    worker.join();
    hand_over.Post({});

    // The empty function posted last is not counted: the count stays 100.
    EXPECT_EQ(hand_over.RunAll(), 100u);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ran[i], i);
    }
}

}  // namespace
}  // namespace qtkit
