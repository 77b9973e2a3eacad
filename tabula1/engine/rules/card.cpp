#include "tabula1/engine/rules/card.h"

Card& Card::operator=(int32_t value) {
    value_ = value;
    return *this;
}

int32_t Card::GetSuit() const {
    return IsCard() ? (value_ - 1) / 13 : kNoSuit;
}

int32_t Card::GetRank() const {
    return IsCard() ? (value_ - 1) % 13 + 2 : 0;
}

const char* Card::GetSuitName() const {
    static const char* const names[] = {"Clubs", "Diamonds", "Hearts", "Spades", ""};
    return names[GetSuit()];
}
