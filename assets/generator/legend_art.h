#pragma once

#include <QImage>

namespace art {

// The legend of the table window (680 x 514): what the seats' badges, the lamps, the turn
// arrow, the contract and the chat's marks mean, with room at the bottom for its Close button.
// The tournament legend adds the director's marks, the spades legend the bets.
enum class LegendKind { Plain, Tournament, Spades };
QImage LegendPicture(LegendKind kind);

}  // namespace art
