#pragma once

#include <string>

namespace engine {

// A received chat text (line, sender or destination) as a chat list shows it: its control
// characters as blanks, so a line stays one row and cannot pass as a line of its own.
std::string OneRow(std::string text);

}  // namespace engine
