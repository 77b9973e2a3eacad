#pragma once

namespace table {

// The deal as the parts below those that set it read it. Each flag has one writer, which the
// others ask to change it:
// - `last_trick`: the last trick of the deal is being played. Written by PlayPart (its first
//   card, an undo, every deal start); read by PlayPart and DealPart (the score's pause).
// - `table_shown`: the table was built for the open session. Written by OpeningPart (ShowTable,
//   a new table, the deal's table cleared); read by PlayersPart (the seat offered a watcher).
// - `show_all_hands`: the Options choice to show the dummy every hand. Written by OptionsPart;
//   read by OptionsPart and PlayPart.
// - `all_hands_seen`: that choice was on during this deal. Written by OptionsPart (set with the
//   choice, forgotten by a deal that starts); read by PlayersPart (the declarer who left).
struct DealState {
    bool last_trick = false;
    bool table_shown = false;
    bool show_all_hands = false;
    bool all_hands_seen = false;
};

}  // namespace table
