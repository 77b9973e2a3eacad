#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// The colours and painters the room's pictures share.

namespace art {

// The picture view's floor and the lists' green, under the keyed edges.
inline const QColor kFloor(124, 134, 104);
inline const QColor kListGreen(204, 220, 204);
inline const QColor kSkin(0xf1, 0xc2, 0x9a);
inline const QColor kOutline(0x2a, 0x24, 0x20);
inline const QColor kStar(0xf8, 0xc8, 0x20);

// Makes a drawing on transparent keyed: faint pixels become magenta, the rest opaque over
// `background`.
QImage Keyed(const QImage& drawn, const QColor& background);
void PaintStar(QPainter& p, const QRectF& box, const QColor& colour);
void PaintSuitedMan(QPainter& p, const QRectF& box, const QColor& colour);

}  // namespace art
