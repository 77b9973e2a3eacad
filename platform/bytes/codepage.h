#pragma once

#include <string>
#include <string_view>

namespace bytes {

// Text on the wire and in card files is Windows-1252; inside the program it is UTF-8.
// The five bytes that Windows-1252 leaves undefined map to the C1 controls of the same value,
// so every byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view text);

// Characters that Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);

// Whether the text comes back unchanged from Windows-1252: well-formed UTF-8 whose every
// character the code page holds.
bool FitsCp1252(std::string_view text);

}  // namespace bytes
