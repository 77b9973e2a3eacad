/*
 * Turns the PlayerItemInfo records handed to the lobby list into display rows. Each row holds a
 * role image index, a seat-mode image index, and copies of the name and country. PickedName gives
 * the name that a click reports, cut to a fixed number of characters.
 */
#include "controls/hallview/player_list.h"

#include <utility>

#include "platform/bytes/utf8_text.h"

namespace hallview {
namespace {

// A click reads at most this many characters of the name.
constexpr size_t kPickedLength = 13;

std::string Text(const char* text) {
    // A null text becomes an empty string, so rows never hold null.
    return text ? std::string(text) : std::string();
}

}  // namespace

int PlayerList::RoleIcon(const PlayerItemInfo& player) {
    // The order of this table decides which role wins. For a player marked both teacher and
    // helper, the loop meets the teacher entry first and returns 11.
    const std::pair<uint8_t, int> roles[] = {
        {player.bIsTournamentDirector, 2},
        {player.bIsTeacher, 11},
        {player.bIsHelper, 12},
        {player.bIsQLWorker, 13},
        {player.bIsRobot, 6},
        {player.bIsUndesirable, 1},
        {player.bIsFriend, 0},
        {player.bIsTopPlayer, 3},
        {player.bIsNewComer, 14},
    };
    for (const auto& [flag, image] : roles) {
        if (flag != 0) {
            return image;
        }
    }
    return kNoImage;
}

int PlayerList::SeatModeIcon(const PlayerItemInfo& player) {
    if (player.modeKibitz == 0) {
        return 4;
    }
    // For example, a modeKibitz of 3 gives 5, while 7 or -1 gives kNoImage.
    return player.modeKibitz >= 1 && player.modeKibitz <= 5 ? 5 : kNoImage;
}

void PlayerList::Append(const PlayerItemInfo& player) {
    rows_.push_back(
        {RoleIcon(player), SeatModeIcon(player), Text(player.zsName), Text(player.zsCountry)});
}

std::string PlayerList::PickedName(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return {};
    }
    // A name shorter than the limit comes back whole; a longer one is cut after 13 characters as
    // FirstCharacters counts them.
    return std::string(bytes::FirstCharacters(rows_[row].name, kPickedLength));
}

}  // namespace hallview
