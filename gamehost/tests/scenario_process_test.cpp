// The built client program against the loopback game server, each a process of its own, in
// every role and edition: one table of scenarios. In each the server deals seeded boards and
// ends once its board count is scored; nothing may break the protocol (the server logs every
// violation), every score reaches the client's results list, and neither side refuses what the
// other sent. What a person does at the table (a claim, an undo, leaving) is done through the
// client's screen on Qt's VNC platform.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

#include <QElapsedTimer>
#include <QThread>

#include "gamehost/tests/client_process.h"
#include "gamehost/tests/vnc_screen.h"
#include "testing/closed_port.h"

namespace gamehost_process_test {
namespace {

// A board of automatic play takes some 15 seconds; a loaded machine with the sanitizers longer.
constexpr int kBoardSeconds = 240;

// Where a person clicks on the 1280 x 1024 screen: the frame fills it and centres the table
// window (1040 x 780) at (120, 122); the buttons lie under the felt at the window's layout.
const QPoint kLeave(120 + 12 + 28, 122 + 738 + 14);
const QPoint kUndo(120 + 460 + 28, 122 + 738 + 14);
const QPoint kClaim(120 + 524 + 28, 122 + 738 + 14);
// The claim dialog's OK, the dialog placed at the screen's bottom right.
const QPoint kClaimOk(1089, 973);
// The room's Join button, and Open, left of it in the room and alone at the desk.
const QPoint kJoin(261, 637);
const QPoint kOpen(175, 637);
// The teacher's button above the bar, and the Options button whose menu exposes the hands.
const QPoint kTeacher(120 + 12 + 75, 122 + 690 + 13);
const QPoint kOptions(120 + 204 + 28, 122 + 738 + 14);
// The director's TD button, and Skip hand in the director's options dialog.
const QPoint kTd(120 + 588 + 28, 122 + 738 + 14);
const QPoint kDirectorSkip(342, 412);
// The side tab's Results and Board winners tabs at a money table.
const QPoint kResultsTab(1013, 145);
const QPoint kWinnersTab(1090, 145);
// Next board on the money panel in the middle of the felt.
const QPoint kNextBoard(120 + 236 + 38, 122 + 408 + 14);
constexpr uint32_t kDownKey = 0xff54;
constexpr uint32_t kReturnKey = 0xff0d;
constexpr uint32_t kEscapeKey = 0xff1b;

// What Alice does through her screen.
enum class Act {
    kNone,
    kClaim,
    kUndo,
    kLeaveAndJoin,
    kOpenFromTheDesk,
    kTeach,
    kTeacherSkips,
    kDirect,
    kMoneyPages,
    kMoneyRubber
};

struct Scenario {
    const char* name = "";
    QStringList server = {};
    // Alice's first action (-cJS1 sits at South, -cKS1 watches) and edition (-q spades, -x
    // hearts).
    QStringList alice = {};
    // A second user, Bob, who watches once the server's log holds `bob_after`; none when empty.
    QString bob = {};
    QString bob_after = {};
    Act act = Act::kNone;
    int boards = 1;
    // Lines the server's log, Alice's and Bob's must hold.
    QStringList server_lines = {};
    QStringList alice_lines = {};
    QStringList bob_lines = {};
};

// The lines of `text` that hold `part`.
QString Lines(const QString& text, const QString& part) {
    QStringList found;
    for (const QString& line : text.split('\n')) {
        if (line.contains(part)) {
            found << line;
        }
    }
    return found.join('\n');
}

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class Scenarios : public ClientProcess, public ::testing::WithParamInterface<Scenario> {
  protected:
    QString ServerLog() const { return Log("server"); }

    // Waits for a line holding `part` that came after the first `seen` lines of `user`'s log.
    bool WaitForNewLine(const QString& user, const QString& part, qsizetype& seen, int seconds) {
        return WaitUntil(
            [&] {
                const QString text = ClientLog(user);
                const qsizetype found = text.indexOf(part, seen);
                if (found < 0) {
                    return false;
                }
                seen = found + part.size();
                return true;
            },
            seconds);
    }

    // Takes the item `downs` rows down the menu that `button` opens, until `done` holds. A menu
    // that opened too late for the keys is closed before the next try.
    static bool ChooseUntil(VncScreen& screen, QPoint button, int downs,
                            const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            screen.Click(button);
            QThread::msleep(800 + 400 * attempt);
            for (int row = 0; row < downs; ++row) {
                screen.Key(kDownKey);
            }
            screen.Key(kReturnKey);
            if (WaitUntil(done, 10)) {
                return true;
            }
            screen.Key(kEscapeKey);
        }
        return false;
    }

