#pragma once

#include <cstddef>
#include <string_view>

namespace bytes {

// Each character of a UTF-8 text is one byte of Windows-1252 (one it cannot hold, and each
// malformed byte, becomes '?'), so these count and cut a text as the wire's fields hold it.

// The character at `pos`, which moves past it; a malformed byte is one character, U+FFFD.
char32_t DecodeCharacter(std::string_view text, size_t& pos);

// The number of characters of a UTF-8 text.
size_t CharacterCount(std::string_view text);

// The first `count` characters of a UTF-8 text, never cut inside a character.
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace bytes
