#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The project's own sounds: a short tone for each sound event of the table, as a WAV file.
namespace art {

// A 16-bit mono WAV at 22050 Hz, about a fifth of a second: one or two soft notes whose pitch
// tells the event apart; an unknown event gets a plain middle note.
std::vector<uint8_t> ToneWav(std::string_view event);

}  // namespace art