    bool ServerSays(const char* line) const { return ServerLog().contains(line); }

    void SaveScreen(VncScreen& screen, const QString& name) { SaveScreenshot(screen.Grab(), name); }

    // Claims at Alice's turn (the CLAIM button is live only then), as a defender whose partner
    // is a robot: the automatic card of the turn is played while the question is open, and the
    // robots wait their pace before the next card, so the claim leaves no card of Alice's to
    // play. A card that completes a trick closes the question; the claim is tried again.
    void Claim(VncScreen& screen) {
        qsizetype seen = 0;
        for (int turn = 0; turn < 13; ++turn) {
            ASSERT_TRUE(
                WaitForNewLine(kUser, "Tabula - SetCurrentDirection South", seen, kBoardSeconds));
            screen.Click(kClaim);
            QThread::msleep(800);
            if (turn == 0) {
                SaveScreen(screen, "process_claim");
            }
            screen.Click(kClaimOk);
            if (WaitUntil([&] { return ServerLog().contains("The claim of"); }, 2)) {
                return;
            }
        }
        FAIL() << "no claim reached the server";
    }

    // Takes back Alice's card at once.
    void Undo(VncScreen& screen) {
        qsizetype seen = 0;
        for (int card = 0; card < 13; ++card) {
            ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - AddCard South", seen, kBoardSeconds));
            screen.Click(kUndo);
            if (WaitUntil([&] { return ServerLog().contains("The undo of"); }, 2)) {
                return;
            }
        }
        FAIL() << "no undo reached the server";
    }

    // A tournament player's first action waits for the desk: Open there opens the table.
    void OpenFromTheDesk(VncScreen& screen) {
        ASSERT_TRUE(WaitUntil([&] { return ClientLog(kUser).contains("Open - room channel"); },
                              kBoardSeconds));
        QThread::msleep(1000);
        SaveScreen(screen, "process_desk");
        screen.Click(kOpen);
    }

    // The teacher takes control, gives it back once it has taken effect, and exposes every
    // hand through the Options button's menu.
    void Teach(VncScreen& screen) {
        qsizetype seen = 0;
        ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - SetCurrentDirection", seen, kBoardSeconds));
        QThread::msleep(1000);
        SaveScreen(screen, "process_teacher_table");
        ASSERT_TRUE(
            ClickUntil(screen, kTeacher, [&] { return ServerSays("The teacher takes control"); }));
        // The change takes effect after five seconds.
        QThread::msleep(6000);
        SaveScreen(screen, "process_teacher_control");
        // The button answers once the change took effect, which a loaded machine delays.
        ASSERT_TRUE(ClickUntil(screen, kTeacher,
                               [&] { return ServerSays("The teacher gives control back"); }));
        QThread::msleep(6000);
        ASSERT_TRUE(ChooseUntil(screen, kOptions, 2,
                                [&] { return ServerSays("The teacher exposes every hand"); }));
        QThread::msleep(1500);
        SaveScreen(screen, "process_teacher_exposed");
    }

    // The teacher skips the deal from the Options button's menu once the bidding has begun.
    void TeacherSkips(VncScreen& screen) {
        qsizetype seen = 0;
        ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - SetCurrentDirection", seen, kBoardSeconds));
        QThread::msleep(1000);
        ASSERT_TRUE(ChooseUntil(screen, kOptions, 3,
                                [&] { return ServerSays("The teacher skips board"); }));
        ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - StartGame", seen, 30));
        QThread::msleep(1500);
        SaveScreen(screen, "process_teacher_skipped");
    }

