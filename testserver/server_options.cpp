/*
 * Turns the loopback server's command-line words into ServerOptions, then checks the combinations
 * that no single flag can see. ParseServerOptions starts from the defaults with a fresh random
 * seed and walks the words, taking one flag or a flag and its value each step. Numbers go through
 * ReadNumber's bounded whole-string parse, and word choices through ReadName's table lookup. The
 * first problem found comes back as text. Tournament naming and the channel-name limits are
 * checked last, through IsRoundTableName and TableServer::CheckTableName, so a default name is
 * checked just like a given one.
 */
#include "testserver/server_options.h"

#include <array>
#include <charconv>
#include <limits>
#include <random>
#include <utility>

namespace testserver {

namespace {

// Accepts only a whole decimal int within [minimum, maximum]. from_chars must consume every
// character, so "12x", " 12", "+12" and "" all fail, and with bounds 0..4 "5" fails too; `out`
// keeps its old value on any failure.
bool ReadNumber(const std::string& text, int minimum, int maximum, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum ||
        value > maximum) {
        return false;
    }
    out = value;
    return true;
}

// Exact, case-sensitive lookup where the first match wins: "Bridge" does not match "bridge", and
// `out` is untouched when no name matches.
template <typename Value, size_t Count>
bool ReadName(const std::string& text,
              const std::array<std::pair<const char*, Value>, Count>& names, Value& out) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

bool ReadEdition(const std::string& text, engine::Edition::Game& out) {
    static const std::array<std::pair<const char*, engine::Edition::Game>, 3> kEditions{{
        {"bridge", engine::Edition::Game::kBridge},
        {"spades", engine::Edition::Game::kSpades},
        {"hearts", engine::Edition::Game::kHearts},
    }};
    return ReadName(text, kEditions, out);
}

bool ReadClaims(const std::string& text, ClaimAnswer& out) {
    static const std::array<std::pair<const char*, ClaimAnswer>, 3> kAnswers{{
        {"play", ClaimAnswer::kByPlay},
        {"accept", ClaimAnswer::kAccept},
        {"reject", ClaimAnswer::kReject},
    }};
    return ReadName(text, kAnswers, out);
}

bool ReadRoom(const std::string& text, Room& out) {
    static const std::array<std::pair<const char*, Room>, 4> kRooms{{
        {"free", Room::kFree},
        {"money", Room::kMoney},
        {"tournament", Room::kTournament},
        {"teacher", Room::kTeacher},
    }};
    return ReadName(text, kRooms, out);
}

bool ReadUndo(const std::string& text, bool& out) {
    static const std::array<std::pair<const char*, bool>, 2> kAnswers{{
        {"accept", true},
        {"reject", false},
    }};
    return ReadName(text, kAnswers, out);
}

// The upper bound of --pace in milliseconds, the wait a robot takes before each call or card.
constexpr int kLongestPace = 10000;

// A round and a table number, both above 0, as a tournament names its tables ("1-1").
bool IsRoundTableName(const std::string& name) {
    // Splits at the first dash only, so "2-10" passes, while "1-", "0-1", "7" and "1-1-1" (its
    // right side "1-1" is not a whole number) fail; `number` is only a scratch target.
    const size_t dash = name.find('-');
    int number = 0;
    return dash != std::string::npos &&
           ReadNumber(name.substr(0, dash), 1, std::numeric_limits<int>::max(), number) &&
           ReadNumber(name.substr(dash + 1), 1, std::numeric_limits<int>::max(), number);
}

}  // namespace

std::string ServerUsage() {
    return "usage: testserver [--port N] [--table NAME] [--edition bridge|spades|hearts]\n"
           "                  [--robots 0-4] [--first-board N] [--boards N] [--seed N]\n"
           "                  [--pace MILLISECONDS] [--claims play|accept|reject]\n"
           "                  [--undo accept|reject] [--room free|money|tournament|teacher]\n"
           "                  [--director NAME] [--rubber]\n"
           "                  [--log-folder DIR] [--dummy-plays]\n"
           "                  [--drop-socket-at-card N] [--silent-at-card N]\n";
}

