// A second start of the built client program asks the running one to quit, whatever the first
// is doing: at a prompt of its start-up or in its message loop.
#include <gtest/gtest.h>

#include "gamehost/tests/client_process.h"
#include "testing/closed_port.h"

namespace gamehost_process_test {
namespace {

struct FirstClient {
    const char* state;
    // After the site's server options.
    QStringList arguments;
    // Its last line before that state.
    const char* reached;
    // Whether it opened the room before it was asked to quit.
    bool opened_room;
};

void PrintTo(const FirstClient& first, std::ostream* out) {
    *out << first.state;
}

class SecondStart : public ClientProcess, public ::testing::WithParamInterface<FirstClient> {
  protected:
    void TearDown() override {
        End(first_);
        End(second_);
        ClientProcess::TearDown();
    }

    QProcess first_;
    QProcess second_;
};

TEST_P(SecondStart, EndsTheRunningClient) {
    StartProgram(first_, kUser,
                 QStringList{"-a127.0.0.1", "-o" + QString::number(testing_support::ClosedPort())} +
                     GetParam().arguments);
    ASSERT_TRUE(WaitForLines(Folder("state"), {GetParam().reached})) << Log("state").toStdString();

    // The second start shares the user's folders; it stops at its own password prompt, and opens
    // nothing.
    StartProgram(second_, kUser, {"-nAlice", "-cX"});
    EXPECT_TRUE(first_.waitForFinished(60'000)) << Log("state").toStdString();
    EXPECT_EQ(first_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first_.exitCode(), 0);
    EXPECT_TRUE(Log("state").contains("Gamehost: Killing another application"))
        << Log("state").toStdString();
    EXPECT_EQ(Log("state").contains("frame open room"), GetParam().opened_room);
    EXPECT_EQ(second_.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(
    States, SecondStart,
    ::testing::Values(
        FirstClient{"AtTheUserNamePrompt", {}, "creating main window", false},
        FirstClient{"AtThePasswordPrompt", {"-nAlice"}, "creating main window", false},
        FirstClient{"InItsMessageLoop", {"-nAlice", "-ssecret"}, "message loop", true}),
    [](const ::testing::TestParamInfo<FirstClient>& info) { return info.param.state; });

}  // namespace
}  // namespace gamehost_process_test
