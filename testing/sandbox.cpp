/*
 * Confines a test program. EnterSandbox points the home, XDG and registry variables at folders
 * under the build tree and remembers them, then asks Landlock to refuse writes outside a few
 * paths. The ruleset handles only rights that make, change or remove things, so reads stay
 * unrestricted. A listener appended to the test event listeners calls CheckSandboxEnvironment
 * after each test, which compares the variables with the remembered values and resets any that
 * differ. Without Landlock the variables are still set and checked.
 */
#include "testing/sandbox.h"

#include <gtest/gtest.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Truncating a file by its path, handled from the kernel's third version of the rules on.
constexpr uint64_t kTruncate = uint64_t{1} << 14;
// A rule on a path that is not a directory may carry only file rights; the kernel refuses
// directory rights there.
constexpr uint64_t kFileRights = LANDLOCK_ACCESS_FS_WRITE_FILE | kTruncate;

std::vector<std::pair<std::string, std::string>>& SandboxVariables() {
    static std::vector<std::pair<std::string, std::string>> variables;
    return variables;
}

// The rights that make, change or remove something under a path, as far as the kernel knows
// them.
uint64_t WriteRights(long version) {
    uint64_t rights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                      LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                      LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                      LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                      LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
    // Each version adds rights: version 2 handles REFER and version 3 handles truncation. Handling
    // a right the kernel does not know makes ruleset creation fail.
    if (version >= 2) {
        rights |= LANDLOCK_ACCESS_FS_REFER;
    }
    if (version >= 3) {
        rights |= kTruncate;
    }
    return rights;
}

// Refuses this thread, the threads it starts and their programs every write outside `writable`,
// when the kernel has the rules for it.
void RefuseWritesOutside(const std::vector<fs::path>& writable) {
    // With a null attribute and the VERSION flag, the call returns the ABI version, or a negative
    // value when Landlock is missing or disabled; in that case nothing is restricted.
    const long version =
        syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < 1) {
        return;
    }
    landlock_ruleset_attr ruleset{};
    ruleset.handled_access_fs = WriteRights(version);
    const int rules =
        static_cast<int>(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rules < 0) {
        return;
    }
    for (const fs::path& path : writable) {
        const int folder = open(path.c_str(), O_PATH | O_CLOEXEC);
        if (folder < 0) {
            continue;
        }
        landlock_path_beneath_attr beneath{};
        beneath.allowed_access = ruleset.handled_access_fs;
        if (!fs::is_directory(path)) {
            beneath.allowed_access &= kFileRights;
        }
        beneath.parent_fd = folder;
        syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0);
        close(folder);
    }
    // restrict_self needs no_new_privs; once applied, the restriction holds for threads created
    // later and for programs they exec, and it cannot be lifted.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0) {
        syscall(SYS_landlock_restrict_self, rules, 0);
    }
    close(rules);
}

class EnvironmentCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { CheckSandboxEnvironment(); }
};

}  // namespace

fs::path EnterSandbox(const fs::path& build, const std::string& program) {
    const fs::path sandbox = build / "test-sandbox" / program;
    const fs::path home = sandbox / "home";
    // Stored before setenv, so that CheckSandboxEnvironment compares against exactly these
    // strings.
    SandboxVariables() = {
        {"QUILLORY_REGISTRY", sandbox / "registry"}, {"HOME", home},
        {"XDG_CONFIG_HOME", sandbox / "config"},     {"XDG_DATA_HOME", sandbox / "data"},
        {"XDG_STATE_HOME", sandbox / "state"},       {"XDG_CACHE_HOME", sandbox / "cache"}};
    for (const auto& [name, value] : SandboxVariables()) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    RefuseWritesOutside({build, fs::temp_directory_path(), "/dev/null", "/dev/full"});
    testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentCheck);
    return sandbox;
}

void CheckSandboxEnvironment() {
    for (const auto& [name, value] : SandboxVariables()) {
        const char* now = std::getenv(name.c_str());
        // A null value means the variable was unset; otherwise the pointer is compared as a string
        // with the stored value.
        if (now == nullptr || now != value) {
            ADD_FAILURE() << "The test left " << name << " at " << (now ? now : "(unset)")
                          << " instead of " << value
                          << ": a test sets back what it changes (ScopedEnvironment).";
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
}

}  // namespace testing_support
