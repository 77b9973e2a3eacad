/*
 * Tests WindowThreadHandOver: posted work runs later on the window thread's event loop in posting
 * order, whether posted there or from a worker thread, and is dropped when its window or the
 * hand-over goes before it runs. Each test owns a QCoreApplication and pumps its loop by hand.
 */
#include "platform/qtkit/window_thread_hand_over.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace qtkit {
namespace {

class WindowThreadHandOverTest : public ::testing::Test {
  protected:
    // Runs the event loop until `done` holds or a generous deadline passes.
    template <typename Done>
    void ProcessEventsUntil(Done done) {
        // The ten-second bound makes lost work fail the test instead of hanging it; the 1 ms sleep
        // keeps the loop from spinning while a worker posts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Fields are built in declaration order, so argc_ and argv_ exist before application_ takes
    // them, and QCoreApplication needs them valid for its whole life.
    int argc_ = 1;
    char name_[16] = "qtkit_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
};

TEST_F(WindowThreadHandOverTest, WorkRunsLaterOnTheEventLoopInPostingOrder) {
    WindowThreadHandOver hand_over;
    std::vector<int> ran;
    hand_over.Post([&] { ran.push_back(1); });
    hand_over.Post([&] {
        ran.push_back(2);
        // Work posted from inside work queues behind item 3, already waiting, so the order is 1,
        // 2, 3, 4.
        hand_over.Post([&] { ran.push_back(4); });
    });
    hand_over.Post([&] { ran.push_back(3); });
    // Post never runs work at once, even on the window thread.
    EXPECT_TRUE(ran.empty());

    ProcessEventsUntil([&] { return ran.size() == 4; });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(WindowThreadHandOverTest, PostsFromWorkerThreadsRunOnTheWindowThreadInOrder) {
    WindowThreadHandOver hand_over;
    QThread* const window_thread = QThread::currentThread();
    constexpr int kCount = 500;
    std::vector<int> ran;
    bool all_on_window_thread = true;

    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i) {
            // i is copied into each item; ran and the flag are touched only on the window thread,
            // so they need no lock.
            hand_over.Post([&, i] {
                all_on_window_thread =
                    all_on_window_thread && QThread::currentThread() == window_thread;
                ran.push_back(i);
            });
        }
    });
    ProcessEventsUntil([&] { return ran.size() == kCount; });
    // The worker is joined before the checks, so all its posts have been made.
    worker.join();

    EXPECT_TRUE(all_on_window_thread);
    ASSERT_EQ(ran.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(ran[i], i);
    }
}

TEST_F(WindowThreadHandOverTest, WorkForAWindowThatIsGoneIsDropped) {
    auto window = std::make_unique<QObject>();
    WindowThreadHandOver hand_over(window.get());
    int ran = 0;
    hand_over.Post([&] { ++ran; });
    // Destroying the window drops the item already queued on it, and the two later posts, from
    // this thread and a worker, find no receiver.
    window.reset();
    hand_over.Post([&] { ++ran; });
    std::thread worker([&] { hand_over.Post([&] { ++ran; }); });
    worker.join();

    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0);
}

TEST_F(WindowThreadHandOverTest, WorkStillWaitingWhenTheHandOverGoesIsDropped) {
    QObject window;
    int ran = 0;
    {
        WindowThreadHandOver own;
        WindowThreadHandOver for_window(&window);
        own.Post([&] { ++ran; });
        std::thread worker([&] { for_window.Post([&] { ++ran; }); });
        worker.join();
    }
    QCoreApplication::processEvents();
    // The default hand-over's receiver may have been left to deleteLater; sending DeferredDelete
    // finishes that, and the cleared open flag keeps its waiting item from running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ran, 0);
}

TEST_F(WindowThreadHandOverTest, WorkForALiveWindowRunsOnItsThread) {
    QObject window;
    WindowThreadHandOver hand_over(&window);
    bool ran = false;
    // The post comes from a worker, but the work runs on the window's thread, which pumps the loop
    // below.
    std::thread worker([&] { hand_over.Post([&] { ran = true; }); });
    worker.join();

    ProcessEventsUntil([&] { return ran; });
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace qtkit
