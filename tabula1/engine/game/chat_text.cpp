/*
 * Copies the text and turns each control byte into a blank, leaving every other byte unchanged.
 */
#include "tabula1/engine/game/chat_text.h"

namespace engine {

std::string OneRow(std::string text) {
    for (char& c : text) {
        // The unsigned cast keeps bytes 0x80 and above, which a signed char would see as negative,
        // from being blanked.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = ' ';
        }
    }
    return text;
}

}  // namespace engine
