#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/support/seeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A target built without libFuzzer, as the tests build it: runs each of its seeds through it
// once, in a sandbox under the build tree named for the program, as the test programs run. A
// target that fails on a seed aborts; one without seeds fails.
int main() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
    const std::string sandbox = std::string(QUILLORY_TEST_BUILD_DIR) + "/test-sandbox/" + program;
    setenv("QUILLORY_REGISTRY", (sandbox + "/registry").c_str(), 1);
    setenv("XDG_STATE_HOME", (sandbox + "/state").c_str(), 1);
    setenv("XDG_DATA_HOME", (sandbox + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (sandbox + "/config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const std::vector<fuzzing::Seed> seeds = fuzzing::Seeds();
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seeds\n", program.c_str());
        return 1;
    }
    for (const fuzzing::Seed& seed : seeds) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
    }
    std::printf("%s: %zu seeds replayed\n", program.c_str(), seeds.size());
    return 0;
}
