// What only a test's end finds fails that test: a browser or a sound that a program of the test
// reached, and a variable of the sandbox left changed. The problems are left by disabled tests,
// run in a program of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "sundrykit/process_start.h"
#include "sundrykit/sound_player.h"
#include "testing/desktop_stand_ins.h"
#include "testing/file_text.h"
#include "testing/scratch_folder.h"

namespace {

using testing::HasSubstr;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// xdg-open and the sound library as a program started by the test finds them by name.
TEST(LeftAtTheEnd, DISABLED_ABrowserAndASoundOfAProgram) {
    const std::optional<pid_t> pid = sundrykit::StartProcess({"xdg-open", "http://site.example/"});
    ASSERT_NE(pid, std::nullopt);
    waitpid(*pid, nullptr, 0);
    int argc = 1;
    char name[] = "testing_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const testing_support::ScopedSoundStandIn machine(nullptr);
    const std::unique_ptr<sundrykit::SoundPlayer> player = sundrykit::MakeSoundPlayer();
    player->Play("/usr/share/sounds/ding.wav");
    QCoreApplication::processEvents();
}

TEST(LeftAtTheEnd, DISABLED_HomeChanged) {
    setenv("HOME", "/home/someone", 1);
}

TEST(TestEndTest, WhatATestLeavesFailsIt) {
    const testing_support::ScratchFolder folder;
    const std::filesystem::path output = folder.path() / "output";
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() +
        " --gtest_also_run_disabled_tests --gtest_filter='LeftAtTheEnd.*' >" + output.string() +
        " 2>&1";
    const int status = std::system(command.c_str());
    const std::string shown = testing_support::FileText(output);
    EXPECT_NE(status, 0) << shown;
    EXPECT_THAT(shown, HasSubstr("The test left HOME at /home/someone"));
    EXPECT_THAT(shown, HasSubstr("[  FAILED  ] LeftAtTheEnd.DISABLED_HomeChanged"));
    // Each line once: the record is emptied at the end of the test that found it.
    EXPECT_EQ(Count(shown,
                    "A program of the test started the user's browser: xdg-open "
                    "http://site.example/"),
              1);
    EXPECT_THAT(shown, HasSubstr("A program of the test played /usr/share/sounds/ding.wav on the "
                                 "machine's sound output"));
    EXPECT_THAT(shown, HasSubstr("[  FAILED  ] LeftAtTheEnd.DISABLED_ABrowserAndASoundOfAProgram"));
}

}  // namespace
