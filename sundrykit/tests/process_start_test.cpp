#include "sundrykit/process_start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/scratch_folder.h"

namespace sundrykit {
namespace {

// A program that writes its arguments, one a line, into args.txt next to itself.
std::filesystem::path WriteArgumentRecorder(const std::filesystem::path& folder) {
    const std::filesystem::path program = folder / "record args";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(StartProcess, PassesEveryArgumentAsItIsWithoutAShell) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path program = WriteArgumentRecorder(folder.path());
    const std::string address = "a b;touch pwned;$(touch pwned2)`touch pwned3`\"'|&";

    const std::optional<pid_t> pid = StartProcess({program.string(), "--new-window", address});
    ASSERT_TRUE(pid);
    int status = 0;
    ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(ReadFile(folder.path() / "args.txt"), "--new-window\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned2"));
}

TEST(StartProcess, NothingWhenTheProgramCannotBeStarted) {
    EXPECT_FALSE(StartProcess({"/nonexistent/quillory/browser", "x"}));
    EXPECT_FALSE(StartProcess({}));
    EXPECT_FALSE(StartDetachedProcess({"/nonexistent/quillory/browser"}));
}

}  // namespace
}  // namespace sundrykit
