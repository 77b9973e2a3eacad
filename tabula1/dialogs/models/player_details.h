#pragma once

#include <string>
#include <vector>

#include "tabula1/dialogs/models/player_details_dialogs.h"

namespace dialogs {

// The player-details dialog without its window: the texts it shows, its badges and the user's
// choices (Accept, Reject, OK, the mark, closing the window).
class PlayerDetailsDialog {
  public:
    static constexpr int kOk = 1;
    static constexpr int kAccept = 374;
    static constexpr int kReject = 375;
    static constexpr int kFriend = 313;
    static constexpr int kUndesirable = 312;
    static constexpr int kNeutral = 314;

    // A badge: the static that shows it and its picture.
    struct Badge {
        int control;
        int picture;
    };

    explicit PlayerDetailsDialog(PlayerDetails details);

    const PlayerDetails& details() const { return details_; }
    // "Player Information", or in accept mode "Accept player at <direction>?".
    std::string Title() const;
    // "Advanced", "Beginner", "Expert", "Intermediate"; "" for another letter.
    std::string LevelText() const;
    // Bridge: the MP and the IMP rating with four decimals; spades: the rating as an integer
    // and "".
    std::string FirstRating() const;
    std::string SecondRating() const;
    // In the order they are set; a newcomer's badge replaces a teacher's in the same static.
    std::vector<Badge> Badges() const;
    // The user's own details, a robot's, the accept question and lobby-view details show the
    // mark without letting it change.
    bool MarksEnabled() const;

    // A button or a mark clicked; true when the dialog ends. Closing the window changes
    // nothing: an accept question closed is not accepted.
    bool OnCommand(int id);
    PlayerDetailsAnswer Answer() const { return answer_; }

  private:
    PlayerDetails details_;
    PlayerDetailsAnswer answer_;
};

}  // namespace dialogs