    // The director sets a call from the TD menu, then skips the deal from the options dialog.
    void Direct(VncScreen& screen) {
        qsizetype seen = 0;
        ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - SetCurrentDirection", seen, kBoardSeconds));
        QThread::msleep(1000);
        screen.Click(kTd);
        QThread::msleep(800);
        SaveScreen(screen, "process_director_menu");
        screen.Key(kEscapeKey);
        ASSERT_TRUE(
            ChooseUntil(screen, kTd, 2, [&] { return ServerSays("Alice calls the director"); }));
        // The dialog opens right after its log line; on a loaded machine that may take a while.
        ASSERT_TRUE(ClickUntil(screen, kOptions, [&] {
            return WaitForNewLine(kUser, "Tabula - OnOptions", seen, 0);
        }));
        QThread::msleep(1000);
        SaveScreen(screen, "process_director_options");
        ASSERT_TRUE(ClickUntil(screen, kDirectorSkip,
                               [&] { return ServerSays("The director skips board"); }));
    }

    // The side tab's results page, then its board winners page, each saved as a picture.
    void ResultsAndWinners(VncScreen& screen, const QString& results, const QString& winners) {
        screen.Click(kResultsTab);
        QThread::msleep(1500);
        SaveScreen(screen, results);
        screen.Click(kWinnersTab);
        QThread::msleep(1500);
        SaveScreen(screen, winners);
    }

    // Once the first board is scored: the results list, then the board winners page.
    void MoneyPages(VncScreen& screen) {
        ASSERT_TRUE(
            WaitUntil([&] { return ServerLog().contains("Board 3 scored"); }, kBoardSeconds));
        QThread::msleep(2000);
        ResultsAndWinners(screen, "process_money_results", "process_money_winners");
    }

    // At a money rubber table the panel offers the next board after each of `boards`, and Alice
    // takes it; before the board that ends the rubber is left: its score sheet and its winners.
    void MoneyRubber(VncScreen& screen, int boards) {
        qsizetype seen = 0;
        for (int board = 1; board <= boards; ++board) {
            ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - ShowNextBoard4Money", seen, kBoardSeconds));
            QThread::msleep(1500);
            if (ServerLog().contains("win rubber 1")) {
                ResultsAndWinners(screen, "process_rubber_sheet", "process_rubber_winners");
            } else if (board == 1) {
                SaveScreen(screen, "process_rubber_next_board");
            }
            // The panel answers once it is up, which a loaded machine delays.
            ASSERT_TRUE(ClickUntil(
                screen, kNextBoard,
                [&] {
                    return Count(ServerLog(), "Alice plays the next board for money") == board;
                }))
                << "board " << board;
        }
    }

