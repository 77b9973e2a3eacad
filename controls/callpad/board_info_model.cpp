/*
 * Stores what BoardInfoWidget draws and derives from it the picture id and the dealer mark's
 * position. Set replaces all four values at once.
 */
#include "controls/callpad/board_info_model.h"

namespace callpad {

void BoardInfoModel::Set(short vulnerability, short dealer, int board_id, long money_mode) {
    vulnerability_ = vulnerability;
    dealer_ = dealer;
    // The number is kept as text ready for drawing: board 12 gives "12".
    number_text_ = std::to_string(board_id);
    money_mode_ = money_mode;
}

int BoardInfoModel::PictureId() const {
    static constexpr int kPictures[] = {258, 257, 260, 259};
    // A vulnerability outside 0 to 3 gives 0 here instead of reading outside the table.
    return Drawable() ? kPictures[vulnerability_] : 0;
}

Point BoardInfoModel::DealerMark() const {
    static constexpr Point kMarks[] = {{32, 0}, {56, 33}, {32, 65}, {8, 33}};
    // Dealer 2 gives {32, 65}. A dealer outside 0 to 3 gives {0, 0}.
    return dealer_ >= 0 && dealer_ <= 3 ? kMarks[dealer_] : Point{};
}

}  // namespace callpad
