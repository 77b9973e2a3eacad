/*
 * Decides what the trick-card control paints from its visibility and stored card number.
 */
#include "controls/cardfan/trick_card_model.h"

namespace cardfan {

TrickCardModel::Drawing TrickCardModel::drawing() const {
    if (!visible_ || card_ == kNothing) {
        return Drawing::Nothing;
    }
    // The empty card is tested before the range check, because -999 lies outside 0 to 51.
    if (card_ == kEmptyCard) {
        return Drawing::EmptyCard;
    }
    return card_ >= 0 && card_ <= 51 ? Drawing::Face : Drawing::Nothing;
}

}  // namespace cardfan
