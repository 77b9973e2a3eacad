/*
 * Draws the small pictures of the room view. These are seated figures (man, woman or robot) seen
 * from one of four directions, empty chairs, table tops and a standing kibitzer. Each is painted
 * on a transparent picture with kOutline and kSkin from room_paint.h. The finished painting is
 * handed to Keyed with kFloor before it is returned. Direction 0 shows the face, 2 the back, and 1
 * and 3 the two sides. The colours of a sitter come from LookOf.
 */
#include "assets/generator/room_art.h"

#include <QPainter>
#include <QPainterPath>

#include "assets/generator/paint_helpers.h"
#include "assets/generator/room_paint.h"

// The picture view: the sitters, the empty chairs, the table tops and the standing kibitzer.

namespace art {
namespace {

struct Look {
    QColor body;
    QColor trim;
    QColor hair;
    bool long_hair;
};

// Man and Woman return from inside the switch. Robot breaks out to the final return, which any
// value outside the enum also reaches. The robot's hair colour is used for its chest panel.
Look LookOf(Sitter sitter) {
    switch (sitter) {
        case Sitter::Man:
            return {QColor(0x2c, 0x3e, 0x6e), Qt::white, QColor(0x4a, 0x30, 0x1c), false};
        case Sitter::Woman:
            return {QColor(0xa8, 0x2a, 0x4a), QColor(0xf4, 0xd0, 0x60), QColor(0x7a, 0x3e, 0x16),
                    true};
        case Sitter::Robot:
            break;
    }
    return {QColor(0x9a, 0xa4, 0xae), QColor(0x4c, 0xe0, 0xf0), QColor(0x6a, 0x74, 0x7e), false};
}

void PaintRobot(QPainter& p, QSizeF s, int direction) {
    const Look look = LookOf(Sitter::Robot);
    // The head is 60% of the width, capped at 18. A 24-wide picture gives 14.4, and 40 or wider
    // gives 18. The head is 0.8 as tall as it is wide.
    const qreal head = std::min(s.width() * 0.6, 18.0);
    const qreal cx = s.width() / 2;
    p.setPen(QPen(kOutline, 1));
    // Antenna.
    p.drawLine(QPointF(cx, 1.5), QPointF(cx, 5));
    p.setBrush(look.trim);
    p.drawEllipse(QPointF(cx, 2.5), 1.8, 1.8);
    // Head.
    p.setBrush(look.body);
    const QRectF head_box(cx - head / 2, 5, head, head * 0.8);
    p.drawRoundedRect(head_box, 3, 3);
    p.setBrush(look.trim);
    p.setPen(Qt::NoPen);
    // Direction 0 shows two eyes and 2 none. Direction 1 shows one eye left of centre, and any
    // other value shows one eye right of centre.
    if (direction == 0) {
        p.drawEllipse(QPointF(cx - head * 0.2, head_box.center().y()), 1.8, 1.8);
        p.drawEllipse(QPointF(cx + head * 0.2, head_box.center().y()), 1.8, 1.8);
    } else if (direction != 2) {
        const qreal side = direction == 1 ? -head * 0.25 : head * 0.25;
        p.drawEllipse(QPointF(cx + side, head_box.center().y()), 1.8, 1.8);
    }
    // Body with a panel of lights.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(look.body);
    // The body starts 2 pixels under the head and ends 2 pixels above the picture's bottom.
    const QRectF body(s.width() * 0.1, head_box.bottom() + 2, s.width() * 0.8,
                      s.height() - head_box.bottom() - 4);
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(look.hair);
    p.drawRect(QRectF(body.center().x() - body.width() * 0.25, body.top() + 5, body.width() * 0.5,
                      body.height() * 0.3));
    p.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(0xf0, 0x50, 0x40), QColor(0x60, 0xe0, 0x60), look.trim};
    // Three lights sit at −0.15, 0 and +0.15 of the body's width from its centre, in the order
    // red, green, trim.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(body.center().x() + (i - 1) * body.width() * 0.15,
                              body.top() + 5 + body.height() * 0.15),
                      1.3, 1.3);
    }
}

