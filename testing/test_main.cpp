#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/desktop_stand_ins.h"
#include "testing/sandbox.h"

// Every test program runs in a sandbox of its own under the build tree, named for the program:
// its own registry store, home, state, data, config and cache folders, no write elsewhere, Qt
// without a display, and neither the user's browser nor the machine's sound, for it or for the
// programs it starts. Set here rather than through CTest so that a test program started by hand
// behaves the same.
int main(int argc, char** argv) {
    const std::filesystem::path build = QUILLORY_TEST_BUILD_DIR;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    const std::filesystem::path sandbox = testing_support::EnterSandbox(build, program);
    testing_support::RefuseBrowserAndSound(build / "test-refusals",
                                           sandbox / ("refused-" + std::to_string(getpid())));
    setenv("QUILLORY_BUILD_DIR", QUILLORY_TEST_BUILD_DIR, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
