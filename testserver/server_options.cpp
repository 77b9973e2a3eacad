#include "testserver/server_options.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace {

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

bool ReadEdition(const std::string& text, Edition& out) {
    static const std::array<std::pair<const char*, Edition>, 3> kEditions{{
        {"bridge", Edition::kBridge},
        {"spades", Edition::kSpades},
        {"hearts", Edition::kHearts},
    }};
    for (const auto& [name, edition] : kEditions) {
        if (text == name) {
            out = edition;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string ServerUsage() {
    return "usage: testserver [--port N] [--table NAME] [--edition bridge|spades|hearts]\n"
           "                  [--robots 0-3] [--first-board N] [--boards N] [--log-folder DIR]\n"
           "                  [--dummy-plays] [--drop-socket-at-card N] [--silent-at-card N]\n";
}

std::string ParseServerOptions(const std::vector<std::string>& arguments, ServerOptions& out) {
    ServerOptions options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        if (name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "--dummy-plays") {
            options.table.dummy_plays = true;
            continue;
        }
        if (index + 1 >= arguments.size()) {
            return name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
        }
        const std::string& value = arguments[++index];
        int number = 0;
        const auto Number = [&](int minimum, int maximum) {
            return ReadNumber(value, minimum, maximum, number);
        };
        if (name == "--port" && Number(0, std::numeric_limits<uint16_t>::max())) {
            options.port = static_cast<uint16_t>(number);
        } else if (name == "--table") {
            options.table.table_name = value;
        } else if (name == "--edition") {
            if (!ReadEdition(value, options.table.edition)) {
                return "edition " + value + " is not played here: bridge, spades or hearts";
            }
        } else if (name == "--robots" && Number(0, 3)) {
            options.table.robots = number;
        } else if (name == "--first-board" && Number(1, std::numeric_limits<int>::max() / 2)) {
            options.table.first_board = number;
        } else if (name == "--boards" && Number(0, std::numeric_limits<int>::max())) {
            options.table.board_count = number;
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
    if (std::string problem = TableServer::CheckTableName(options.table.table_name);
        !problem.empty()) {
        return problem;
    }
    out = options;
    return {};
}
