#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sundrykit {

// The browser's open command is at most 259 characters; the command with the address is
// composed in a buffer of 520 characters (with its terminating NUL). Characters, not UTF-8
// bytes: the buffers hold one byte a character.
constexpr size_t kOpenCommandLimit = 259;
constexpr size_t kBrowserCommandSize = 520;

// The open command cut at its placeholder ("%1" with its quotes, else %1; whatever follows is
// dropped; the whole command when it has none), one blank and the address. Nothing when the
// open command is too long or the address does not fit behind it.
std::optional<std::string> ComposeBrowserCommand(std::string_view open_command,
                                                 std::string_view address);

// The program and options of a command line: split at blanks and tabs outside double quotes;
// the quotes themselves are dropped, backslashes are kept as they are.
std::vector<std::string> SplitCommandLine(std::string_view command);

// What to start for the composed command, without a shell: the program and options of the cut
// open command, then the address as one argument whatever it contains. Nothing when the command
// would not be composed or names no program, or when the address begins with "-".
std::optional<std::vector<std::string>> BrowserArguments(std::string_view open_command,
                                                         std::string_view address);

}  // namespace sundrykit
