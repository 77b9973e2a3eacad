// The built client program started as its own process, offscreen, with a web site's command
// line and the test's folders, against the loopback game server program.
#include <gtest/gtest.h>

#include "gamehost/tests/client_process.h"
#include "testing/closed_port.h"

namespace gamehost_process_test {
namespace {

TEST_F(ClientProcess, AWebSiteJoinReachesTheServerAndShowsTheTable) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0);
    StartClient(port);
    // The server: Alice's connection, and her join on the table's channel, which it hears only
    // once the channel's 229 has arrived.
    EXPECT_TRUE(WaitForLines(Folder("server"), {"CONNECT: Alice.", "from Alice"}))
        << ReadAll(Folder("server")).toStdString();
    EXPECT_FALSE(ReadAll(Folder("server")).contains("is not for this table"));
    EXPECT_TRUE(WaitForLines(Folder("state"), {"Open - room channel RoomS1 to 127.0.0.1:" +
                                                   QString::number(port) + " as Alice",
                                               "ShowHost - table host shown"}))
        << ReadAll(Folder("state")).toStdString();
    EXPECT_EQ(client_.state(), QProcess::Running);
    End(client_);
    ExpectNoPasswordAnywhere();
}

TEST_F(ClientProcess, WithNothingListeningTheClientSaysSoAndStaysResponsive) {
    StartClient(testing_support::ClosedPort());
    EXPECT_TRUE(WaitForLines(Folder("state"),
                             {"The connection to the server is lost or could not be opened."}))
        << ReadAll(Folder("state")).toStdString();
    EXPECT_EQ(client_.state(), QProcess::Running);
    client_.terminate();
    EXPECT_TRUE(client_.waitForFinished(5000));
    ExpectNoPasswordAnywhere();
}

}  // namespace
}  // namespace gamehost_process_test
