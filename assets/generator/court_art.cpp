/*
 * Paints a court card's picture into a frame. PaintCourtFigure fills and outlines the frame, clips
 * to the inside, and draws the same half figure twice, the second time turned 180 degrees about
 * the centre. It then rules the middle line over the join. Before each half it maps a unit square
 * onto that half, so every shape below is given in those units. PaintHalf picks the dress by suit,
 * calls the jack, queen or king painter and adds the suit mark. Those painters share PaintBody and
 * PaintFace and layer their parts by order: whatever is painted first lies behind.
 */
#include "assets/generator/court_art.h"

#include "assets/generator/suit_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

namespace art {
namespace {

const QColor kOutline(0x2a, 0x22, 0x1a);
const QColor kGround(0xfd, 0xf8, 0xea);
const QColor kSkin(0xf6, 0xd7, 0xb4);
const QColor kGold(0xe9, 0xb8, 0x2e);
const QColor kRed(0xc4, 0x22, 0x22);
const QColor kBlue(0x23, 0x4f, 0xa6);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kSteel(0xc4, 0xcb, 0xd3);
const QColor kWood(0x8a, 0x5a, 0x2b);
const QColor kBrownHair(0x6b, 0x3f, 0x1a);
const QColor kFairHair(0xe2, 0xad, 0x3a);
const QColor kBeard(0xb5, 0x76, 0x2a);

// The robe of the red suits is red with a blue collar, that of the black suits the other way
// round, so that the four courts of one rank differ at a glance.
struct Dress {
    QColor robe;
    QColor collar;
};

// Suits 1 and 2 get the red robe with a blue collar. Every other value, including any outside 0 to
// 3, gets the blue robe with a red collar.
Dress DressOf(int suit) {
    return suit == 1 || suit == 2 ? Dress{kRed, kBlue} : Dress{kBlue, kRed};
}

// Every shape is given in a unit square, the half of the frame from its top edge (y 0) to the
// middle line (y 1), and filled with a thin outline of one pixel whatever the scale.
void Fill(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    // A cosmetic pen's width is measured in device pixels, so the scale set up in PaintCourtFigure
    // leaves it alone. Without setCosmetic, a width of 0.6 unit would span 60% of the frame's
    // width.
    QPen pen(kOutline, 0.6);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

QPainterPath Ellipse(qreal x, qreal y, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

QPainterPath Box(qreal left, qreal top, qreal right, qreal bottom) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    // closeSubpath joins the last point back to the first, so callers list each corner only once.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The robe runs down to y 1.0, the middle line, so it meets the upturned robe of the other half at
// the join. The gold front band and the skin neck are painted after the robe. The lens-shaped
// collar comes last so it covers the foot of the neck.
void PaintBody(QPainter& painter, const Dress& dress) {
    QPainterPath robe;
    robe.moveTo(0.1, 1.0);
    robe.lineTo(0.12, 0.76);
    robe.cubicTo(0.14, 0.62, 0.3, 0.57, 0.5, 0.57);
    robe.cubicTo(0.7, 0.57, 0.86, 0.62, 0.88, 0.76);
    robe.lineTo(0.9, 1.0);
    robe.closeSubpath();
    Fill(painter, robe, dress.robe);
    Fill(painter, Box(0.45, 0.64, 0.55, 1.0), kGold);
    Fill(painter, Box(0.46, 0.5, 0.54, 0.6), kSkin);
    QPainterPath collar;
    collar.moveTo(0.26, 0.61);
    collar.quadTo(0.5, 0.82, 0.74, 0.61);
    collar.quadTo(0.5, 0.53, 0.26, 0.61);
    Fill(painter, collar, dress.collar);
}

// Leaves the painter with no pen. Fill sets its own pen, and PaintKing sets one before its jewel,
// so later shapes are not affected. Only the king passes false, since his beard covers that area.
void PaintFace(QPainter& painter, bool mouth) {
    Fill(painter, Ellipse(0.5, 0.4, 0.13, 0.15), kSkin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawEllipse(QPointF(0.45, 0.38), 0.02, 0.02);
    painter.drawEllipse(QPointF(0.55, 0.38), 0.02, 0.02);
    if (mouth) {
        painter.setBrush(kRed);
        painter.drawEllipse(QPointF(0.5, 0.47), 0.035, 0.015);
    }
}

// Hair ellipses at x 0.38 and 0.62 reach 0.335 to 0.425 and 0.575 to 0.665. The face, painted
// next, spans 0.37 to 0.63, so only the outer edges of the hair show at the sides.
void PaintJack(QPainter& painter, const Dress& dress) {
    // The halberd stands behind the shoulder.
    Fill(painter, Box(0.8, 0.14, 0.84, 1.0), kWood);
    Fill(painter, Polygon({{0.84, 0.2}, {0.97, 0.26}, {0.84, 0.36}}), kSteel);
    Fill(painter, Polygon({{0.8, 0.14}, {0.82, 0.03}, {0.84, 0.14}}), kSteel);
    PaintBody(painter, dress);
    Fill(painter, Ellipse(0.38, 0.4, 0.045, 0.09), kBrownHair);
    Fill(painter, Ellipse(0.62, 0.4, 0.045, 0.09), kBrownHair);
    PaintFace(painter, true);
    QPainterPath cap;
    cap.moveTo(0.33, 0.3);
    cap.quadTo(0.35, 0.12, 0.53, 0.13);
    cap.quadTo(0.7, 0.15, 0.68, 0.3);
    cap.closeSubpath();
    // The cap takes the collar colour. The gold band painted after it covers the cap's lower edge
    // from y 0.26 to 0.31.
    Fill(painter, cap, dress.collar);
    QPainterPath feather;
    feather.moveTo(0.6, 0.2);
    feather.quadTo(0.74, 0.14, 0.76, 0.02);
    feather.quadTo(0.8, 0.2, 0.62, 0.25);
    feather.closeSubpath();
    Fill(painter, feather, kGold);
    Fill(painter, Box(0.33, 0.26, 0.68, 0.31), kGold);
}

// The hair ellipse (radii 0.2 by 0.25) is painted before the body and face. It therefore shows
// only around the head and behind the shoulders.
void PaintQueen(QPainter& painter, const Dress& dress) {
    Fill(painter, Ellipse(0.5, 0.46, 0.2, 0.25), kFairHair);
    PaintBody(painter, dress);
    PaintFace(painter, true);
    // A rose held before the robe.
    Fill(painter, Box(0.235, 0.74, 0.265, 1.0), kGreen);
    Fill(painter, Ellipse(0.25, 0.72, 0.07, 0.06), kRed);
    Fill(painter, Ellipse(0.25, 0.72, 0.025, 0.02), kGold);
    // The three balls come before the crown polygon, whose upper edge at y 0.17 to 0.2 hides their
    // lower halves.
    for (const QPointF ball : {QPointF(0.39, 0.19), QPointF(0.5, 0.15), QPointF(0.61, 0.19)}) {
        Fill(painter, Ellipse(ball.x(), ball.y(), 0.04, 0.04), kGold);
    }
    Fill(painter, Polygon({{0.37, 0.28}, {0.39, 0.2}, {0.5, 0.17}, {0.61, 0.2}, {0.63, 0.28}}),
         kGold);
}

// The blade and the cross-guard at y 0.66 to 0.7 are painted before the body, so the robe covers
// the part of them over the shoulder.
void PaintKing(QPainter& painter, const Dress& dress) {
    // The sword, point up, behind the shoulder.
    Fill(painter, Polygon({{0.8, 1.0}, {0.8, 0.2}, {0.82, 0.12}, {0.84, 0.2}, {0.84, 1.0}}),
         kSteel);
    Fill(painter, Box(0.73, 0.66, 0.91, 0.7), kGold);
    PaintBody(painter, dress);
    PaintFace(painter, false);
    // The beard's last curve dips only to y 0.5 between the cheeks. That leaves the eyes at y 0.38
    // uncovered while the chin reaches down to y 0.68.
    QPainterPath beard;
    beard.moveTo(0.37, 0.4);
    beard.quadTo(0.37, 0.64, 0.5, 0.68);
    beard.quadTo(0.63, 0.64, 0.63, 0.4);
    beard.quadTo(0.5, 0.5, 0.37, 0.4);
    Fill(painter, beard, kBeard);
    Fill(painter,
         Polygon({{0.35, 0.29},
                  {0.35, 0.08},
                  {0.43, 0.17},
                  {0.5, 0.04},
                  {0.57, 0.17},
                  {0.65, 0.08},
                  {0.65, 0.29}}),
         kGold);
    // The jewel is drawn without an outline, so the pen is dropped here after Fill set one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(0.5, 0.24), 0.03, 0.03);
}

// The switch has no default, so a Court value outside the three paints no figure but still gets
// the suit mark. The mark's box is in unit coordinates, so it stretches with the frame's
// proportions.
void PaintHalf(QPainter& painter, int suit, Court court) {
    const Dress dress = DressOf(suit);
    switch (court) {
        case Court::Jack:
            PaintJack(painter, dress);
            break;
        case Court::Queen:
            PaintQueen(painter, dress);
            break;
        case Court::King:
            PaintKing(painter, dress);
            break;
    }
    PaintSuit(painter, suit, QRectF(0.05, 0.05, 0.2, 0.22));
}

}  // namespace

void PaintCourtFigure(QPainter& painter, const QRectF& frame, int suit, Court court) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 1.0));
    painter.setBrush(kGround);
    painter.drawRect(frame);
    // The 1-pixel frame stroke reaches 0.5 inside the edge. Insetting by 0.5 keeps the clipped
    // figure from painting over the outline.
    const QRectF inside = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setClipRect(inside);
    const QPointF centre = inside.center();
    // End 1 first turns the page 180 degrees about the centre, then applies the same mapping as
    // end 0. For an inside of 100 by 160 at the origin the scale is 100 by 80. Unit point (0, 0)
    // lands at (0, 0) for end 0 and at (100, 160) for end 1.
    for (int end = 0; end < 2; ++end) {
        painter.save();
        if (end == 1) {
            painter.translate(centre);
            painter.rotate(180);
            painter.translate(-centre);
        }
        painter.translate(inside.topLeft());
        painter.scale(inside.width(), inside.height() / 2);
        PaintHalf(painter, suit, court);
        painter.restore();
    }
    painter.setClipping(false);
    painter.setPen(QPen(kOutline, 0.8));
    // Drawn after both halves so the line lies on top of the join where the two robes meet.
    painter.drawLine(QPointF(inside.left(), centre.y()), QPointF(inside.right(), centre.y()));
    painter.restore();
}

}  // namespace art
