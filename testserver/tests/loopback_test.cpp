#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "testing/log_capture.h"
#include "testserver/loopback_server.h"
#include "testserver/tests/scripted_client.h"
#include "wirelink/tests/manual_timers.h"
#include "wirelink/timer_source.h"

namespace testserver_test {
namespace {

constexpr int32_t kSouthDeals = 3;

testserver::ServerOptions Options() {
    testserver::ServerOptions options;
    options.table.table_name = "E2E";
    options.table.first_board = kSouthDeals;
    return options;
}

// A scripted client against the server in this process.
class Loopback : public ::testing::Test {
  protected:
    void Start(const testserver::ServerOptions& options) {
        server_ = std::make_unique<testserver::LoopbackServer>(options, log_);
        ASSERT_TRUE(server_->Start());
        client_.Sit(server_->port(), options.table.table_name, South, options.table.edition);
    }
    void TearDown() override {
        if (server_) {
            server_->Stop();
        }
        wirelink::SetConnectionTimerSource(nullptr);
    }

    Logging log_;
    ScriptedClient client_{"Ann"};
    std::unique_ptr<testserver::LoopbackServer> server_;
};

TEST_F(Loopback, AScriptedClientPlaysAWholeBoardAgainstTheRobots) {
    Start(Options());
    ASSERT_TRUE(client_.RunUntil([&] { return client_.BoardPlayed(); }));
    GameC& game = *client_.game();
    Contract contract;
    ASSERT_TRUE(game.GetBidCollection().GetContract(contract));
    EXPECT_EQ(game.GetBidCollection().GetCallCount(), 4);
    EXPECT_EQ(contract.level, 3);
    EXPECT_EQ(game.GetDummy(), North);
    EXPECT_EQ(game.GetPlaying().GetTrickNumber(), 13);
    EXPECT_EQ(game.GetPlaying().GetTricksNS() + game.GetPlaying().GetTricksEW(), 13);
    ASSERT_TRUE(client_.RunUntil([&] { return client_.Showed("ShowBoardResults("); }));
    EXPECT_EQ(server_->boards_scored(), 1);
    EXPECT_EQ(server_->boards_started(), 1);

    client_.table().GameOver();
    ASSERT_TRUE(client_.RunUntil([&] {
        return client_.game() != nullptr && client_.game()->IsInitialised() &&
               client_.game()->GetCurrentBoard()->GetBoardNumber() == kSouthDeals + 1;
    }));
    // West deals board 4: East opens one club and declares it; the client defends to the score,
    // and the next board waits for the client's request.
    ASSERT_TRUE(client_.RunUntil([&] { return server_->boards_scored() == 2; }));
    client_.RunUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(server_->boards_started(), 2);
    EXPECT_EQ(client_.game()->GetBidCollection().GetCallCount(), 6);
    EXPECT_EQ(client_.game()->GetDummy(), West);
    EXPECT_EQ(server_->violations(), 0);
}

// The server refused nothing the client sent.
void ExpectNothingRefused(const testing_support::LogCapture& log) {
    for (const LogRecord& record : log.Records()) {
        EXPECT_NE(record.text.rfind("Refused", 0), 0u) << record.text;
    }
}

TEST_F(Loopback, AScriptedClientPassesAndPlaysAHeartsBoard) {
    testing_support::LogCapture log;
    testserver::ServerOptions options = Options();
    options.table.edition = engine::Edition::Game::kHearts;
    // Board 1 passes to the left.
    options.table.first_board = 1;
    Start(options);
    ASSERT_TRUE(client_.RunUntil([&] { return client_.BoardPlayed(); }));
    EXPECT_TRUE(client_.Showed("StartHeartsPassing("));
    EXPECT_TRUE(client_.Showed("AddHeartsPassingCards(record)"));
    EXPECT_EQ(client_.Shown("StartGame("), 1);
    ASSERT_TRUE(client_.RunUntil([&] { return client_.Showed("ShowBoardHeartsResults("); }));
    int32_t points = 0;
    for (int32_t seat = North; seat <= West; ++seat) {
        points += client_.table().GetHeartsTotal(seat);
    }
    EXPECT_TRUE(points == 26 || points == 78) << points;

    // South asks for the next board; North, the client's dummy, is a robot.
    client_.table().GameOver();
    ASSERT_TRUE(client_.RunUntil([&] {
        return client_.game() != nullptr && client_.game()->IsInitialised() &&
               client_.game()->GetCurrentBoard()->GetBoardNumber() == 2;
    }));
    EXPECT_EQ(server_->boards_started(), 2);
    EXPECT_EQ(client_.game()->GetHeartsPassDirection(), 1);
    ExpectNothingRefused(log);
}

TEST_F(Loopback, AScriptedClientBetsAndPlaysASpadesBoard) {
    testing_support::LogCapture log;
    testserver::ServerOptions options = Options();
    options.table.edition = engine::Edition::Game::kSpades;
    Start(options);
    ASSERT_TRUE(client_.RunUntil([&] { return client_.BoardPlayed(); }));
    // The client bets 3, the robots by their cards (none of them nil here).
    const std::array<int, 4> bets = client_.gui.bets;
    EXPECT_EQ(bets[South], 3);
    ASSERT_TRUE(client_.RunUntil([&] { return client_.Showed("ShowBoardSpadesResults("); }));
    // A side that makes its bet scores ten a trick bet and a point a bag; short, minus ten.
    const Playing& play = client_.game()->GetPlaying();
    const auto side = [](int32_t bet, int32_t tricks) {
        return tricks >= bet ? 10 * bet + tricks - bet : -10 * bet;
    };
    EXPECT_EQ(client_.table().GetSpadesTotalNS(),
              side(bets[North] + bets[South], play.GetTricksNS()));
    EXPECT_EQ(client_.table().GetSpadesTotalEW(),
              side(bets[East] + bets[West], play.GetTricksEW()));
    EXPECT_EQ(server_->boards_scored(), 1);
    ExpectNothingRefused(log);
}

// Names outside ASCII travel in Windows-1252 and are UTF-8 at both ends: a table and a user
// named so play a whole board, and the server takes every name it is sent.
TEST_F(Loopback, AccentedTableAndUserNamesPlayAWholeBoard) {
    testing_support::LogCapture log;
    testserver::ServerOptions options = Options();
    options.table.table_name = "\xc3\x89t\xc3\xa9\xc3\x89t\xc3\xa9\xc3\x89";
    ScriptedClient client("\xc3\x85nn");
    server_ = std::make_unique<testserver::LoopbackServer>(options, log_);
    ASSERT_TRUE(server_->Start());
    client.Sit(server_->port(), options.table.table_name, South);
    ASSERT_TRUE(client.RunUntil([&] { return client.BoardPlayed(); }));
    ASSERT_TRUE(client.RunUntil([&] { return client.Showed("ShowBoardResults("); }));
    EXPECT_EQ(server_->boards_scored(), 1);
    EXPECT_EQ(server_->violations(), 0);
    ExpectNothingRefused(log);
}

TEST_F(Loopback, DroppingOneSocketMidBoardLeavesTheBoardGoing) {
    testserver::ServerOptions options = Options();
    options.drop_socket_at_card = 6;
    testing_support::LogCapture log;
    auto timers = std::make_shared<wirelink_testing::ManualTimers>();
    wirelink::SetConnectionTimerSource(timers);
    server_ = std::make_unique<testserver::LoopbackServer>(options, log_);
    ASSERT_TRUE(server_->Start());
    // Two keep-alive ticks give the connection its second and third socket.
    client_.Connect(server_->port());
    const auto sockets = [&] {
        const std::vector<std::string> texts = log.Texts();
        return std::count(texts.begin(), texts.end(), "CONNECT: Ann.");
    };
    for (int socket = 2; socket <= 3; ++socket) {
        timers->Fire(wirelink::kKeepAliveTimerId);
        ASSERT_TRUE(client_.RunUntil([&] { return sockets() == socket; }));
    }
    client_.Sit(server_->port(), options.table.table_name, South);
    ASSERT_TRUE(client_.RunUntil([&] { return client_.Showed("ShowBoardResults("); }));
    EXPECT_TRUE(client_.BoardPlayed());
    EXPECT_EQ(server_->boards_scored(), 1);
    int drops = 0;
    for (const std::string& text : log.Texts()) {
        drops += text.rfind("DropOneSocket - socket", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(client_.Showed("SessionLost"));
}

TEST_F(Loopback, ASilentServerSendsNothingMore) {
    testserver::ServerOptions options = Options();
    options.silent_at_card = 2;
    Start(options);
    ASSERT_TRUE(client_.RunUntil([&] {
        return client_.game() != nullptr && client_.game()->IsInitialised() &&
               client_.game()->GetBidCollection().IsComplete();
    }));
    // West's lead is the first card; the dummy's, the second, is the client's own.
    client_.RunUntil([] { return false; }, std::chrono::milliseconds(300));
    const size_t delivered = client_.delivered();
    client_.RunUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(client_.delivered(), delivered);
    EXPECT_FALSE(client_.BoardPlayed());
    EXPECT_EQ(server_->boards_scored(), 0);
}

// The program itself: the port on its first line, and exit code 0 once the board count is
// scored.
class Program : public ::testing::Test {
  protected:
    // Starts the server program; false when it did not print a port.
    bool Launch(const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe(out) != 0) {
            return false;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(TESTSERVER_PATH)};
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            execv(TESTSERVER_PATH, argv.data());
            _exit(127);
        }
        close(out[1]);
        output_ = fdopen(out[0], "r");
        char line[32] = {};
        return output_ != nullptr && std::fgets(line, sizeof line, output_) != nullptr &&
               (port_ = static_cast<uint16_t>(std::atoi(line))) != 0;
    }
    // The exit code, or -1 when it did not end within the wait.
    int Wait(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ != nullptr) {
            std::fclose(output_);
        }
    }

    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    uint16_t port_ = 0;
};

// Once the board count is scored and the client has asked for the next board.
TEST_F(Program, EndsWithExitCodeZeroOnceTheBoardCountIsScored) {
    ASSERT_TRUE(Launch(
        {"--port", "0", "--table", "Prog", "--first-board", "3", "--boards", "1", "--seed", "0"}));
    ScriptedClient client("Ann");
    client.Sit(port_, "Prog", South);
    ASSERT_TRUE(client.RunUntil([&] { return client.Showed("ShowBoardResults("); }));
    EXPECT_EQ(Wait(std::chrono::milliseconds(300)), -1);
    client.table().GameOver();
    client.RunUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(Wait(kWait), 0);
}

TEST_F(Program, PlaysTheEditionItIsGiven) {
    ASSERT_TRUE(
        Launch({"--table", "Prog", "--edition", "hearts", "--first-board", "4", "--boards", "1"}));
    ScriptedClient client("Ann");
    client.Sit(port_, "Prog", South, engine::Edition::Game::kHearts);
    ASSERT_TRUE(client.RunUntil([&] { return client.Showed("ShowBoardHeartsResults("); }));
    client.table().GameOver();
    client.RunUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(Wait(kWait), 0);
}

TEST_F(Program, RefusesATableNameTooLongForItsChannel) {
    EXPECT_FALSE(Launch({"--table", "Eight888"}));
    EXPECT_EQ(Wait(kWait), 2);
}

}  // namespace
}  // namespace testserver_test
