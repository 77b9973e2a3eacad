/*
 * Turns a program's arguments into start-up values held in the parser's fields, which the getters
 * expose. Parser resets every value, then picks exactly one source: a launch file named by the
 * first argument, or the argument list itself. Both paths hand single tokens to ParseArgument,
 * which switches on the token's second character. String options replace any earlier value, while
 * room flags only accumulate through bitwise OR. Number16, IsOption and IsOpenableFile decide how
 * values and the first argument are read.
 */
#include "gamehost/command_line_parser.h"

#include <sys/stat.h>
#include <cstdlib>
#include <fstream>

namespace {

// A number as `atoi` reads it (blanks, a sign, digits), kept in 16 bits.
int16_t Number16(const std::string& value) {
    // strtol skips leading blanks, takes a sign and digits, and stops at the first other
    // character; no digits gives 0. The 16-bit cast wraps, so "70000" becomes 4464.
    return static_cast<int16_t>(static_cast<int>(std::strtol(value.c_str(), nullptr, 10)));
}

bool IsOpenableFile(const std::string& path) {
    // A directory or other non-regular path of launch-file shape is refused by stat, and opening
    // the file then tests that it can be read.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

// An option's prefix, and no path: a '/' begins an option only when no other '/' follows.
bool IsOption(const std::string& argument) {
    return !argument.empty() &&
           (argument[0] == '-' ||
            (argument[0] == '/' && argument.find('/', 1) == std::string::npos));
}

}  // namespace

namespace gamehost {

bool HasLaunchFileShape(const std::string& argument) {
    // "a.txt" has five characters with '.' at index 1, so it passes; ".txt" is only four
    // characters long and fails.
    return argument.size() > 4 && argument[argument.size() - 4] == '.';
}

}  // namespace gamehost

CommandLineParser::CommandLineParser(const Logging& log) : log_(log) {
    log_.SetClassName("CommandLineParser");
    Reset();
}

void CommandLineParser::Reset() {
    log_.Add(DebugNotice, "The Reset function entered");
    // These match the fields' initializers, so a reset parser holds the same values as a newly
    // constructed one.
    hearts_ = z_ = spades_ = vugraph_ = 0;
    user_name_.clear();
    password_.clear();
    server_address_.clear();
    first_action_.clear();
    room_flags_ = 0;
    player_mode_ = 1;
    partner_name_.clear();
    offered_version_.clear();
    room_name_.clear();
    o_ = 1280;
    i_ = 120;
    c_ = 3;
    no_single_instance_ = 0;
    log_.Add(DebugNotice, "The Reset function finished");
}

void CommandLineParser::Parser(const std::vector<std::string>& arguments) {
    log_.Add(DebugNotice, "The Parser function entered");
    // Resetting first keeps values from an earlier call from carrying over; a launch file and
    // options are never combined in one call.
    Reset();
    // An option such as "-a10.0.0.1" has a file name's shape too: it is read as an option unless
    // a file of that name exists. Any other argument of that shape is the launch file, even one
    // that cannot be read.
    const bool launch_file = arguments.size() > 1 && gamehost::HasLaunchFileShape(arguments[1]) &&
                             (!IsOption(arguments[1]) || IsOpenableFile(arguments[1]));
    if (launch_file) {
        ParseFile(arguments[1]);
    } else {
        ParseCmdLine(arguments);
    }
    log_.Add(DebugNotice, "The Parser function finished");
}

void CommandLineParser::ParseCmdLine(const std::vector<std::string>& arguments) {
    log_.Add(DebugNotice, "The ParseCmdLine function entered");
    for (size_t n = 1; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        // Any argument beginning with '/' is applied here, paths included, unlike IsOption's test.
        // Other arguments are skipped, and ParseArgument's result is ignored.
        if (!argument.empty() && (argument[0] == '-' || argument[0] == '/')) {
            ParseArgument(argument);
        }
    }
    log_.Add(DebugNotice, "The ParseCmdLine function finished");
}

void CommandLineParser::ParseFile(const std::string& path) {
    log_.Add(DebugNotice, "The ParseFile function entered");
    std::ifstream file(path, std::ios::binary);
    // A file longer than 199 bytes is cut there, possibly mid-token, and resizing to gcount trims
    // a shorter one. A file that cannot be opened applies nothing and leaves the defaults.
    std::string text(kMaxFileBytes, '\0');
    if (file.is_open()) {
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(file.gcount()));
    } else {
        text.clear();
    }
    if (!text.empty()) {
        size_t start = 0;
        for (;;) {
            // Tokens split at every single blank, so two blanks in a row give an empty token,
            // which ParseArgument answers with -1 and changes nothing.
            const size_t blank = text.find(' ', start);
            ParseArgument(
                text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
            if (blank == std::string::npos) {
                break;
            }
            start = blank + 1;
        }
    }
    log_.Add(DebugNotice, "The ParseFile function finished");
}

int CommandLineParser::ParseArgument(std::string token) {
    log_.Add(DebugNotice, "The ParseArgument function entered");
    // Only the second character picks the option, whatever the first is: "-nann" and "/nann" both
    // set the user name to "ann", and "-n" sets it to empty.
    const char letter = token.size() >= 2 ? token[1] : '\0';
    const std::string value = token.size() > 2 ? token.substr(2) : std::string();
    int result = 0;
    switch (letter) {
        case 'n':
            user_name_ = value;
            break;
        case 's':
            password_ = value;
            break;
        case 'a':
            server_address_ = value;
            break;
        case 'c':
            first_action_ = value;
            break;
        case '#':
            room_name_ = value;
            break;
        case 'r':
            partner_name_ = value;
            break;
        case 'v':
            offered_version_ = value;
            break;
        case 'b':
            break;
        case 't':
            room_flags_ |= 0x0001;
            break;
        case 'd':
            room_flags_ |= 0x0002;
            // A later 'p' or 'k' replaces this mode, but the 0x0002 flag stays because flags are
            // never cleared.
            player_mode_ = 99;
            break;
        case 'w':
            room_flags_ |= 0x0004;
            break;
        case 'e':
            room_flags_ |= 0x0010;
            break;
        case 'f':
            room_flags_ |= 0x0020;
            break;
        case 'h':
            room_flags_ |= 0x0040;
            break;
        case 'm':
            room_flags_ |= 0x8000;
            break;
        case 'p':
            player_mode_ = 1;
            break;
        case 'k':
            player_mode_ = 2;
            break;
        case 'o':
            // "-o800" stores 800, while "-o" alone stores 0.
            o_ = Number16(value);
            break;
        case 'i':
            i_ = Number16(value);
            break;
        case 'C':
            c_ = Number16(value);
            break;
        case 'l':
            no_single_instance_ = 1;
            break;
        case 'x':
            hearts_ = 1;
            break;
        case 'q':
            spades_ = 1;
            break;
        case 'z':
            z_ = 1;
            break;
        case 'V':
            vugraph_ = 1;
            break;
        case 'Z':
            break;
        default:
            log_.Add(DebugNotice, "Wrong parameter");
            result = -1;
    }
    log_.Add(DebugNotice, "The ParseArgument function finished");
    return result;
}
