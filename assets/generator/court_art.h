#pragma once

#include <QRectF>

class QPainter;

namespace art {

enum class Court { Jack, Queen, King };

// The framed picture of a court card filling `frame`: a double-ended half figure (the jack in
// a feathered cap with a halberd, the queen crowned with long hair and a flower, the king
// crowned and bearded with a sword) with the suit beside its head.
void PaintCourtFigure(QPainter& painter, const QRectF& frame, int suit, Court court);

}  // namespace art
