// Leaving through the built client's screen, as a person does, against the loopback game server:
// the client shows its boxes (none is answered for it) on Qt's VNC platform.
#include <gtest/gtest.h>

#include <QThread>

#include "gamehost/tests/client_process.h"
#include "gamehost/tests/vnc_screen.h"
#include "testing/closed_port.h"

namespace gamehost_process_test {
namespace {

constexpr int kBoardSeconds = 240;

// Where a person clicks on the 1280 x 1024 screen (the table window at (120, 122)): Leave under
// the felt, Pass and OK of the bidding box over it, the cards of South's hand, the room's Join.
const QPoint kLeave(120 + 12 + 28, 122 + 738 + 14);
const QPoint kPass(492, 556);
const QPoint kCallOk(492, 588);
constexpr int kHandLeft = 318;
constexpr int kHandRight = 660;
constexpr int kHandY = 770;
const QPoint kJoin(261, 637);
constexpr uint32_t kReturnKey = 0xff0d;
constexpr uint32_t kEscapeKey = 0xff1b;

const char* const kQuestion = "Show - Quillory: Are you sure you want to leave this table?";

class LeaveProcess : public ClientProcess {
  protected:
    QString AliceLog() const { return ClientLog(kUser); }
    int Seen(const char* line) const { return Count(AliceLog(), line); }

    // Alice passes at each of her calls until the opening lead is due.
    void PassToTheLead(VncScreen& screen) {
        ASSERT_TRUE(
            WaitUntil([&] { return Log("server").contains("Board 2 dealt"); }, kBoardSeconds));
        for (int tries = 0; !AliceLog().contains("Tabula - SetLeader"); ++tries) {
            ASSERT_LT(tries, 100) << AliceLog().toStdString();
            QThread::msleep(1500);
            screen.Click(kPass);
            QThread::msleep(300);
            screen.Click(kCallOk);
        }
    }

    // Alice plays her first twelve cards with a double click each, trying her cards from the
    // left until the table takes one (a card that does not follow suit is refused with a box,
    // which Escape closes); the table plays her last card for her.
    void PlayTwelveCards(VncScreen& screen) {
        for (int card = 0; card < 12; ++card) {
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return Seen("Tabula - SetCurrentDirection South") +
                               Seen("Tabula - SetLeader South") >
                           card;
                },
                kBoardSeconds))
                << "turn " << card;
            bool played = false;
            for (int x = kHandLeft; x < kHandRight && !played; x += 14) {
                screen.Click(QPoint(x, kHandY));
                QThread::msleep(60);
                screen.Click(QPoint(x, kHandY));
                played = WaitUntil([&] { return Seen("Tabula - AddCard South") > card; }, 1);
                if (!played) {
                    screen.Key(kEscapeKey);
                }
            }
            ASSERT_TRUE(played) << "card " << card;
        }
    }

    // Leave asks its question, which `key` answers.
    void LeaveAnswering(VncScreen& screen, uint32_t key) {
        const int asked = Seen(kQuestion);
        ASSERT_TRUE(ClickUntil(screen, kLeave, [&] { return Seen(kQuestion) > asked; }))
            << AliceLog().toStdString();
        QThread::msleep(500);
        screen.Key(key);
    }
};

// After a board whose last card the table played for her, Leave asks before Alice leaves: No
// keeps her at the table, Yes takes her to the room; seated again by Join, Leave asks again.
TEST_F(LeaveProcess, LeaveAsksAfterABoardWhoseLastCardWasPlayedForThePlayer) {
    answer_boxes_ = false;
    // Seed 0: East opens board 2 with one spade, which the others pass; Alice, at South, leads.
    const uint16_t port =
        StartServer({"--seed", "0", "--first-board", "2", "--boards", "3", "--pace", "300"});
    ASSERT_NE(port, 0);
    const uint16_t vnc_port = testing_support::ClosedPort();
    StartUser(kUser, port, "-cJS1", {}, VncDesktop{vnc_port});
    VncScreen screen;
    ASSERT_TRUE(screen.Connect(vnc_port, 60));
    ASSERT_NO_FATAL_FAILURE(PassToTheLead(screen));
    ASSERT_NO_FATAL_FAILURE(PlayTwelveCards(screen));
    ASSERT_TRUE(
        WaitUntil([&] { return AliceLog().contains("Tabula OnTimer - Playing automatic card"); },
                  kBoardSeconds));
    ASSERT_TRUE(WaitUntil([&] { return Log("server").contains("Board 3 dealt"); }, kBoardSeconds));
    QThread::msleep(1500);

    ASSERT_NO_FATAL_FAILURE(LeaveAnswering(screen, kEscapeKey));
    ASSERT_TRUE(WaitUntil([&] { return Seen("Show - answered 7") == 1; }, 30));
    QThread::msleep(1000);
    EXPECT_EQ(Seen("User pressed leave"), 0);
    EXPECT_FALSE(Log("server").contains("Alice leaves South"));

    ASSERT_NO_FATAL_FAILURE(LeaveAnswering(screen, kReturnKey));
    ASSERT_TRUE(WaitUntil([&] { return Seen("OnLeaveTable - the table has ended") == 1; }, 30));
    EXPECT_TRUE(Log("server").contains("Alice leaves South"));

    QThread::msleep(1000);
    ASSERT_TRUE(ClickUntil(screen, kJoin,
                           [&] { return Count(Log("server"), "Alice sits at South") == 2; }));
    QThread::msleep(3000);
    ASSERT_NO_FATAL_FAILURE(LeaveAnswering(screen, kReturnKey));
    EXPECT_TRUE(WaitUntil([&] { return Seen("OnLeaveTable - the table has ended") == 2; }, 30));
    EXPECT_EQ(Seen("Show - answered 6"), 2);
}

}  // namespace
}  // namespace gamehost_process_test
