// The launch file: a first argument naming a file of a launch file's shape makes the client
// read the file's first 199 bytes as options. Whatever the file holds is read without harm, and
// bytes past the 199th change nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/support/seeds.h"
#include "gamehost/command_line_parser.h"
#include "gamehost/program_settings.h"
#include "gamehost/tests/command_line_values.h"

namespace {

// A folder of its own for the files, made once and removed when the fuzzer ends.
const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "launch-file-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::atexit([] { std::filesystem::remove_all(Scratch()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// The values the client takes from a launch file holding `bytes`.
std::string ValuesOfFile(const std::string& name, const uint8_t* bytes, size_t size) {
    const std::filesystem::path path = Scratch() / name;
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    CommandLineParser parser{Logging()};
    parser.Parser({"gamehost", path.string()});
    const gamehost::ProgramSettings settings = gamehost::ProgramSettings::FromParser(parser);
    gamehost::FirstAction::Parse(parser.first_action());
    gamehost::OfferedVersionIsNewer(settings.offered_version);
    return gamehost_testing::Values(parser);
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    return {
        SeedOf("xnAlice xrBob -o40000"),
        SeedOf("-nAlice\r\n  -sx"),
        SeedOf("-n" + std::string(188, 'A') + " -rBobbyTables" + std::string(46, 'z')),
        SeedOf(""),
        SeedOf("-nAlice -ssecret -a127.0.0.1 -o40000 -cJSBridge7 -l -t -d -#Blue -v9.03"),
        SeedOf(std::string("-nA\0b -C-2 -i 42x -q -x", 23)),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Log files would grow from input to input.
    static const int quiet = setenv("QUILLORY_LOG_LEVEL", "0", 1);
    (void)quiet;
    const std::string values = ValuesOfFile("launch.qlf", data, size);
    if (size > CommandLineParser::kMaxFileBytes &&
        ValuesOfFile("cut.qlf", data, CommandLineParser::kMaxFileBytes) != values) {
        std::abort();
    }
    return 0;
}