void PaintPerson(QPainter& p, QSizeF s, Sitter sitter, int direction) {
    const Look look = LookOf(sitter);
    // The head is 55% of the width, capped at 16, with its top at y 2. The body starts 1 pixel
    // above the head's bottom so the two overlap.
    const qreal head = std::min(s.width() * 0.55, 16.0);
    const qreal cx = s.width() / 2;
    const QRectF head_box(cx - head / 2, 2, head, head);
    // Body: shoulders and a seated torso, widest at the shoulders.
    QPainterPath body;
    const qreal top = head_box.bottom() - 1;
    const qreal shoulder = s.width() * 0.46;
    body.moveTo(cx - shoulder * 0.55, top);
    body.quadTo(cx - shoulder, top, cx - shoulder, top + 8);
    // At the seat the woman's outline keeps 0.95 of the shoulder width and the man's narrows to
    // 0.8.
    body.lineTo(cx - shoulder * (sitter == Sitter::Woman ? 0.95 : 0.8), s.height() - 2);
    body.lineTo(cx + shoulder * (sitter == Sitter::Woman ? 0.95 : 0.8), s.height() - 2);
    body.lineTo(cx + shoulder, top + 8);
    body.quadTo(cx + shoulder, top, cx + shoulder * 0.55, top);
    body.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(look.body);
    p.drawPath(body);
    // Shirt and tie, or a necklace, when the face shows.
    if (direction == 0) {
        p.setPen(Qt::NoPen);
        if (sitter == Sitter::Man) {
            p.setBrush(look.trim);
            p.drawPolygon(QPolygonF(
                {QPointF(cx - 4, top + 0.5), QPointF(cx + 4, top + 0.5), QPointF(cx, top + 9)}));
            p.setBrush(QColor(0xb0, 0x20, 0x20));
            p.drawPolygon(QPolygonF({QPointF(cx - 1.2, top + 2), QPointF(cx + 1.2, top + 2),
                                     QPointF(cx + 1.6, top + 9), QPointF(cx, top + 11),
                                     QPointF(cx - 1.6, top + 9)}));
        } else {
            p.setPen(QPen(look.trim, 1.2));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree. This arc runs from 200 to 340 degrees, the
            // lower part of a small ellipse around the neck.
            p.drawArc(QRectF(cx - 4, top - 3, 8, 7), 200 * 16, 140 * 16);
        }
    }
    // Long hair falls behind the shoulders.
    p.setPen(QPen(kOutline, 1));
    if (look.long_hair) {
        p.setBrush(look.hair);
        p.drawRoundedRect(
            QRectF(head_box.left() - 1.5, head_box.top() + head * 0.3, head + 3, head * 0.95), 3,
            3);
    }
    // Head: a face towards the viewer, hair from behind, a profile from the sides.
    p.setBrush(direction == 2 ? look.hair : kSkin);
    p.drawEllipse(head_box);
    p.setPen(Qt::NoPen);
    p.setBrush(look.hair);
    if (direction == 0) {
        p.drawChord(head_box.adjusted(0, 0, 0, 0), 20 * 16, 140 * 16);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(cx - head * 0.18, head_box.center().y() + 1), 1, 1.2);
        p.drawEllipse(QPointF(cx + head * 0.18, head_box.center().y() + 1), 1, 1.2);
    } else if (direction == 1 || direction == 3) {
        // East looks left, West looks right, towards the table.
        const int start = direction == 1 ? -60 : 60;
        // For direction 1 the chord starts at −30 degrees and sweeps 200 degrees clockwise. For
        // direction 3 it starts at 90 degrees and sweeps 200 degrees counter-clockwise.
        p.drawChord(head_box, (90 + start - 60) * 16, 200 * 16 * (direction == 1 ? -1 : 1));
        p.setBrush(kOutline);
        const qreal eye = direction == 1 ? -head * 0.25 : head * 0.25;
        p.drawEllipse(QPointF(cx + eye, head_box.center().y()), 1, 1.2);
    }
}

QImage Figure(Sitter sitter, int direction, QSize size) {
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (sitter == Sitter::Robot) {
        PaintRobot(painter, QSizeF(size), direction);
    } else {
        PaintPerson(painter, QSizeF(size), sitter, direction);
    }
    // The painter is ended before the picture is passed on to Keyed.
    painter.end();
    return Keyed(image, kFloor);
}

}  // namespace

