#include "fuzz/support/seeds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {

Seed SeedOf(const std::string& text) {
    return Seed(text.begin(), text.end());
}

}  // namespace fuzzing

// With QUILLORY_FUZZ_WRITE_SEEDS naming a folder, the target writes its seeds there, one file
// each, and ends instead of fuzzing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("QUILLORY_FUZZ_WRITE_SEEDS");
    if (folder == nullptr) {
        return 0;
    }
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const fuzzing::Seed& seed : fuzzing::Seeds()) {
        const auto path = std::filesystem::path(folder) / ("seed-" + std::to_string(index++));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(seed.data()),
                   static_cast<std::streamsize>(seed.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            std::exit(1);
        }
    }
    std::exit(0);
}
