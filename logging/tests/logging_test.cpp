/*
 * Checks Logging from the outside through a LogCapture that records each finished line. The tests
 * cover how a chain of << pieces or a printf-style Add becomes one record carrying the object's
 * names, how pending pieces belong to one object on one thread, and how names may change while
 * other threads write. Two death tests run in a child process with XDG_STATE_HOME and
 * QUILLORY_LOG_LEVEL set, then read client.log back to check levels, file modes, escaping and
 * timestamps. The OneLine tests drive the escaping of outside text directly.
 */
#include "logging/logging.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "logging/log_sink.h"
#include "testing/file_text.h"
#include "testing/log_capture.h"
#include "testing/scratch_folder.h"

namespace {

TEST(Logging, ChainWritesOneLineWithLevelNamesAndPrintText) {
    testing_support::LogCapture capture;
    Logging log;
    log.SetClassName("TableC");
    log.SetRoomName("Main");
    log.SetTableName("T7");
    // East is written as its integer value and true as a word, giving "Seated 7 1 true"; Print
    // ends the line, and its argument goes to print_text, not to text.
    log << DebugNotice << "OnReceive - Function: " << std::string("Seated") << " " << 7 << " "
        << East << " " << true << Print("ann");
    auto records = capture.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, DebugNotice);
    EXPECT_EQ(records[0].class_name, "TableC");
    EXPECT_EQ(records[0].room_name, "Main");
    EXPECT_EQ(records[0].table_name, "T7");
    EXPECT_EQ(records[0].text, "OnReceive - Function: Seated 7 1 true");
    EXPECT_EQ(records[0].print_text, "ann");
}

TEST(Logging, AddFormatsLikePrintf) {
    testing_support::LogCapture capture;
    Logging log;
    log.SetClassName("CScore");
    log.Add(DebugStep, "SetScore Direction=%d, Contract=%s, Vul=%d", 2, "4S", 1);
    // 600 bytes is more than the 512-byte first formatting buffer, so this line takes the second,
    // sized pass.
    const std::string chat(600, 'c');
    log.Add(DebugStep, "Chat - %s.", chat.c_str());
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"SetScore Direction=2, Contract=4S, Vul=1",
                                                         "Chat - " + chat + "."}));
}

TEST(Logging, AssignmentCopiesNamesNotPendingText) {
    testing_support::LogCapture capture;
    Logging owner;
    owner.SetRoomName("R");
    // owner keeps "half" pending; assignment copies only the names, so member builds its own line
    // and owner's piece survives.
    owner << DebugError << "half";
    Logging member;
    // member keeps its own serial, so it never sees owner's pending piece.
    member = owner;
    member.SetClassName("Hand");
    member << DebugError << "whole" << Print();
    // This flushes owner's pending "half", which is why it is the second record.
    owner << Print();
    auto records = capture.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "whole");
    EXPECT_EQ(records[0].class_name, "Hand");
    EXPECT_EQ(records[0].room_name, "R");
    EXPECT_EQ(records[1].text, "half");
}

TEST(Logging, ChainsFromTwoThreadsOnOneObjectNeverInterleave) {
    testing_support::LogCapture capture;
    // Pending pieces are kept per thread and per object, so both threads can build lines on this
    // one object at once.
    Logging shared(true);
    constexpr int kLines = 2000;
    auto writer = [&shared](const char* word) {
        for (int i = 0; i < kLines; ++i) {
            shared << DebugStep << word << "-" << i << "-" << word << Print();
        }
    };
    std::thread a(writer, "alpha");
    std::thread b(writer, "beta");
    a.join();
    b.join();
    auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 2u * kLines);
    for (const auto& text : texts) {
        // A line holding one thread's start and the other thread's end would fail both checks.
        bool alpha = text.rfind("alpha-", 0) == 0 && text.ends_with("-alpha");
        bool beta = text.rfind("beta-", 0) == 0 && text.ends_with("-beta");
        EXPECT_TRUE(alpha || beta) << text;
    }
}

TEST(Logging, ALevelStartsANewLineAndAbandonedPiecesStayBehind) {
    testing_support::LogCapture capture;
    Logging log;
    // This is never printed, because the level on the next chain replaces the pending line.
    log << DebugStep << "abandoned ";
    log << DebugNotice << "fresh" << Print();
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"fresh"});
}

TEST(Logging, AChainWithoutALevelIsADetailLineWhateverTheObjectWroteBefore) {
    testing_support::LogCapture capture;
    Logging log;
    log << DebugError << "failure" << Print();
    // No level has been given since the last Print, so this chain starts a fresh DebugDetail line
    // rather than continuing DebugError.
    log << "detail" << Print();
    // A bare Print with nothing pending still writes a DebugDetail line, with empty text and the
    // print text.
    log << Print("end");
    const auto records = capture.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].level, DebugError);
    EXPECT_EQ(records[1].level, DebugDetail);
    EXPECT_EQ(records[1].text, "detail");
    EXPECT_EQ(records[2].level, DebugDetail);
    EXPECT_EQ(records[2].text, "");
    EXPECT_EQ(records[2].print_text, "end");
}

