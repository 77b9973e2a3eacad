#pragma once

#include <QImage>
#include <QSize>

namespace art {

// The table window's background: the felt with the table and the seats' places on the left,
// the side panel on the right and the button bar at the bottom. The cloth differs by game.
enum class TableGame { Bridge, Spades, Hearts };
QImage TableBackground(TableGame game);

// The background of a table dialog: a dark cloth panel with a caption band at its top.
QImage DialogBackground(QSize size);

// A connection lamp: 0 good, 1 fair, 2 poor, 3 not known yet.
QImage Lamp(int quality);

// The pieces of the contract picture: the empty canvas, a level digit, a strain (0 clubs to 4
// no trump) and the doubling mark (1 doubled, 2 redoubled).
QImage ContractCanvas();
QImage ContractLevel(int level);
QImage ContractStrain(int strain);
QImage ContractDoubling(int doubling);

// The turn arrow pointing at the seat at a screen position (0 bottom, 1 left, 2 top, 3 right);
// `glow` is the soft second mark under it.
QImage TurnArrow(int position, bool glow);

// The seat's marker disc (`bright` for the top and right seats) and the plate of a trick count
// in one of four colours, with room for the count right of its small card.
QImage SeatMarker(bool bright);
QImage CountPlate(int colour);
// The spades bag: a small sack with room for the bag count on its body.
QImage BagPicture();

// The rubber score sheet's mark of a side's vulnerability: a red "VULNERABLE" plate, or a green
// "NOT VUL." one.
QImage VulnerabilityPlate(bool vulnerable);

// The stock portrait of a player without a picture.
QImage StockPortrait(QSize size);

}  // namespace art
