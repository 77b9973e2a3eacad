/*
 * Tests of Logging: a streamed chain of level, text and values becomes one record when Print
 * closes it, Add formats like printf, assignment copies the class, room and table names but not
 * text still pending, and one object shared by two threads never mixes their chains. Each test
 * reads what was logged through a LogCapture made before the Logging object.
 */
#include "outside/logging/logging.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "testing/log_capture.h"

namespace {

TEST(Logging, ChainWritesOneLineWithLevelNamesAndPrintText) {
    testing_support::LogCapture capture;
    Logging log;
    log.SetClassName("TableC");
    log.SetRoomName("Main");
    log.SetTableName("T7");
    // The expected text below shows East streamed as 1 and true streamed as "true"; Print("ann")
    // closes the chain and its argument goes to print_text, not to text.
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
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"SetScore Direction=2, Contract=4S, Vul=1"});
}

TEST(Logging, AssignmentCopiesNamesNotPendingText) {
    testing_support::LogCapture capture;
    Logging owner;
    owner.SetRoomName("R");
    owner << DebugError << "half";
    Logging member;
    // member gets the room name "R" but not owner's pending "half", so member's chain below holds
    // only "whole".
    member = owner;
    member.SetClassName("Hand");
    member << DebugError << "whole" << Print();
    // Closing owner's chain after member's still yields "half", so the pending text stayed with
    // owner and becomes the second record.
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
    Logging shared(true);
    constexpr int kLines = 2000;
    auto writer = [&shared](const char* word) {
        for (int i = 0; i < kLines; ++i) {
            // Each line starts and ends with the same word, so a record that mixes pieces of the
            // two threads fails the prefix and suffix check below.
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
        // rfind with position 0 only matches at the start, so it tests for a prefix.
        bool alpha = text.rfind("alpha-", 0) == 0 && text.ends_with("-alpha");
        bool beta = text.rfind("beta-", 0) == 0 && text.ends_with("-beta");
        EXPECT_TRUE(alpha || beta) << text;
    }
}

TEST(Logging, VersionIsThree) {
    EXPECT_EQ(GetLoggingVersion(), 3);
}

}  // namespace
