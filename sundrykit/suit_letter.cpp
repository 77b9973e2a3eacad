/*
 * Looks up the letter in a four-entry table after checking the range.
 */
#include "sundrykit/suit_letter.h"

const char* SuitLetter(int suit) {
    static const char* const kLetters[] = {"C", "D", "H", "S"};
    return suit >= 0 && suit < 4 ? kLetters[suit] : "?";
}
