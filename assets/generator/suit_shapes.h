#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace art {

// Suits in card-number order: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
constexpr int kSuits = 4;

// The outline of a suit symbol filling box.
QPainterPath SuitPath(int suit, const QRectF& box);

// Red for diamonds and hearts, black for clubs and spades.
QColor SuitColour(int suit);

// Fills the suit symbol in its colour; upside_down turns it half a turn about the box's centre.
void PaintSuit(QPainter& painter, int suit, const QRectF& box, bool upside_down = false);

}  // namespace art