QImage SeatFigure(Sitter sitter, int direction, QSize size) {
    return Figure(sitter, direction, size);
}

QImage EmptyChair(int direction, QSize size) {
    QImage image = NewPicture(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(0x8a, 0x5a, 0x2e);
    const QColor cushion(0xb8, 0x8a, 0x4e);
    p.setPen(QPen(kOutline, 1));
    const qreal w = size.width();
    const qreal h = size.height();
    // The seat, then the back on the side away from the table.
    const QRectF seat(w * 0.12, h * 0.35, w * 0.76, h * 0.4);
    QRectF back;
    // The chair back sits at the top for 0, the bottom for 2, the right for 1 and the left for any
    // other value.
    switch (direction) {
        case 0:
            back = QRectF(w * 0.12, 1, w * 0.76, h * 0.38);
            break;
        case 2:
            back = QRectF(w * 0.12, h * 0.62, w * 0.76, h * 0.36);
            break;
        case 1:
            back = QRectF(w * 0.66, h * 0.08, w * 0.3, h * 0.8);
            break;
        default:
            back = QRectF(w * 0.04, h * 0.08, w * 0.3, h * 0.8);
            break;
    }
    p.setBrush(wood);
    p.drawLine(QPointF(w * 0.2, seat.bottom()), QPointF(w * 0.2, h - 1));
    p.drawLine(QPointF(w * 0.8, seat.bottom()), QPointF(w * 0.8, h - 1));
    // For every direction but 2 the back is painted before the cushion, so the seat covers where
    // they overlap. For 2 the back, from 0.62 of the height, is painted afterwards and covers the
    // seat's lower edge.
    if (direction != 2) {
        p.drawRoundedRect(back, 2, 2);
    }
    p.setBrush(cushion);
    p.drawRoundedRect(seat, 2, 2);
    if (direction == 2) {
        p.setBrush(wood);
        p.drawRoundedRect(back, 2, 2);
    }
    p.end();
    return Keyed(image, kFloor);
}

QImage TableTop(const QColor& cloth) {
    QImage image = NewPicture(QSize(43, 38));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0x6a, 0x40, 0x20));
    // The 0.5 inset keeps the 1-pixel rim on whole pixels. The cloth sits 3 pixels inside the rim,
    // and a band lightened to 118% across its upper part.
    p.drawRoundedRect(QRectF(0.5, 0.5, 42, 37), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawRoundedRect(QRectF(3, 3, 37, 32), 6, 6);
    p.setBrush(cloth.lighter(118));
    p.drawRoundedRect(QRectF(5, 5, 33, 12), 5, 5);
    p.end();
    return Keyed(image, kFloor);
}

QImage Kibitzer() {
    QImage image = NewPicture(QSize(25, 59));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kOutline, 1));
    const QColor coat(0x5e, 0x6a, 0x4a);
    const QColor trousers(0x3a, 0x34, 0x30);
    p.setBrush(trousers);
    // The legs are painted first. The coat, reaching down to y 39, covers their tops from y 36,
    // and the arms and head follow over it.
    p.drawRoundedRect(QRectF(7, 36, 5, 21), 1.5, 1.5);
    p.drawRoundedRect(QRectF(13, 36, 5, 21), 1.5, 1.5);
    p.setBrush(coat);
    p.drawRoundedRect(QRectF(4, 14, 17, 25), 4, 4);
    p.drawRoundedRect(QRectF(1.5, 16, 4, 17), 2, 2);
    p.drawRoundedRect(QRectF(19.5, 16, 4, 17), 2, 2);
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(6.5, 1.5, 12, 12));
    p.setBrush(QColor(0x50, 0x40, 0x30));
    p.setPen(Qt::NoPen);
    // The hair is the chord of the head circle from 10 to 170 degrees, its upper part.
    p.drawChord(QRectF(6.5, 1.5, 12, 12), 10 * 16, 160 * 16);
    p.end();
    return Keyed(image, kFloor);
}

}  // namespace art
