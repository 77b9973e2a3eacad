/*
 * Paints the results list's row marks and toolbox, and the board replay's table, player marks and
 * hearts pass arrows. Each function builds a new image with its own QPainter and returns it, so no
 * state is kept between calls. A local face painter serves both the results row images and the
 * replay marks. The star and suited-man painters come from room_paint, and the green table comes
 * from Felt.
 */
#include <QPainter>
#include <QPainterPath>

#include "assets/generator/paint_helpers.h"
#include "assets/generator/room_art.h"
#include "assets/generator/room_paint.h"
#include "assets/generator/table_art.h"

// The results list's and the replay's pictures: row marks, toolbox, green table, pass arrows.

namespace art {

namespace {

// Draws a yellow disc inset half a pixel, two eyes at 35% and 65% of the width, and a mouth made
// of one quadratic curve. When smiling, the mouth corners sit at 62% of the height and the control
// point 18% lower, so the middle sags. When frowning, the corners sit at 76% and the control point
// is 18% higher. The curve only reaches half way to its control point, so in a 10-high box the
// smile's middle lies 0.9 below its corners.
void PaintFace(QPainter& p, const QRectF& box, bool smiling) {
    p.setPen(QPen(kOutline, 0.7));
    p.setBrush(QColor(0xf8, 0xd8, 0x30));
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(box.left() + box.width() * 0.35, box.top() + box.height() * 0.38), 0.7,
                  0.7);
    p.drawEllipse(QPointF(box.left() + box.width() * 0.65, box.top() + box.height() * 0.38), 0.7,
                  0.7);
    p.setBrush(Qt::NoBrush);
    const qreal mouth = box.top() + box.height() * (smiling ? 0.62 : 0.76);
    const qreal bend = box.height() * (smiling ? 0.18 : -0.18);
    QPainterPath path;
    path.moveTo(box.left() + box.width() * 0.3, mouth);
    path.quadTo(box.center().x(), mouth + bend, box.left() + box.width() * 0.7, mouth);
    p.drawPath(path);
}

}  // namespace

QImage ResultMarks() {
    QImage image = NewPicture(QSize(44, 11), kListGreen);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Slot index starts at x = index * 11 + 0.5, so four 11-wide slots fill the 44-pixel strip,
    // each mark 10 x 10.
    const auto cell = [](int index) { return QRectF(index * 11 + 0.5, 0.5, 10, 10); };
    PaintFace(p, cell(0), true);
    PaintFace(p, cell(1), false);
    // The man is narrowed by a pixel on each side, to 8 x 10, in the third slot.
    PaintSuitedMan(p, cell(2).adjusted(1, 0, -1, 0), QColor(0x2c, 0x3e, 0x6e));
    PaintStar(p, cell(3), kStar);
    return image;
}

QImage ResultsToolbox() {
    QImage image = NewPicture(QSize(16, 15), QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&image);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(kListGreen);
    p.drawRect(QRectF(1.5, 1.5, 12, 11));
    for (const qreal y : {4.5, 7.5, 10.5}) {
        p.drawLine(QPointF(3, y), QPointF(12, y));
    }
    return image;
}

QImage ReplayBackground() {
    QImage image = Felt(QSize(592, 421));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x0f, 0x3a, 0x1f), 1));
    p.setBrush(QColor(200, 216, 200));
    // The four seat plates in the corners, where the seat letters and the names are written: the
    // left and bottom seats' at the left, the top and right seats' at the right.
    for (const QRectF& seat : {QRectF(4.5, 8.5, 272, 25), QRectF(315.5, 8.5, 272, 25),
                               QRectF(4.5, 394.5, 272, 25), QRectF(315.5, 394.5, 272, 25)}) {
        // Plates are 272 wide from x 4.5 and 315.5, so the right pair ends at 587.5, leaving the
        // same 4.5 margin as on the left; the bottom pair runs from y 394.5 to 419.5.
        p.drawRoundedRect(seat, 6, 6);
    }
    return image;
}

// Mark 2 is a 7 x 7 star. Mark 0 is the smiling face, and every other value draws the frowning
// face at 11 x 11.
QImage ReplayMark(int mark) {
    if (mark == 2) {
        QImage image = NewPicture(QSize(7, 7));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        PaintStar(p, QRectF(0, 0, 7, 7), kStar);
        return image;
    }
    const QSize size = mark == 0 ? QSize(9, 10) : QSize(11, 11);
    QImage image = NewPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The face box is square and takes the width for both sides, so the 9 x 10 smiling picture
    // keeps its last row blank.
    PaintFace(p, QRectF(0, 0, size.width(), size.width()), mark == 0);
    return image;
}

QImage PassArrow(int direction) {
    QImage image = NewPicture(QSize(43, 43));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour(0xf8, 0xe0, 0x60);
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The shaft from the bottom middle, then the head: to the left, to the right or straight up.
    QPainterPath shaft;
    shaft.moveTo(21.5, 40);
    QPolygonF head;
    if (direction == 2) {
        shaft.lineTo(21.5, 14);
        head << QPointF(21.5, 3) << QPointF(12, 15) << QPointF(31, 15);
    } else {
        // Direction 0 bends left; any value other than 0 and 2 bends right. The shaft rises to y
        // 28 and curves to (21.5 ± 8, 18). The head's tip is at 21.5 ± 19, which is 2.5 or 40.5,
        // and its base is at 21.5 ± 7, spanning y 8.5 to 27.5, so the base covers the shaft's end.
        const qreal side = direction == 0 ? -1 : 1;
        shaft.lineTo(21.5, 28);
        shaft.quadTo(21.5, 18, 21.5 + side * 8, 18);
        head << QPointF(21.5 + side * 19, 18) << QPointF(21.5 + side * 7, 8.5)
             << QPointF(21.5 + side * 7, 27.5);
    }
    p.drawPath(shaft);
    // The pen is dropped before the head so the triangle is filled to its exact points. A 5-wide
    // stroke would spread it 2.5 further out, reaching the picture's edge at a tip of 2.5.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    return image;
}

}  // namespace art
