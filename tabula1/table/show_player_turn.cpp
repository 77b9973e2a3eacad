/*
 * Adds, removes and checks the turn indicators of the four screen positions as paint items. Each
 * position owns a fixed pair of picture and anchor values in one table. Show and Hide walk the
 * same pair, so a Hide undoes a Show, and Shown is true only when both entries are present.
 */
#include "tabula1/table/show_player_turn.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// One paint item: the picture and the anchor it is drawn at, passed to the paint items unchanged.
struct Indicator {
    int anchor;
    int picture;
};

// By screen position: bottom, left, top, right.
constexpr Indicator kIndicators[4][2] = {{{281, 233}, {385, 389}},
                                         {{279, 232}, {386, 461}},
                                         {{280, 234}, {384, 388}},
                                         {{282, 231}, {387, 460}}};

bool IsPosition(int position) {
    return position >= 0 && position < 4;
}

}  // namespace

void ShowPlayerTurn::Show(int position, OnPaintItems& items) const {
    if (!IsPosition(position)) {
        return;
    }
    for (const Indicator& indicator : kIndicators[static_cast<std::size_t>(position)]) {
        items.AddBitmap(indicator.picture, indicator.anchor);
    }
}

void ShowPlayerTurn::Hide(int position, OnPaintItems& items) const {
    if (!IsPosition(position)) {
        return;
    }
    for (const Indicator& indicator : kIndicators[static_cast<std::size_t>(position)]) {
        items.RemoveBitmap(indicator.picture, indicator.anchor);
    }
}

bool ShowPlayerTurn::Shown(int position, const OnPaintItems& items) const {
    if (!IsPosition(position)) {
        return false;
    }
    const auto& pair = kIndicators[static_cast<std::size_t>(position)];
    return std::all_of(std::begin(pair), std::end(pair), [&](const Indicator& indicator) {
        return items.ShowsBitmap(indicator.picture, indicator.anchor);
    });
}