std::string ParseServerOptions(const std::vector<std::string>& arguments, ServerOptions& out) {
    ServerOptions options;
    // A random seed by default, so each run deals differently unless --seed overwrites it.
    options.table.seed = std::random_device()();
    // Tells a given --table apart from the config's default name, which the tournament check below
    // replaces.
    bool named = false;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        // The three flags without a value are tested before the value check, so they may come
        // last; --help does not stop the parse, and the words after it are still checked.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--dummy-plays") {
            options.table.dummy_plays = true;
            continue;
        }
        if (name == "--rubber") {
            options.table.rubber = true;
            continue;
        }
        if (index + 1 >= arguments.size()) {
            // A last word with nothing after it: "--boards" gives "--boards needs a value", and a
            // word without the leading dashes is reported as unknown.
            return name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
        }
        // The next word is always taken as the value, even when it starts with "--": "--table
        // --rubber" names the table "--rubber".
        const std::string& value = arguments[++index];
        int number = 0;
        const auto Number = [&](int minimum, int maximum) {
            return ReadNumber(value, minimum, maximum, number);
        };
        // When a numeric flag's value is out of range, its condition is false and no later branch
        // names that flag, so the chain ends in "bad argument": "--robots 5" gives "bad argument
        // --robots 5".
        if (name == "--port" && Number(0, std::numeric_limits<uint16_t>::max())) {
            options.port = static_cast<uint16_t>(number);
        } else if (name == "--table") {
            options.table.table_name = value;
            named = true;
        } else if (name == "--edition") {
            if (!ReadEdition(value, options.table.edition)) {
                return "edition " + value + " is not played here: bridge, spades or hearts";
            }
        } else if (name == "--robots" && Number(0, 4)) {
            options.table.robots = number;
        } else if (name == "--first-board" && Number(1, std::numeric_limits<int>::max() / 2)) {
            options.table.first_board = number;
        } else if (name == "--boards" && Number(0, std::numeric_limits<int>::max())) {
            options.table.board_count = number;
        } else if (name == "--seed" && Number(0, std::numeric_limits<int>::max())) {
            options.table.seed = static_cast<uint32_t>(number);
        } else if (name == "--pace" && Number(0, kLongestPace)) {
            options.table.pace = std::chrono::milliseconds(number);
        } else if (name == "--claims") {
            if (!ReadClaims(value, options.table.claims)) {
                return "claims are answered by play, accept or reject, not " + value;
            }
        } else if (name == "--undo") {
            if (!ReadUndo(value, options.table.undo_accepted)) {
                return "an undo is answered by accept or reject, not " + value;
            }
        } else if (name == "--room") {
            if (!ReadRoom(value, options.table.room)) {
                return "the table is in a free, money, tournament or teacher room, not in " + value;
            }
        } else if (name == "--director") {
            options.table.director = value;
        } else if (name == "--log-folder") {
            options.log_folder = value;
        } else if (name == "--drop-socket-at-card" && Number(1, 52)) {
            options.drop_socket_at_card = number;
        } else if (name == "--silent-at-card" && Number(1, 52)) {
            options.silent_at_card = number;
        } else {
            return "bad argument " + name + " " + value;
        }
    }
    // Checked after every flag, so the order of the flags does not matter: four robots with
    // neither a pace nor a board count is refused, while --robots 4 --boards 2 passes.
    if (options.table.robots == 4 && options.table.pace.count() == 0 &&
        options.table.board_count == 0) {
        return "a table of four robots plays on without end: give it --pace or --boards";
    }
    if (options.table.rubber && options.table.edition != engine::Edition::Game::kBridge) {
        return "a rubber is played at bridge only";
    }
    // Without --table a tournament table is named "1-1"; a given name must have the round-table
    // form.
    if (options.table.room == Room::kTournament) {
        if (!named) {
            options.table.table_name = "1-1";
        } else if (!IsRoundTableName(options.table.table_name)) {
            return "a tournament table is named by its round and its number, such as 1-1, not " +
                   options.table.table_name;
        }
    }
    // Runs on every name that gets this far, including the "1-1" put in for a tournament.
    if (std::string problem = TableServer::CheckTableName(options.table.table_name);
        !problem.empty()) {
        return problem;
    }
    // `out` is written only here, so on any error the caller's options stay as they were.
    out = options;
    return {};
}

}  // namespace testserver
