// Each test logs in a process of its own (a death test), so that the log files are opened afresh
// in a state folder of the test's own, which the test's process reads afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "testing/file_text.h"

namespace {

namespace fs = std::filesystem;

class LogBatchTest : public ::testing::Test {
  protected:
    LogBatchTest() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::filesystem::remove_all(state_);
    }

    // To be called in the test's own process.
    void LogHere() const {
        setenv("XDG_STATE_HOME", state_.c_str(), 1);
        setenv("QUILLORY_LOG_LEVEL", "3", 1);
    }
    std::string Client() const { return testing_support::FileText(logs_ / "client.log"); }
    std::string Transport() const { return testing_support::FileText(logs_ / "transport.log"); }

    // The same in the test's process and in the one it starts.
    fs::path state_ = fs::path(std::getenv("XDG_STATE_HOME")) /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path logs_ = state_ / "quillory" / "logs";
};

bool Holds(const std::string& text, const char* line) {
    return text.find(line) != std::string::npos;
}

// Whether the lines appear in this order.
bool InOrder(const std::string& text, const std::vector<const char*>& lines) {
    size_t at = 0;
    for (const char* line : lines) {
        at = text.find(line, at);
        if (at == std::string::npos) {
            return false;
        }
    }
    return true;
}

TEST_F(LogBatchTest, LinesWaitForTheBatchsEndAFailureLineOrANestedBatch) {
    EXPECT_EXIT(
        {
            LogHere();
            Logging log;
            log.SetClassName("Probe");
            Logging transport(true);
            transport.SetClassName("Wirelink");
            bool ok = true;
            {
                LogBatch batch;
                log << DebugStep << "Op - first" << Print();
                log.Add(DebugStep, "Op - second");
                transport.Add(DebugStep, "Op - sent");
                ok = ok && !Holds(Client(), "first") && !Holds(Transport(), "sent");
                {
                    LogBatch inner;
                    ok = ok && InOrder(Client(), {"Op - first", "Op - second"}) &&
                         Holds(Transport(), "Op - sent");
                    log.Add(DebugStep, "Op - inner");
                }
                ok = ok && Holds(Client(), "Op - inner");
                log.Add(DebugStep, "Op - third");
                log.Add(DebugError, "Op - failure");
                ok = ok && InOrder(Client(), {"Op - inner", "Op - third", "Op - failure"});
                log.Add(DebugStep, "Op - last");
                ok = ok && !Holds(Client(), "Op - last");
            }
            ok = ok && InOrder(Client(), {"Op - failure", "Op - last"});
            log.Add(DebugStep, "Op - unbatched");
            ok = ok && Holds(Client(), "Op - unbatched");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// What a batch holds when the process ends: written on exit; on a crash, everything up to its
// last failure line.
TEST_F(LogBatchTest, AnExitWritesWhatIsHeldAndACrashLosesNoFailureLine) {
    EXPECT_EXIT(
        {
            LogHere();
            Logging log;
            LogBatch batch;
            log.Add(DebugStep, "Op - before exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Holds(Client(), "Op - before exit")) << Client();

    EXPECT_EXIT(
        {
            LogHere();
            Logging log;
            LogBatch batch;
            log.Add(DebugStep, "Op - before the failure");
            log.Add(DebugError, "Op - failure");
            log.Add(DebugStep, "Op - after the failure");
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_TRUE(InOrder(Client(), {"Op - before the failure", "Op - failure"})) << Client();
    EXPECT_FALSE(Holds(Client(), "after the failure")) << Client();
}

constexpr int kWriters = 4;
constexpr int kBatches = 200;
constexpr int kLines = 12;

// What line `number` of a batch ends with, so that lines differ in length.
std::string Filler(int number) {
    std::string filler(static_cast<size_t>(number) * 20 + 1, 'x');
    filler[0] = ' ';
    return filler;
}

// Whether each line of `text`, the log of kWriters processes writing kBatches batches of kLines
// lines each, is whole, and each batch's lines follow each other in order.
bool WritersKeptTheirBatchesTogether(const std::string& text) {
    std::map<int, std::pair<int, int>> next;
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    int current_writer = -1;
    while (std::getline(lines, line)) {
        const size_t at = line.find("Writer: Op - ");
        int writer = -1;
        int batch = -1;
        int number = -1;
        int read = 0;
        if (at == std::string::npos ||
            std::sscanf(line.c_str() + at, "Writer: Op - %d %d %d%n", &writer, &batch, &number,
                        &read) != 3 ||
            line.compare(at + static_cast<size_t>(read), std::string::npos, Filler(number)) != 0) {
            return false;
        }
        auto& [expected_batch, expected_line] = next[writer];
        if (batch != expected_batch || number != expected_line ||
            (number != 0 && writer != current_writer)) {
            return false;
        }
        current_writer = writer;
        expected_line = (number + 1) % kLines;
        expected_batch = expected_line == 0 ? batch + 1 : batch;
        ++count;
    }
    return count == kWriters * kBatches * kLines;
}

void WriteBatches(int writer) {
    Logging log;
    log.SetClassName("Writer");
    for (int batch = 0; batch < kBatches; ++batch) {
        const LogBatch lines;
        for (int line = 0; line < kLines; ++line) {
            log.Add(DebugStep, "Op - %d %d %d%s", writer, batch, line, Filler(line).c_str());
        }
    }
}

// Processes logging into the same file at once: the lines of each batch stay together and in
// order, and every line is whole.
TEST_F(LogBatchTest, TheLinesOfABatchNeverMixWithAnotherProcesss) {
    EXPECT_EXIT(
        {
            LogHere();
            std::vector<pid_t> writers;
            for (int writer = 0; writer < kWriters; ++writer) {
                const pid_t pid = fork();
                if (pid == 0) {
                    WriteBatches(writer);
                    _exit(0);
                }
                writers.push_back(pid);
            }
            for (const pid_t pid : writers) {
                waitpid(pid, nullptr, 0);
            }
            std::exit(WritersKeptTheirBatchesTogether(Client()) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The process id of a line is worked out once, and again in a child after fork.
TEST_F(LogBatchTest, AForkedChildsLinesCarryItsOwnProcessId) {
    EXPECT_EXIT(
        {
            LogHere();
            Logging log;
            log.SetClassName("Parent");
            log.Add(DebugStep, "Op - before the fork");
            const pid_t child = fork();
            if (child == 0) {
                log.Add(DebugStep, "Op - in the child");
                _exit(0);
            }
            waitpid(child, nullptr, 0);
            const std::string line = " " + std::to_string(child) + " 3 Parent: Op - in the child\n";
            std::exit(Holds(Client(), line.c_str()) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
