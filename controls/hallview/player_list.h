#pragma once

#include <string>
#include <vector>

#include "controls/hallview/hallview_interfaces.h"

namespace hallview {

// The player list of the lobby list: one row per player, in the order added.
class PlayerList {
  public:
    // Images of the strip (bitmap 209, fifteen 16 x 16 pictures); kNoImage shows none.
    static constexpr int kNoImage = -2;

    struct Row {
        int role;
        int seat_mode;
        std::string name;     // UTF-8
        std::string country;  // UTF-8
    };

    // The image of the player's role: the first that applies.
    static int RoleIcon(const PlayerItemInfo& player);
    // 4 seated, 5 watching, else none.
    static int SeatModeIcon(const PlayerItemInfo& player);

    // Appends a row with copies of the player's texts.
    void Append(const PlayerItemInfo& player);
    // The name of the row as a click reports it: its first 13 characters; empty for no row.
    std::string PickedName(int row) const;

    const std::vector<Row>& rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

}  // namespace hallview
