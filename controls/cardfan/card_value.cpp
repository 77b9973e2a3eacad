#include "controls/cardfan/card_value.h"

int CardValue::Suit() const {
    if (value_ < 1 || value_ > 52) {
        return 4;
    }
    return (value_ - 1) / 13;
}
