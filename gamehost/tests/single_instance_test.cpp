/*
 * Tests a single-instance guard. The first `SingleInstance` to claim the scratch folder listens on
 * the socket file `client.socket` there. A later `Claim(true)` asks it to quit, so the running one
 * emits `QuitRequested` and the caller listens in its place. `Claim(false)` leaves the running one
 * alone and listens on nothing. `RawCaller` goes around the class and writes bytes straight to the
 * socket file, so the tests can check which input the listener accepts and when it closes a
 * connection.
 */
#include "gamehost/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstring>
#include <string>

#include "testing/scratch_folder.h"

namespace gamehost {
namespace {

// A start that speaks to the socket directly.
class RawCaller {
  public:
    // The address is zero-initialised and the copy stops one byte short of `sun_path`, so the path
    // always ends in a NUL even when it is too long. `connected_` is true only if something is
    // listening there.
    explicit RawCaller(const std::string& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        connected_ =
            ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawCaller() { ::close(socket_); }

    bool connected() const { return connected_; }
    void Send(const std::string& bytes) {
        // With `MSG_NOSIGNAL`, writing to a peer that has already closed returns an error instead
        // of raising SIGPIPE, which would end the whole test program. The assertion requires all
        // bytes to go out in one call.
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Runs the event loop until the client closes this connection; false after two seconds.
    bool Dropped() {
        // The listener runs on this same thread, so it only reads and closes connections while
        // `processEvents` runs here.
        const QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents();
            char byte;
            // Without blocking, `recv` gives 0 only once the peer has closed; -1 (nothing to read
            // yet) keeps the loop polling.
            if (::recv(socket_, &byte, 1, MSG_DONTWAIT) == 0) {
                return true;
            }
        }
        return false;
    }

  private:
    // If `socket()` failed this is -1; `connect` then fails too, so `connected_` stays false.
    int socket_;
    bool connected_ = false;
};

class SingleInstanceTest : public ::testing::Test {
  protected:
    // `folder_` must stay declared first, because members are built in declaration order and
    // `path_` and `socket_` read it.
    testing_support::ScratchFolder folder_;
    const QString path_ = QString::fromStdString(folder_.path().string());
    const std::string socket_ = (folder_.path() / "client.socket").string();
    const Logging startup_;
};

TEST_F(SingleInstanceTest, ASecondStartAsksTheRunningClientToQuitAndTakesOver) {
    SingleInstance running(path_, startup_);
    // Nobody is listening yet, so the claim asks no one and starts listening itself.
    EXPECT_FALSE(running.Claim(true));
    ASSERT_TRUE(running.listening());
    int quit_requests = 0;
    QObject::connect(&running, &SingleInstance::QuitRequested, [&] { ++quit_requests; });

    // Option l: the running client is left alone.
    SingleInstance beside(path_, startup_);
    EXPECT_FALSE(beside.Claim(false, 500));
    EXPECT_FALSE(beside.listening());
    EXPECT_EQ(quit_requests, 0);

    SingleInstance second(path_, startup_);
    // `quit_requests` is already 1 when `Claim` returns, so `Claim` must process events while it
    // waits: both instances share this thread.
    EXPECT_TRUE(second.Claim(true, 2000));
    EXPECT_EQ(quit_requests, 1);
    EXPECT_TRUE(second.listening());
}

TEST_F(SingleInstanceTest, TheClientThatQuitsLeavesTheNewSocketInPlace) {
    auto running = std::make_unique<SingleInstance>(path_, startup_);
    running->Claim(true);
    SingleInstance second(path_, startup_);
    ASSERT_TRUE(second.Claim(true, 2000));
    // The old instance is destroyed only after the second one has taken over, so its teardown must
    // not unlink the socket file the second one now owns.
    running.reset();

    SingleInstance third(path_, startup_);
    EXPECT_FALSE(third.Claim(false, 500));
    EXPECT_FALSE(third.listening()) << "the second client's socket was removed";
    EXPECT_TRUE(RawCaller(socket_).connected());
}

TEST_F(SingleInstanceTest, OnlyTheQuitLineFromTheUserEndsTheClient) {
    SingleInstance running(path_, startup_);
    running.Claim(true);
    struct stat socket_file {};
    ASSERT_EQ(::stat(socket_.c_str(), &socket_file), 0);
    // Only the owner's read and write bits may be set; any group or other bit fails the check.
    EXPECT_EQ(socket_file.st_mode & 0777, S_IRUSR | S_IWUSR);
    int quit_requests = 0;
    QObject::connect(&running, &SingleInstance::QuitRequested, [&] { ++quit_requests; });

    // Neither a line with words after the command nor 200 bytes without a newline may count as a
    // quit request; the listener must drop each connection.
    for (const std::string& bytes : {std::string("quit now\n"), std::string(200, 'q')}) {
        RawCaller caller(socket_);
        ASSERT_TRUE(caller.connected());
        caller.Send(bytes);
        EXPECT_TRUE(caller.Dropped()) << bytes;
    }
    EXPECT_EQ(quit_requests, 0);

    RawCaller caller(socket_);
    // The command arrives split across two writes, so the listener has to buffer partial input
    // until the newline comes.
    caller.Send("qu");
    caller.Send("it\n");
    EXPECT_TRUE(caller.Dropped());
    EXPECT_EQ(quit_requests, 1);
}

}  // namespace
}  // namespace gamehost
