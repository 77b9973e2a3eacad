/*
 * Tests StartProcess, which starts a program from an argument vector and answers its pid, or
 * nothing when the vector is empty or the program cannot start. StartDetachedProcess is checked
 * only for that failure. An ArgumentRecorder program in a scratch folder records the arguments it
 * receives, which the test compares after waiting for it.
 */
#include "sundrykit/process_start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "argument_recorder.h"
#include "testing/scratch_folder.h"

namespace sundrykit {
namespace {

TEST(StartProcess, PassesEveryArgumentAsItIsWithoutAShell) {
    testing_support::ScratchFolder folder;
    const ArgumentRecorder recorder(folder.path(), "record args");
    // Blanks, quotes and shell substitutions that would create files if a shell read them.
    const std::string address = "a b;touch pwned;$(touch pwned2)`touch pwned3`\"'|&";

    const std::optional<pid_t> pid =
        StartProcess({recorder.program().string(), "--new-window", address});
    ASSERT_TRUE(pid);
    int status = 0;
    // Waiting reaps the child and makes sure its record is finished before it is read.
    ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(recorder.Recorded(), "--new-window\n" + address + "\n");
    for (const char* name : {"pwned", "pwned2", "pwned3"}) {
        // None of the files the substitutions name may exist, showing no shell ran them.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / name)) << name;
    }
}

TEST(StartProcess, NothingWhenTheProgramCannotBeStarted) {
    EXPECT_FALSE(StartProcess({"/nonexistent/quillory/browser", "x"}));
    EXPECT_FALSE(StartProcess({}));
    EXPECT_FALSE(StartDetachedProcess({"/nonexistent/quillory/browser"}));
}

}  // namespace
}  // namespace sundrykit
