#pragma once

#include <optional>
#include <string>

#include "logging/seat_direction.h"

namespace dialogs {

// What the director entered to remove a player from the contest (EjectDialog).
struct EjectEntry {
    std::string name;
    std::string reason;
    bool can_rejoin = true;
};

// A director's adjusted score: the contract (level 1 to 7, strain 1 clubs to 5 no trump, the
// declarer's seat, doubling 6 doubled, 7 redoubled, 8 undoubled), the tricks the declaring side
// took and the reason.
struct ScoreAdjustment {
    int level = 1;
    int strain = 1;
    Direction declarer = North;
    int doubling = 8;
    int tricks = 0;
    std::string reason;
};

// The director's dialogs, each run modally over the table window: nothing after Cancel.
class DirectorDialogs {
  public:
    virtual ~DirectorDialogs() = default;
    virtual std::optional<EjectEntry> RunEject() = 0;
    // The adjustment of the board numbered `board_number`.
    virtual std::optional<ScoreAdjustment> RunAdjustScore(int board_number) = 0;
};

}  // namespace dialogs
