/*
 * Maps card values to suit, rank and suit name through the card-number helpers.
 */
#include "tabula1/engine/rules/card.h"

Card& Card::operator=(int32_t value) {
    value_ = value;
    return *this;
}

int32_t Card::GetSuit() const {
    return engine::SuitOfCardValue(value_);
}

int32_t Card::GetRank() const {
    return engine::RankOfCardValue(value_);
}

const char* Card::GetSuitName() const {
    static const char* const names[] = {"Clubs", "Diamonds", "Hearts", "Spades", ""};
    // The empty fifth name answers a suit of 4.
    return names[GetSuit()];
}
