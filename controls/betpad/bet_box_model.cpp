/*
 * Maps a bet-box button id to the bet it reports, and lists each button's normal and greyed
 * picture ids.
 */
#include "controls/betpad/bet_box_model.h"

namespace betpad {

std::optional<BetCodes> BetBoxModel::Click(int id) const {
    const int bet = id - kNilButton;
    if (bet < 0 || bet > kHighestBet || !IsAvailable(id)) {
        return std::nullopt;
    }
    // Only nil sets the third code: button 200 gives (0, 0, 1, 0) and button 204 gives (0, 4, 0,
    // 0).
    return BetCodes{0, static_cast<short>(bet), static_cast<short>(bet == 0 ? 1 : 0), 0};
}

std::vector<BetPictures> BetBoxModel::Pictures() {
    std::vector<BetPictures> pictures{{kNilButton, 253, 269}};
    for (int bet = 1; bet <= kHighestBet; ++bet) {
        pictures.push_back({kNilButton + bet, 239 + bet, 255 + bet});
    }
    return pictures;
}

}  // namespace betpad
