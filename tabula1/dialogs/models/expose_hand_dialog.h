#pragma once

#include <array>
#include <string>

#include "logging/seat_direction.h"

// The seats of a teacher's exposed hands: each seat's player and whether its hand is exposed.
// The table fills it when the teacher exposes the hands or returns to normal play.
class CExposeHandDlg {
  public:
    struct Hand {
        std::string name;
        bool exposed = false;
        bool operator==(const Hand&) const = default;
    };

    // A direction outside North to West is ignored.
    void SetHand(Direction direction, const std::string& name, bool exposed) {
        if (direction >= North && direction <= West) {
            hands_[static_cast<size_t>(direction)] = {name, exposed};
        }
    }
    const std::array<Hand, 4>& hands() const { return hands_; }

  private:
    std::array<Hand, 4> hands_{};
};