TEST(Logging, AnObjectAtTheAddressOfOneDestroyedElsewhereStartsClean) {
    testing_support::LogCapture capture;
    alignas(Logging) unsigned char storage[sizeof(Logging)];
    // Placement new lets the second object occupy exactly the same address as the first.
    auto* first = new (storage) Logging;
    *first << DebugStep << "left by the first ";
    // Destroyed on another thread, so only that thread's pending lines are cleared; the main
    // thread still holds the first object's piece.
    std::thread([first] { first->~Logging(); }).join();
    // The new object takes a fresh serial, so it never picks up the piece left under the first
    // object's serial.
    auto* second = new (storage) Logging;
    *second << "second" << Print();
    second->~Logging();
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"second"});
}

TEST(Logging, NamesMayChangeWhileOtherThreadsWrite) {
    testing_support::LogCapture capture;
    Logging log;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            // Each pass writes one chained line and one Add line, 2000 of each, giving 4000
            // records.
            log << DebugStep << "Op - " << i << Print();
            log.Add(DebugStep, "Op - %d", i);
        }
        done = true;
    });
    const std::string long_name(64, 'r');
    for (int i = 0; !done; ++i) {
        // Room and table names are replaced while the writer copies them into records; every
        // record must carry a whole name.
        log.SetRoomName((long_name + std::to_string(i)).c_str());
        log.SetTableName((long_name + std::to_string(i)).c_str());
        Logging copy;
        // Assignment reads the names under their lock while the writer also reads them.
        copy = log;
    }
    writer.join();
    for (const LogRecord& record : capture.Records()) {
        // The room name is empty only in records written before the first SetRoomName.
        EXPECT_TRUE(record.room_name.empty() || record.room_name.starts_with(long_name));
    }
    EXPECT_EQ(capture.Records().size(), 4000u);
}

