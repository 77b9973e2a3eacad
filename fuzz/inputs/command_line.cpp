// The client's options: whatever arguments the program is started with are read without harm,
// reading them again after a reset gives the same values, and the start-up values made from
// them are read without harm too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/seeds.h"
#include "gamehost/command_line_parser.h"
#include "gamehost/program_settings.h"
#include "gamehost/tests/command_line_values.h"
#include "platform/bytes/codepage.h"

namespace {

// The input: the arguments after the program's name, each ended by a NUL.
fuzzing::Seed Arguments(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += argument;
        text += '\0';
    }
    return fuzzing::SeedOf(text);
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    return {
        Arguments({"-nAlice", "-ssecret", "-a127.0.0.1", "-o40000", "-cJSBridge7", "-l"}),
        Arguments({"-nAlice", "-k", "-Cfoo"}),
        Arguments({"/#7", "/rBob", "/v9.02", "/t", "/w", "/e", "/f", "/h", "/m", "/bX", "/Z5"}),
        Arguments({"-x", "-q", "-z", "-V", "-k", "-p", "-d"}),
        Arguments({"-o", "-i 42x", "-C-2", "-nA", "Bob", "-nB", "a.b", "run.html5"}),
        Arguments({"-a10.0.0.1", "-cJS1", "-cO", "-ckw", "-v9.0201", "-Q", "-", ""}),
        Arguments({"-n" + std::string(70, 'u'), "-s" + std::string(60, 'p'), "-t", "-#Blue"}),
        // Values cut in characters: accented, and with malformed bytes.
        Arguments(
            {"-n" + std::string(60, 'u') + "\xc3\xa9", "-s" + std::string(49, 'p') + "\xc3\xa9x"}),
        Arguments({"-nuu2uu5uuuuuuuuuuuuuyuuuuuuuquuuuuuuupuuuppppppp\x81pppu\x80pgp\x06y-"}),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Log files would grow from input to input.
    static const int quiet = setenv("QUILLORY_LOG_LEVEL", "0", 1);
    (void)quiet;
    std::vector<std::string> arguments{"gamehost"};
    std::string argument;
    for (size_t at = 0; at < size; ++at) {
        if (data[at] == 0) {
            arguments.push_back(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[at]);
        }
    }
    if (!argument.empty()) {
        arguments.push_back(argument);
    }
    CommandLineParser parser{Logging()};
    parser.ParseCmdLine(arguments);
    const std::string values = gamehost_testing::Values(parser);
    parser.Reset();
    parser.ParseCmdLine(arguments);
    if (gamehost_testing::Values(parser) != values) {
        std::abort();
    }
    const gamehost::ProgramSettings settings = gamehost::ProgramSettings::FromParser(parser);
    const gamehost::FirstAction action = gamehost::FirstAction::Parse(parser.first_action());
    if (bytes::Utf8ToCp1252(settings.user_name).size() >
            gamehost::ProgramSettings::kMaxValueBytes ||
        bytes::Utf8ToCp1252(settings.password).size() > gamehost::ProgramSettings::kMaxValueBytes ||
        (action.kind != gamehost::FirstAction::Kind::Join &&
         action.kind != gamehost::FirstAction::Kind::Watch && !action.table_name.empty())) {
        std::abort();
    }
    gamehost::OfferedVersionIsNewer(settings.offered_version);
    gamehost::UsesDesk(settings.room_flags, settings.player_mode);
    gamehost::EditionTitle(settings);
    return 0;
}
