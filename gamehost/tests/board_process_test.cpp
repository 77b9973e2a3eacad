// The boards between the built client program, in automatic play, and the loopback game server,
// each a process of its own, when the connection fails under them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QThread>

#include "gamehost/tests/client_process.h"

namespace gamehost_process_test {
namespace {

// Board 3 is South's to deal: Alice, in automatic play, opens three diamonds, the robots pass,
// and she declares. With seed 5 she declares or defends the boards after it, never the dummy.
constexpr int kFirstBoard = 3;
const QStringList kSouthDeals{"--first-board", QString::number(kFirstBoard), "--seed", "5"};
// A played board of automatic play takes some 15 seconds; a loaded machine with the
// sanitizers takes longer.
constexpr int kBoardSeconds = 240;

const char* const kLost =
    "The connection with the server has been lost, probably because of a problem with your "
    "internet connection.\\n Please check your internet connection is OK and then reenter the "
    "room.";

class BoardProcess : public ClientProcess {
  protected:
    // The server's log from the deal of `board` to the deal of the next.
    QString ServerBoard(int board) {
        const QString text = Part(Log("server"), QString("Board %1 dealt").arg(board), 0);
        const qsizetype next = text.indexOf(QString("Board %1 dealt").arg(board + 1));
        return next < 0 ? text : text.left(next);
    }
    // The client's log from the start of `board` to the start of the next.
    QString ClientBoard(int board) {
        return Part(Log("state"), "GameStarted - create new Game", board - kFirstBoard);
    }

    // Board `board` bid, played to the thirteenth trick and scored, every card once: seen by the
    // server, which sends the score and hears the client ask for the next board, and in the
    // client's log, where the score reaches the results list.
    void ExpectWholeBoard(int board) {
        const QString scored = QString("Board %1 scored").arg(board);
        ASSERT_TRUE(WaitUntil(
            [&] {
                const QString text = Part(ServerBoard(board), scored, 0);
                return text.contains("Sent FuncTableC_AcceptBoardResults to the table") &&
                       text.contains("Received FuncTableS_GameOver from Alice");
            },
            kBoardSeconds))
            << Log("server").toStdString();
        ASSERT_TRUE(WaitUntil(
            [&] {
                const QString text = ClientBoard(board);
                return text.contains("Tabula - OnTimer: ShowScore") &&
                       text.contains("ShowBoardResults - my table 1 update my results");
            },
            kBoardSeconds))
            << Log("state").toStdString();

        EXPECT_EQ(Count(Log("server"), "Violation - "), 0) << Log("server").toStdString();

        const QString client = ClientBoard(board);
        EXPECT_EQ(Count(client, "Tabula - OnTimer: ShowScore"), 1);
        EXPECT_EQ(Count(client, "Tabula - AddCard end"), 52);
        EXPECT_EQ(Count(client, "the results control refused"), 0);
        EXPECT_EQ(Count(Log("state"), "SessionLost"), 0);
        EXPECT_EQ(client_.state(), QProcess::Running);
    }
};

// The client opens its second socket with its first keep-alive, 40 seconds in, so the socket
// dropped is one of a board played after that.
TEST_F(BoardProcess, ASocketDroppedInTheMiddleOfABoardLosesNothing) {
    const uint16_t port = StartServer(kSouthDeals + QStringList{"--drop-socket-at-card", "20"});
    ASSERT_NE(port, 0);
    StartClient(port, {"-m"});
    const QString dropped = "dropping one socket of Alice after card 20: 0";
    ASSERT_TRUE(WaitForLines(Folder("server"), {dropped}, 2 * kBoardSeconds))
        << Log("server").toStdString();
    const QString server = Log("server");
    const QRegularExpression dealt("Board (\\d+) dealt");
    int board = 0;
    for (auto match = dealt.globalMatch(server.left(server.indexOf(dropped))); match.hasNext();) {
        board = match.next().captured(1).toInt();
    }
    ASSERT_GE(board, kFirstBoard);
    ExpectWholeBoard(board);
}

TEST_F(BoardProcess, AServerFallenSilentIsReportedOnceAndTheRoomIsShownAgain) {
    const uint16_t port = StartServer(kSouthDeals + QStringList{"--silent-at-card", "20"});
    ASSERT_NE(port, 0);
    StartClient(port, {"-m", "-i2"});
    ASSERT_TRUE(
        WaitForLines(Folder("server"), {"the server falls silent after card 20"}, kBoardSeconds))
        << Log("server").toStdString();
    ASSERT_TRUE(
        WaitForLines(Folder("state"), {kLost, "OnLeaveTable - the table has ended"}, kBoardSeconds))
        << Log("state").toStdString();
    // A second report would follow the first at once.
    QThread::sleep(2);
    const QString client = Log("state");
    EXPECT_EQ(Count(client, kLost), 1);
    EXPECT_EQ(Count(client, "OnLeaveTable - the table has ended"), 1);
    const QString after = client.mid(client.indexOf("OnLeaveTable - the table has ended"));
    EXPECT_TRUE(after.contains("ShowHost - room host shown")) << client.toStdString();
    EXPECT_EQ(client_.state(), QProcess::Running);
}

}  // namespace
}  // namespace gamehost_process_test
