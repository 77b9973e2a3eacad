/*
 * Turns a browser's open command and an address into a single command string or an argument list.
 * FittingPrefix cuts the open command at its placeholder and checks the length limits once, for
 * both forms. BrowserArguments splits that prefix with SplitCommandLine and appends the address
 * whole.
 */
#include "sundrykit/browser_command.h"

#include "platform/bytes/utf8_text.h"

namespace sundrykit {

namespace {

// The open command up to its placeholder, when the address fits behind it.
std::optional<std::string_view> FittingPrefix(std::string_view open_command,
                                              std::string_view address) {
    if (bytes::CharacterCount(open_command) > kOpenCommandLimit) {
        return std::nullopt;
    }
    // The quoted placeholder is looked for first, so its quotes are cut along with it. When
    // neither form is found, cut stays npos and the prefix is the whole command.
    size_t cut = open_command.find("\"%1\"");
    if (cut == std::string_view::npos) {
        cut = open_command.find("%1");
    }
    const std::string_view prefix = open_command.substr(0, cut);
    // The prefix, the blank, the address and the NUL must fit together. A 100-character prefix
    // leaves room for a 418-character address (100 + 1 + 418 + 1 = 520), but not a 419-character
    // one.
    if (bytes::CharacterCount(prefix) + 1 + bytes::CharacterCount(address) + 1 >
        kBrowserCommandSize) {
        return std::nullopt;
    }
    return prefix;
}

}  // namespace

std::optional<std::string> ComposeBrowserCommand(std::string_view open_command,
                                                 std::string_view address) {
    const std::optional<std::string_view> prefix = FittingPrefix(open_command, address);
    if (!prefix) {
        return std::nullopt;
    }
    std::string command(*prefix);
    command += ' ';
    command += address;
    return command;
}

std::vector<std::string> SplitCommandLine(std::string_view command) {
    std::vector<std::string> arguments;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (const char c : command) {
        if (c == '"') {
            quoted = !quoted;
            // An opening quote starts an argument even before any character comes, so a pair of
            // empty quotes gives an empty argument.
            in_argument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in_argument) {
                arguments.push_back(std::move(current));
                current.clear();
                in_argument = false;
            }
        } else {
            current += c;
            in_argument = true;
        }
    }
    if (in_argument) {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

std::optional<std::vector<std::string>> BrowserArguments(std::string_view open_command,
                                                         std::string_view address) {
    // An address that looks like an option would be read as one.
    if (address.starts_with('-')) {
        return std::nullopt;
    }
    const std::optional<std::string_view> prefix = FittingPrefix(open_command, address);
    if (!prefix) {
        return std::nullopt;
    }
    std::vector<std::string> arguments = SplitCommandLine(*prefix);
    // An empty first argument, as from a command starting with empty quotes, names no program.
    if (arguments.empty() || arguments.front().empty()) {
        return std::nullopt;
    }
    // The address is appended without splitting, so blanks or quotes in it stay inside this one
    // argument.
    arguments.emplace_back(address);
    return arguments;
}

}  // namespace sundrykit
