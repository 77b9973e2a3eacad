#pragma once

#include <cstddef>
#include <string_view>

namespace bytes {

// The number of characters of a UTF-8 text.
size_t CharacterCount(std::string_view text);

// The first `count` characters of a UTF-8 text, never cut inside a character.
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace bytes
