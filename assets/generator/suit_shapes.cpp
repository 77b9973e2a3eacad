/*
 * Builds the four suit outlines in a unit square and maps them onto any box by scaling. The unit
 * paths are made once and reused on every call. SuitPath gives the outline for callers that paint
 * it themselves. PaintSuit fills it in the suit's colour, can turn it half round, and leaves the
 * painter's settings as they were.
 */
#include "assets/generator/suit_shapes.h"

#include <QPainter>
#include <QTransform>

namespace art {
namespace {

// Each outline is drawn in a unit square and scaled to the box.

// The flared foot of clubs and spades, from top down to the bottom of the square.
QPainterPath Stem(qreal top) {
    QPainterPath stem;
    // Narrow at the top, from 0.46 to 0.54, then curving out to a base from 0.27 to 0.73 along the
    // bottom edge.
    stem.moveTo(0.46, top);
    stem.quadTo(0.45, 0.9, 0.27, 1.0);
    stem.lineTo(0.73, 1.0);
    stem.quadTo(0.55, 0.9, 0.54, top);
    stem.closeSubpath();
    return stem;
}

QPainterPath UnitClub() {
    QPainterPath path;
    // Winding fill counts the overlapping circles as inside. united then merges the circles and
    // the stem into one outline.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(0.5, 0.25), 0.22, 0.22);
    path.addEllipse(QPointF(0.25, 0.57), 0.22, 0.22);
    path.addEllipse(QPointF(0.75, 0.57), 0.22, 0.22);
    path.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
    return path.united(Stem(0.55));
}

QPainterPath UnitDiamond() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.68, 0.28, 0.9, 0.5);
    path.quadTo(0.68, 0.72, 0.5, 1.0);
    path.quadTo(0.32, 0.72, 0.1, 0.5);
    path.quadTo(0.32, 0.28, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath UnitHeart() {
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.3, 0.78, 0.0, 0.55, 0.0, 0.3);
    path.cubicTo(0.0, 0.1, 0.13, 0.0, 0.27, 0.0);
    path.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.2);
    path.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
    path.cubicTo(0.87, 0.0, 1.0, 0.1, 1.0, 0.3);
    path.cubicTo(1.0, 0.55, 0.7, 0.78, 0.5, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath UnitSpade() {
    QPainterPath leaf;
    leaf.moveTo(0.5, 0.0);
    leaf.cubicTo(0.65, 0.2, 1.0, 0.38, 1.0, 0.6);
    leaf.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
    leaf.cubicTo(0.64, 0.84, 0.56, 0.78, 0.5, 0.7);
    leaf.cubicTo(0.44, 0.78, 0.36, 0.84, 0.25, 0.84);
    leaf.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.6);
    leaf.cubicTo(0.0, 0.38, 0.35, 0.2, 0.5, 0.0);
    leaf.closeSubpath();
    return leaf.united(Stem(0.65));
}

const QPainterPath& UnitSuit(int suit) {
    // Built on the first call and reused after that. The suit indexes the array directly, so it
    // must lie between 0 and kSuits - 1.
    static const QPainterPath paths[kSuits] = {UnitClub(), UnitDiamond(), UnitHeart(), UnitSpade()};
    return paths[suit];
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
    // Translate and then scale map a unit point (x, y) to (left + x * width, top + y * height).
    // For example, the heart's bottom point (0.5, 1) in box (10, 4, 4, 4) lands at (12, 8).
    QTransform transform;
    transform.translate(box.left(), box.top());
    transform.scale(box.width(), box.height());
    return transform.map(UnitSuit(suit));
}

QColor SuitColour(int suit) {
    // Suits 1 and 2 are red, and any other value is black.
    return suit == 1 || suit == 2 ? QColor(0xd0, 0x14, 0x1e) : QColor(0x14, 0x14, 0x14);
}

void PaintSuit(QPainter& painter, int suit, const QRectF& box, bool upside_down) {
    QPainterPath path = SuitPath(suit, box);
    if (upside_down) {
        QTransform turn;
        // Moving the centre to the origin, turning and moving it back keeps the turned symbol
        // inside the same box.
        turn.translate(box.center().x(), box.center().y());
        turn.rotate(180);
        turn.translate(-box.center().x(), -box.center().y());
        path = turn.map(path);
    }
    // save and restore return the caller's pen, brush and render hints after the fill.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SuitColour(suit));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace art
