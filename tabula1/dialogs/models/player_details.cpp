/*
 * Works out the player-details dialog's texts, its badges and whether the mark may change, using
 * the copy of the details it keeps. It also follows the user's answer: the constructor takes the
 * starting mark from the details, and OnCommand updates the mark or ends the dialog for Answer to
 * report.
 */
#include "tabula1/dialogs/models/player_details.h"

#include <cstdio>
#include <utility>

namespace dialogs {

namespace {

constexpr int kFriendPicture = 314;
constexpr int kUndesirablePicture = 317;
constexpr int kTopPlayerPicture = 316;
constexpr int kDirectorPicture = 315;
constexpr int kTeacherPicture = 699;
constexpr int kHelperPicture = 700;
constexpr int kStaffPicture = 701;
constexpr int kNewcomerPicture = 706;

std::string Rating(double rating) {
    char text[64];
    // Four decimals, so 52.3 shows as "52.3000".
    std::snprintf(text, sizeof text, "%.4f", rating);
    return text;
}

}  // namespace

PlayerDetailsDialog::PlayerDetailsDialog(PlayerDetails details) : details_(std::move(details)) {
    // A player flagged as both friend and undesirable starts as a friend.
    answer_.mark = details_.is_friend     ? PlayerDetailsAnswer::Mark::kFriend
                   : details_.undesirable ? PlayerDetailsAnswer::Mark::kUndesirable
                                          : PlayerDetailsAnswer::Mark::kNeutral;
}

std::string PlayerDetailsDialog::Title() const {
    if (!details_.accept_mode) {
        return "Player Information";
    }
    return std::string("Accept player at ") + DirectionName(details_.direction) + "?";
}

std::string PlayerDetailsDialog::LevelText() const {
    switch (details_.level) {
        case 'A':
            return "Advanced";
        case 'B':
            return "Beginner";
        case 'E':
            return "Expert";
        case 'I':
            return "Intermediate";
        default:
            return "";
    }
}

std::string PlayerDetailsDialog::FirstRating() const {
    // Any edition other than bridge shows elo_rating as whole-number text.
    return details_.edition.bridge() ? Rating(details_.mp_rating)
                                     : std::to_string(details_.elo_rating);
}

std::string PlayerDetailsDialog::SecondRating() const {
    return details_.edition.bridge() ? Rating(details_.imp_rating) : "";
}

std::vector<PlayerDetailsDialog::Badge> PlayerDetailsDialog::Badges() const {
    // Each pair is the static, then the picture. Friend and undesirable share a static, as do
    // teacher and newcomer. A friend who is a top player gives {315, 314} then {317, 316}, and a
    // teacher who is a newcomer gets only the newcomer badge.
    std::vector<Badge> badges;
    if (details_.is_friend) {
        badges.push_back({315, kFriendPicture});
    } else if (details_.undesirable) {
        badges.push_back({315, kUndesirablePicture});
    }
    if (details_.top_player) {
        badges.push_back({317, kTopPlayerPicture});
    }
    if (details_.director) {
        badges.push_back({316, kDirectorPicture});
    }
    if (details_.teacher && !details_.newcomer) {
        badges.push_back({318, kTeacherPicture});
    }
    if (details_.helper) {
        badges.push_back({319, kHelperPicture});
    }
    if (details_.staff) {
        badges.push_back({320, kStaffPicture});
    }
    if (details_.newcomer) {
        badges.push_back({318, kNewcomerPicture});
    }
    return badges;
}

bool PlayerDetailsDialog::MarksEnabled() const {
    // Any one of the four cases locks the mark.
    return !details_.is_me && !details_.robot && !details_.accept_mode && !details_.from_lobby_view;
}

bool PlayerDetailsDialog::OnCommand(int id) {
    switch (id) {
        // OK and Accept both answer accepted. Marks never end the dialog, so the user can change
        // the mark before closing it. Unknown ids change nothing, and since accepted starts false,
        // a dialog ended without a command reports not accepted.
        case kOk:
        case kAccept:
            answer_.accepted = true;
            return true;
        case kReject:
            answer_.accepted = false;
            return true;
        case kFriend:
            answer_.mark = PlayerDetailsAnswer::Mark::kFriend;
            return false;
        case kUndesirable:
            answer_.mark = PlayerDetailsAnswer::Mark::kUndesirable;
            return false;
        case kNeutral:
            answer_.mark = PlayerDetailsAnswer::Mark::kNeutral;
            return false;
        default:
            return false;
    }
}

}  // namespace dialogs
