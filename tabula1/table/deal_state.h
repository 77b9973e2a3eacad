#pragma once

namespace table {

// The deal as the parts below those that set it read it: whether the table was built for the
// open session (cleared with the deal), the Options choice to show the dummy every hand and
// whether this deal showed them, and whether the last trick of the deal is being played.
struct DealState {
    bool last_trick = false;
    bool table_shown = false;
    bool show_all_hands = false;
    bool all_hands_seen = false;
};

}  // namespace table