    // Leaves in the middle of the play; the room comes back without the 10-second fall-back,
    // and joining again seats Alice back into the deal.
    void LeaveAndJoin(VncScreen& screen) {
        qsizetype seen = 0;
        for (int card = 0; card < 6; ++card) {
            ASSERT_TRUE(WaitForNewLine(kUser, "Tabula - AddCard end", seen, kBoardSeconds));
        }
        QElapsedTimer clock;
        clock.start();
        screen.Click(kLeave);
        ASSERT_TRUE(WaitForNewLine(kUser, "OnLeaveTable - the table has ended", seen, 30));
        EXPECT_LT(clock.elapsed(), 5000);
        QThread::msleep(500);
        SaveScreen(screen, "process_left");
        screen.Click(kJoin);
        ASSERT_TRUE(WaitUntil([&] { return Count(ServerLog(), "Alice sits at South") == 2; },
                              kBoardSeconds));
    }
};

TEST_P(Scenarios, RunToTheBoardCountWithoutAViolation) {
    const Scenario& row = GetParam();
    const uint16_t port =
        StartServer(row.server + QStringList{"--boards", QString::number(row.boards)});
    ASSERT_NE(port, 0);
    const uint16_t vnc_port = row.act == Act::kNone ? 0 : testing_support::ClosedPort();
    StartUser(kUser, port, row.alice.first(), row.alice.mid(1) + QStringList{"-m"},
              VncDesktop{vnc_port});
    VncScreen screen;
    if (vnc_port != 0) {
        ASSERT_TRUE(screen.Connect(vnc_port, 60));
    }
    if (!row.bob.isEmpty()) {
        ASSERT_TRUE(WaitUntil([&] { return ServerLog().contains(row.bob_after); }, kBoardSeconds))
            << ServerLog().toStdString();
        StartUser("Bob", port, row.bob, {"-m"});
    }
    switch (row.act) {
        case Act::kClaim:
            Claim(screen);
            break;
        case Act::kUndo:
            Undo(screen);
            break;
        case Act::kLeaveAndJoin:
            LeaveAndJoin(screen);
            break;
        case Act::kOpenFromTheDesk:
            OpenFromTheDesk(screen);
            break;
        case Act::kTeach:
            Teach(screen);
            break;
        case Act::kTeacherSkips:
            TeacherSkips(screen);
            break;
        case Act::kDirect:
            Direct(screen);
            break;
        case Act::kMoneyPages:
            MoneyPages(screen);
            break;
        case Act::kMoneyRubber:
            MoneyRubber(screen, row.boards);
            break;
        case Act::kNone:
            break;
    }
    ASSERT_TRUE(server_.waitForFinished(row.boards * kBoardSeconds * 1000))
        << ServerLog().toStdString();
    EXPECT_EQ(server_.exitCode(), 0);

    const QString server = ServerLog();
    EXPECT_EQ(Count(server, "Violation - "), 0) << Lines(server, "Violation - ").toStdString();
    EXPECT_EQ(Count(server, " scored: "), row.boards);
    for (const QString& line : row.server_lines) {
        EXPECT_TRUE(server.contains(line)) << line.toStdString();
    }
    for (const auto& [user, lines] :
         {std::pair{QString(kUser), row.alice_lines}, std::pair{QString("Bob"), row.bob_lines}}) {
        const QString log = lines.isEmpty() ? QString() : ClientLog(user);
        for (const QString& line : lines) {
            EXPECT_TRUE(log.contains(line)) << user.toStdString() << ": " << line.toStdString();
        }
    }
    for (const QString& user : {QString(kUser), QString("Bob")}) {
        if (user == "Bob" && row.bob.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(user.toStdString());
        const QString log = ClientLog(user);
        EXPECT_GE(Count(log, "Tabula - ShowScore "), user == kUser ? row.boards : 1);
        if (!row.server.contains("--edition")) {
            EXPECT_GE(Count(log, "update my results"), user == kUser ? row.boards : 1);
        }
        for (const char* refused :
             {"(RC = -", "Illegal card", "Illegal bid", "Cannot remove card", "refused"}) {
            EXPECT_EQ(Count(log, refused), 0) << Lines(log, refused).toStdString();
        }
        // A money table that waits for its players says so by the result of 411.
        EXPECT_EQ(Count(log, "Not Success"), Count(log, "Show Leave dialog for MoneyBridge"))
            << Lines(log, "Not Success").toStdString();
        EXPECT_EQ(client(user).state(), QProcess::Running);
    }
    ExpectNoPasswordAnywhere();
}

// With seed 0: board 1 is passed out by all at a table with Alice (the robots open it when
// alone); East opens board 2 and declares; South opens board 3, Alice declaring; on board 6 North
// declares with Alice as dummy. With seed 2 West bets nil on spades board 2.
const QStringList kSeed0{"--seed", "0"};

INSTANTIATE_TEST_SUITE_P(
    EverySeatEveryEdition, Scenarios,
    ::testing::Values(
        Scenario{.name = "BridgeDeclaring",
                 .server = kSeed0 + QStringList{"--first-board", "3"},
                 .alice = {"-cJS1"}},
        Scenario{.name = "BridgeDummyOfARobot",
                 .server = kSeed0 + QStringList{"--first-board", "6"},
                 .alice = {"-cJS1"},
                 .server_lines = {"Alice plays the declarer's cards"}},
        Scenario{.name = "BridgeDefending",
                 .server = kSeed0 + QStringList{"--first-board", "2"},
                 .alice = {"-cJS1"}},
        Scenario{.name = "ThreeBoardsInARow",
                 .server = kSeed0 + QStringList{"--first-board", "1"},
                 .alice = {"-cJS1"},
                 .boards = 3},
        // The next board follows the dummy's at once; a 313 belongs to the deal it ended.
        Scenario{.name = "TheDummysDealAndTheNext",
                 .server = kSeed0 + QStringList{"--first-board", "6", "--pace", "600"},
                 .alice = {"-cJS1"},
                 .boards = 2},
        Scenario{.name = "AClaimAccepted",
                 .server = kSeed0 + QStringList{"--first-board", "2", "--pace", "1500", "--claims",
                                                "accept"},
                 .alice = {"-cJS1"},
                 .act = Act::kClaim,
                 .server_lines = {"is accepted"}},
        Scenario{.name = "AClaimRejected",
                 .server = kSeed0 + QStringList{"--first-board", "2", "--pace", "1500", "--claims",
                                                "reject"},
                 .alice = {"-cJS1"},
                 .act = Act::kClaim,
                 .server_lines = {"is rejected"}},
        Scenario{.name = "AnUndoAccepted",
                 .server = kSeed0 + QStringList{"--first-board", "2", "--pace", "1000"},
                 .alice = {"-cJS1"},
                 .act = Act::kUndo,
                 .server_lines = {"The undo of the card of South is accepted"}},
        Scenario{.name = "LeavingAndJoiningAgain",
                 .server = kSeed0 + QStringList{"--first-board", "3"},
                 .alice = {"-cJS1"},
                 .act = Act::kLeaveAndJoin,
                 .server_lines = {"Alice leaves South"}},
        // South declares board 1 at a table of robots, North its dummy.
        Scenario{
            .name = "AWatcherOfRobotsFromTheFirstDeal",
            .server = kSeed0 + QStringList{"--first-board", "1", "--robots", "4", "--pace", "200"},
            .alice = {"-cKS1"},
            .server_lines = {"Alice watches"}},
        Scenario{.name = "AWatcherJoiningADealUnderWay",
                 .server = kSeed0 + QStringList{"--first-board", "6"},
                 .alice = {"-cJS1"},
                 .bob = "-cKS1",
                 .bob_after = "Alice plays the declarer's cards",
                 .server_lines = {"Bob watches"}},
        Scenario{.name = "SpadesNil",
                 .server = {"--edition", "spades", "--seed", "2", "--first-board", "2"},
                 .alice = {"-cJS1", "-q"},
                 .server_lines = {"West bets nil"}},
        // North deals spades board 1: South, the dealer's partner, asks for no next board.
        Scenario{.name = "SpadesTheDealersPartnerAndTheNext",
                 .server = kSeed0 + QStringList{"--edition", "spades", "--first-board", "1",
                                                "--pace", "600"},
                 .alice = {"-cJS1", "-q"},
                 .boards = 2},
        // Board 1 passes to the left.
        Scenario{.name = "HeartsPassingAndAWholeHand",
                 .server = kSeed0 + QStringList{"--edition", "hearts", "--first-board", "1"},
                 .alice = {"-cJS1", "-x"},
                 .server_lines = {"the cards are passed"}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// The rooms: Alice at South of board 3 (seed 0), which she declares.
INSTANTIATE_TEST_SUITE_P(
    Rooms, Scenarios,
    ::testing::Values(
        // The robots come after the pace while the leave countdown runs; each board's winners
        // are kept, and the next board is offered and taken.
        Scenario{.name = "MoneyBoardsToTheirWinners",
                 .server = kSeed0 +
                           QStringList{"--first-board", "3", "--room", "money", "--pace", "300"},
                 .alice = {"-cJS1", "-f"},
                 .act = Act::kMoneyPages,
                 .boards = 2,
                 .server_lines = {"Alice waits for the robots",
                                  "Alice plays the next board for money", "the balance is"},
                 .alice_lines = {"Tabula - ShowLeave4Money", "Tabula - ShowMoneyWinners",
                                 "Tabula - ShowNextBoard4Money"}},
        // North, a robot, declares board 6 with Alice as dummy: she takes over the declarer's
        // cards and, having taken over, asks for the next board as the declarer would.
        Scenario{.name = "AMoneyDummyTakingOverARobotDeclarer",
                 .server = kSeed0 +
                           QStringList{"--first-board", "6", "--room", "money", "--pace", "300"},
                 .alice = {"-cJS1", "-f"},
                 .boards = 2,
                 .server_lines = {"Alice plays the declarer's cards",
                                  "Received FuncTableS_GameOver from Alice"}},
        // A money rubber (the lobby lists a rubber table with -z): each board is dealt with the
        // rubber's vulnerability and scored on the sheet; the next board is taken from the
        // panel; the table's last board ends the unfinished rubber, whose winners the page lists.
        Scenario{.name = "AMoneyRubberToItsWinners",
                 .server = kSeed0 + QStringList{"--first-board", "3", "--room", "money", "--rubber",
                                                "--pace", "300"},
                 .alice = {"-cJS1", "-f", "-z"},
                 .act = Act::kMoneyRubber,
                 .boards = 3,
                 .server_lines = {"Rubber 1, board 3", "win rubber 1"},
                 .alice_lines = {"On Receive - Function: FuncTableC_RubberBoardResult",
                                 "On Receive - Function: FuncTableC_RubberGameWinner"}},
        // A tournament player opens table 1-1 (round 1) from the desk and is seated at South.
        Scenario{
            .name = "TournamentBoardAdjustedByTheDirector",
            .server = kSeed0 + QStringList{"--first-board", "3", "--room", "tournament"},
            .alice = {"-cJS1-1", "-t"},
            .act = Act::kOpenFromTheDesk,
            .server_lines = {"The tournament seats Alice", "The director adjusts board 3"},
            .alice_lines = {"Function: FuncTableC_AcceptRoundTime", "ShowOneBoardResult, table 1",
                            "On Receive - Function: FuncChat_TourResults"}},
        // The director watches a table of robots.
        Scenario{
            .name = "TheClientAsDirector",
            .server = kSeed0 + QStringList{"--first-board", "1", "--room", "tournament", "--robots",
                                           "4", "--pace", "200", "--director", "Alice"},
            .alice = {"-cKS1-1", "-t", "-d"},
            .server_lines = {"Alice watches", "The director adjusts board 1"},
            .alice_lines = {"Function: FuncTableC_AcceptRoundTime", "ShowOneBoardResult, table 1",
                            "On Receive - Function: FuncChat_TourResults"}},
        // Joining, the director cancels the table's calls; then sets one from the TD menu and
        // skips board 1 from the options dialog: board 2 is the one scored.
        Scenario{
            .name = "TheDirectorsTools",
            .server = kSeed0 + QStringList{"--first-board", "1", "--room", "tournament", "--robots",
                                           "4", "--pace", "800", "--director", "Alice"},
            .alice = {"-cKS1-1", "-t", "-d"},
            .act = Act::kDirect,
            .server_lines = {"The director cancels the table's calls", "Alice calls the director",
                             "The director skips board 1", "Board 2 scored"},
            .alice_lines = {"OnReceive (Tournament) - Function: FuncTableC_CancellAllCalls",
                            "ShowOneBoardResult, table 1"}},
        // The teacher skips board 3 from the Options menu; board 4 is played out.
        Scenario{.name = "ATeacherSkipsAHand",
                 .server = kSeed0 + QStringList{"--first-board", "3", "--room", "teacher",
                                                "--robots", "2", "--pace", "1000"},
                 .alice = {"-cJS1", "-e"},
                 .bob = "-cJN1",
                 .bob_after = "Alice sits at South",
                 .act = Act::kTeacherSkips,
                 .server_lines = {"The teacher skips board 3", "Board 4 scored"}},
        // Alice teaches Bob, her partner at North; the robots sit East and West.
        Scenario{.name = "ATeacherFreezesTheTableAndExposesTheHands",
                 .server = kSeed0 + QStringList{"--first-board", "3", "--room", "teacher",
                                                "--robots", "2", "--pace", "1000"},
                 .alice = {"-cJS1", "-e"},
                 .bob = "-cJN1",
                 .bob_after = "Alice sits at South",
                 .act = Act::kTeach,
                 .server_lines = {"The teacher takes control", "The teacher gives control back",
                                  "The teacher exposes every hand"},
                 .bob_lines = {"On Receive - Function: FuncTableC_AcceptBlockFromTeacher",
                               "On Receive - Function: FuncTableC_AcceptExposeHand"}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamehost_process_test
