/*
 * Checks the sandbox that the test main entered for the program testing_tests. Each variable must
 * point into the sandbox, and writes to the real home must fail while the sandbox home and a
 * scratch folder accept them. CheckSandboxEnvironment must report and reset changed variables.
 */
#include "testing/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/landlock.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "testing/failures_of.h"
#include "testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The last part must match this executable's file name, which the test main passes to
// EnterSandbox.
fs::path Sandbox() {
    return fs::path(std::getenv("QUILLORY_BUILD_DIR")) / "test-sandbox" / "testing_tests";
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "(unset)";
}

// Whether a file can be made and written at `path`; it is removed again.
bool CanWrite(const fs::path& path) {
    // The stream converts to false when opening or writing fails, so a refused write gives false.
    const bool written = static_cast<bool>(std::ofstream(path) << "probe");
    fs::remove(path);
    return written;
}

TEST(SandboxTest, TheUsersFoldersAreTheSandboxs) {
    const std::pair<const char*, const char*> folders[] = {
        {"QUILLORY_REGISTRY", "registry"}, {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},     {"XDG_DATA_HOME", "data"},
        {"XDG_STATE_HOME", "state"},       {"XDG_CACHE_HOME", "cache"}};
    for (const auto& [variable, folder] : folders) {
        EXPECT_EQ(Variable(variable), (Sandbox() / folder).string()) << variable;
    }
}

// The user's real home, from the user database, is out of reach; the sandbox and the temporary
// folder are not.
TEST(SandboxTest, AWriteOutsideTheBuildAndTheTemporaryFolderFails) {
    // This is the same version query the sandbox makes: below 1, no refusal was applied.
    if (syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) < 1) {
        GTEST_SKIP() << "this kernel cannot refuse writes (no Landlock)";
    }
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string probe = ".quillory-test-probe-" + std::to_string(getpid());
    // pw_dir comes from the user database, not from HOME, which the sandbox has redirected.
    EXPECT_FALSE(CanWrite(fs::path(user->pw_dir) / probe)) << user->pw_dir;
    // EnterSandbox does not create the sandbox home, so it is made here first.
    fs::create_directories(Variable("HOME"));
    EXPECT_TRUE(CanWrite(fs::path(Variable("HOME")) / probe));
    const testing_support::ScratchFolder scratch;
    EXPECT_TRUE(CanWrite(scratch.path() / probe));
}

TEST(SandboxTest, AVariableLeftChangedFailsTheTestAndIsSetBack) {
    const std::string home = Variable("HOME");
    const std::string cache = Variable("XDG_CACHE_HOME");
    setenv("HOME", "/home/someone", 1);
    unsetenv("XDG_CACHE_HOME");
    EXPECT_THAT(testing_support::FailuresOf(testing_support::CheckSandboxEnvironment),
                ElementsAre(HasSubstr("left HOME at /home/someone"),
                            HasSubstr("left XDG_CACHE_HOME at (unset)")));
    // The check set both variables back to the sandbox values read at the start.
    EXPECT_EQ(Variable("HOME"), home);
    EXPECT_EQ(Variable("XDG_CACHE_HOME"), cache);
}

}  // namespace