// In a process of its own, so that the log files are opened afresh in a new state folder.
TEST(LoggingDeathTest, FilesTakeLinesUpToTheirLevelAndOnlyTheUserReadsThem) {
    // The threadsafe style starts the child by running the test binary again, rather than by
    // forking this process with its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::ScratchFolder scratch;
    // The state folder is not made here, so the logging must create it, with its mode, on the
    // first filed line.
    const auto state = scratch.path() / "state";
    // The child sets the folder and level 3 before its first Logging, then writes lines at
    // DebugStep, DebugDetail and DebugError. It exits 0 only if client.log is mode 0600 and its
    // folder 0700, the step and error lines appear, no detail line does, and the forged names and
    // chat text appear with their breaks escaped rather than as new lines.
    EXPECT_EXIT(
        {
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            setenv("QUILLORY_LOG_LEVEL", "3", 1);
            Logging log;
            log.SetClassName("Probe");
            log << DebugStep << "Op - step line" << Print();
            log << DebugDetail << "Op - detail line" << 4 << Print();
            log.Add(DebugDetail, "Op - detail %s", "added");
            // A line below the level is not formatted: this one would read from address 1.
            const auto* unreadable = reinterpret_cast<const char*>(uintptr_t{1});
            log << DebugDetail << "Op - detail " << unreadable << Print();
            log.Add(DebugDetail, "Op - detail %s", unreadable);
            log.Add(DebugError, "Op - error %d", 1);
            // A name from outside that would forge a line of its own.
            log.SetTableName("T1\n2026-01-01 00:00:00.000 1 0 Probe: forged");
            log.Add(DebugError, "Op - chat from %s\n", "eve\r\nProbe: forged");
            const auto folder = state / "quillory" / "logs";
            const std::string text = testing_support::FileText(folder / "client.log");
            struct stat file_status {};
            struct stat folder_status {};
            const bool ok =
                stat((folder / "client.log").c_str(), &file_status) == 0 &&
                stat(folder.c_str(), &folder_status) == 0 && (file_status.st_mode & 0777) == 0600 &&
                (folder_status.st_mode & 0777) == 0700 &&
                text.find("Probe: Op - step line\n") != std::string::npos &&
                text.find("Probe: Op - error 1\n") != std::string::npos &&
                text.find("\nProbe: forged") == std::string::npos &&
                text.find("\n2026-01-01") == std::string::npos &&
                text.find("Probe: Op - chat from eve\\r\\nProbe: forged\n") != std::string::npos &&
                text.find("detail") == std::string::npos;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Logging, OutsideTextIsWrittenOnOneLine) {
    struct Case {
        std::string text;
        std::string line;
    };
    // Trailing line breaks are dropped. Inner breaks and tabs get their backslash letter, other
    // controls become \xNN, and backslashes pass unchanged. Text made only of breaks becomes
    // empty.
    const Case cases[] = {
        {"plain C:\\path", "plain C:\\path"},
        {"ends with its own break\n", "ends with its own break"},
        {"a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
        {std::string("bell\a esc\x1b del\x7f", 15), "bell\\x07 esc\\x1b del\\x7f"},
        {"\n\n", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(logging_detail::OneLine(c.text), c.line) << c.text;
    }
}

// Text is looked at eight bytes at a time: a control character is escaped wherever it falls, and
// the bytes of other scripts pass as they are.
TEST(Logging, LongOutsideTextIsWrittenOnOneLineWhereverItsControlsFall) {
    // Multi-byte UTF-8 and the bytes 0x80 and 0xff are not controls, so they must pass unescaped.
    const std::string plain =
        "Zo\xc3\xab at table \xe2\x99\xa0 seven~ board \xc3\xa9t\xc3\xa9 25 \x80\xff";
    EXPECT_EQ(logging_detail::OneLine(plain), plain);
    for (const auto& [control, escaped] :
         {std::pair{'\x01', "\\x01"}, std::pair{'\x1f', "\\x1f"}, std::pair{'\x7f', "\\x7f"}}) {
        // Putting the control at each index covers every position within an eight-byte word, as
        // well as the bytes left after the last whole word.
        for (size_t at = 0; at < plain.size(); ++at) {
            std::string text = plain;
            text[at] = control;
            EXPECT_EQ(logging_detail::OneLine(text),
                      plain.substr(0, at) + escaped + plain.substr(at + 1))
                << at;
        }
    }
    struct Case {
        std::string text;
        std::string line;
    };
    // Only trailing breaks are stripped, so the seventeen newlines before x are all escaped; they
    // span two whole words and one byte more. In the second case the tab and 0x7f fall together in
    // the second word, and the final \r\n\r\n is dropped.
    const Case cases[] = {
        {std::string(17, '\n') + "x", "\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\nx"},
        {"seven bytes\t\x7f then more\r\n\r\n", "seven bytes\\t\\x7f then more"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(logging_detail::OneLine(c.text), c.line) << c.text;
    }
}

// The local time now as a line gives it.
std::string LocalStamp() {
    // Builds the same fixed-width text as the log's timestamps, so that stamps compare as strings
    // in time order.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // This is the milliseconds within the current second: an epoch time of 5042 ms gives 42,
    // written as ".042".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

// The date and time are worked out once a second: a line written in the next second still carries
// the time it was written at.
TEST(LoggingDeathTest, EachLineCarriesTheTimeItIsWrittenAtAcrossASecondsEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::ScratchFolder scratch;
    const auto state = scratch.path() / "state";
    // The time just before and just after each line.
    using Times = std::vector<std::pair<std::string, std::string>>;
    // The child logs until three lines fall after a second's end, then checks each file line
    // against the stamps taken around its Add.
    EXPECT_EXIT(
        {
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            setenv("QUILLORY_LOG_LEVEL", "3", 1);
            Logging log;
            log.SetClassName("Clock");
            // Lines until three after a second's end.
            Times times;
            const std::string first = LocalStamp();
            for (int after_end = 0; after_end < 3;) {
                // The stamps taken just before and just after each Add bound the time that line
                // may carry.
                const std::string before = LocalStamp();
                log.Add(DebugStep, "Op - tick");
                times.emplace_back(before, LocalStamp());
                // The first 19 characters are the date and time to the second. Counting starts
                // once they differ from the first stamp and goes on for later lines, so three
                // lines are written after a second has ended.
                if (after_end > 0 || before.compare(0, 19, first, 0, 19) != 0) {
                    ++after_end;
                }
                // At 5 ms apart, the loop crosses a second's end within about 200 lines.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            std::istringstream lines(
                testing_support::FileText(state / "quillory" / "logs" / "client.log"));
            std::string line;
            size_t count = 0;
            bool ok = true;
            while (std::getline(lines, line)) {
                // Fixed-width stamps compare as strings in time order, so the stamp must lie
                // between the before and after stamps of its own line.
                const std::string stamp = line.substr(0, first.size());
                ok = ok && count < times.size() && times[count].first <= stamp &&
                     stamp <= times[count].second && line.ends_with("Clock: Op - tick");
                ++count;
            }
            std::exit(ok && count == times.size() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Logging, VersionIsThree) {
    // GetLoggingVersion returns the constant 3.
    EXPECT_EQ(GetLoggingVersion(), 3);
}

}  // namespace
