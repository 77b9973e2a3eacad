#include "gamehost/single_instance.h"

#include <gtest/gtest.h>

#include "testing/scratch_folder.h"

namespace {

TEST(SingleInstance, ASecondStartAsksTheRunningClientToQuitAndTakesOver) {
    testing_support::ScratchFolder folder;
    const QString path = QString::fromStdString(folder.path().string());
    SingleInstance running(path);
    EXPECT_FALSE(running.Claim(true));
    ASSERT_TRUE(running.listening());
    int quit_requests = 0;
    QObject::connect(&running, &SingleInstance::QuitRequested, [&] { ++quit_requests; });

    // Option l: the running client is left alone.
    SingleInstance beside(path);
    EXPECT_FALSE(beside.Claim(false, 500));
    EXPECT_FALSE(beside.listening());
    EXPECT_EQ(quit_requests, 0);

    SingleInstance second(path);
    EXPECT_TRUE(second.Claim(true, 2000));
    EXPECT_EQ(quit_requests, 1);
    EXPECT_TRUE(second.listening());
}

}  // namespace
