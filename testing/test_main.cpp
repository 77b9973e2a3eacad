#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Every test program runs in a sandbox of its own under the build tree, named for the program:
// its own registry store, state, data and config folders, and Qt without a display. Set here
// rather than through CTest so that a test program started by hand behaves the same.
int main(int argc, char** argv) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    const std::string sandbox = std::string(QUILLORY_TEST_BUILD_DIR) + "/test-sandbox/" + program;
    setenv("QUILLORY_REGISTRY", (sandbox + "/registry").c_str(), 1);
    setenv("XDG_STATE_HOME", (sandbox + "/state").c_str(), 1);
    setenv("XDG_DATA_HOME", (sandbox + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (sandbox + "/config").c_str(), 1);
    setenv("QUILLORY_BUILD_DIR", QUILLORY_TEST_BUILD_DIR, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
