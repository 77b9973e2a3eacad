#include "assets/generator/room_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "assets/generator/button_art.h"
#include "assets/generator/paint_helpers.h"
#include "assets/generator/table_art.h"

namespace art {
namespace {

// The picture view's floor and the lists' green, under the keyed edges.
const QColor kFloor(124, 134, 104);
const QColor kListGreen(204, 220, 204);
const QColor kSkin(0xf1, 0xc2, 0x9a);
const QColor kOutline(0x2a, 0x24, 0x20);

// Makes a drawing on transparent keyed: faint pixels become magenta, the rest opaque over
// `background`.
QImage Keyed(const QImage& drawn, const QColor& background) {
    QImage keyed(drawn.size(), QImage::Format_RGB32);
    const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha < 100) {
                keyed.setPixel(x, y, kKeyColour.rgb());
                continue;
            }
            const auto blend = [&](int colour, int under) {
                return (colour * alpha + under * (255 - alpha)) / 255;
            };
            keyed.setPixel(
                x, y,
                qRgb(blend(qRed(pixel), background.red()), blend(qGreen(pixel), background.green()),
                     blend(qBlue(pixel), background.blue())));
        }
    }
    return keyed;
}

struct Look {
    QColor body;
    QColor trim;
    QColor hair;
    bool long_hair;
};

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
    const QRectF body(s.width() * 0.1, head_box.bottom() + 2, s.width() * 0.8,
                      s.height() - head_box.bottom() - 4);
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(look.hair);
    p.drawRect(QRectF(body.center().x() - body.width() * 0.25, body.top() + 5, body.width() * 0.5,
                      body.height() * 0.3));
    p.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(0xf0, 0x50, 0x40), QColor(0x60, 0xe0, 0x60), look.trim};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(body.center().x() + (i - 1) * body.width() * 0.15,
                              body.top() + 5 + body.height() * 0.15),
                      1.3, 1.3);
    }
}

void PaintPerson(QPainter& p, QSizeF s, Sitter sitter, int direction) {
    const Look look = LookOf(sitter);
    const qreal head = std::min(s.width() * 0.55, 16.0);
    const qreal cx = s.width() / 2;
    const QRectF head_box(cx - head / 2, 2, head, head);
    // Body: shoulders and a seated torso, widest at the shoulders.
    QPainterPath body;
    const qreal top = head_box.bottom() - 1;
    const qreal shoulder = s.width() * 0.46;
    body.moveTo(cx - shoulder * 0.55, top);
    body.quadTo(cx - shoulder, top, cx - shoulder, top + 8);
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
    painter.end();
    return Keyed(image, kFloor);
}

// A small rounded badge with a letter, or with a symbol drawn by `symbol`.
template <class Symbol>
QImage BadgePicture(QSize size, const QColor& colour, const QColor& background, Symbol symbol) {
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    symbol(painter, QRectF(QPointF(0, 0), QSizeF(size)), colour);
    painter.end();
    return Keyed(image, background);
}

auto Letter(const QString& letter) {
    return [letter](QPainter& p, const QRectF& box, const QColor& colour) {
        p.setPen(QPen(kOutline, 0.8));
        p.setBrush(colour);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        PaintFittedText(p, box.adjusted(1.5, 1, -1.5, -1), letter,
                        ArtFont("DejaVu Sans", static_cast<int>(box.height()) - 2, QFont::Bold),
                        Qt::white);
    };
}

void PaintHeart(QPainter& p, const QRectF& box, const QColor& colour) {
    QPainterPath heart;
    const qreal w = box.width();
    const qreal h = box.height();
    heart.moveTo(box.left() + w / 2, box.top() + h * 0.95);
    heart.cubicTo(box.left() - w * 0.1, box.top() + h * 0.5, box.left() + w * 0.05,
                  box.top() - h * 0.05, box.left() + w / 2, box.top() + h * 0.3);
    heart.cubicTo(box.right() - w * 0.05, box.top() - h * 0.05, box.right() + w * 0.1,
                  box.top() + h * 0.5, box.left() + w / 2, box.top() + h * 0.95);
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(colour);
    p.drawPath(heart);
}

void PaintStar(QPainter& p, const QRectF& box, const QColor& colour) {
    QPolygonF star;
    const QPointF centre = box.center();
    const qreal outer = std::min(box.width(), box.height()) / 2;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : outer * 0.45;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(0x8a, 0x60, 0x00), 0.5));
    p.setBrush(colour);
    p.drawPolygon(star);
}

void PaintCross(QPainter& p, const QRectF& box, const QColor& colour) {
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(colour);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(Qt::white, 1.4));
    const QRectF inner = box.adjusted(box.width() * 0.3, box.height() * 0.3, -box.width() * 0.3,
                                      -box.height() * 0.3);
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomLeft());
}

const QColor kFriend(0xe0, 0x30, 0x40);
const QColor kUndesirable(0x30, 0x30, 0x30);
const QColor kStar(0xf8, 0xc8, 0x20);
const QColor kTeacher(0x20, 0x60, 0xc0);
const QColor kHelper(0x20, 0x90, 0x40);
const QColor kStaff(0x70, 0x30, 0xa0);
const QColor kNewcomer(0xe0, 0x80, 0x10);
const QColor kDirector(0x90, 0x20, 0x20);

void PaintSuitedMan(QPainter& p, const QRectF& box, const QColor& colour) {
    // A man in a suit: head and shoulders.
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(box.left() + box.width() * 0.1, box.top() + box.height() * 0.45,
                             box.width() * 0.8, box.height() * 0.55),
                      2, 2);
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(box.center().x() - box.width() * 0.22, box.top(), box.width() * 0.44,
                         box.height() * 0.45));
}

void PaintBang(QPainter& p, const QRectF& box, const QColor& colour) {
    PaintFittedText(p, box, "!",
                    ArtFont("DejaVu Sans", static_cast<int>(box.height()), QFont::Bold), colour);
}

void PaintChairIcon(QPainter& p, const QRectF& box, const QColor& colour) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(colour);
    p.drawRect(QRectF(box.left() + box.width() * 0.2, box.top() + 1, box.width() * 0.2,
                      box.height() * 0.6));
    p.drawRect(QRectF(box.left() + box.width() * 0.2, box.top() + box.height() * 0.5,
                      box.width() * 0.6, box.height() * 0.15));
    p.drawLine(QPointF(box.left() + box.width() * 0.75, box.top() + box.height() * 0.65),
               QPointF(box.left() + box.width() * 0.75, box.bottom() - 1));
    p.drawLine(QPointF(box.left() + box.width() * 0.25, box.top() + box.height() * 0.65),
               QPointF(box.left() + box.width() * 0.25, box.bottom() - 1));
}

void PaintWatcher(QPainter& p, const QRectF& box, const QColor& colour) {
    // An eye.
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    QPainterPath eye;
    eye.moveTo(box.left() + 1, box.center().y());
    eye.quadTo(box.center().x(), box.top(), box.right() - 1, box.center().y());
    eye.quadTo(box.center().x(), box.bottom(), box.left() + 1, box.center().y());
    p.drawPath(eye);
    p.setBrush(colour);
    p.drawEllipse(box.center(), box.width() * 0.18, box.width() * 0.18);
}

void PaintRobotIcon(QPainter& p, const QRectF& box, const QColor& colour) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(colour);
    p.drawRoundedRect(box.adjusted(box.width() * 0.15, box.height() * 0.25, -box.width() * 0.15,
                                   -box.height() * 0.1),
                      2, 2);
    p.drawLine(QPointF(box.center().x(), box.top() + 1),
               QPointF(box.center().x(), box.top() + box.height() * 0.25));
    p.setBrush(QColor(0x4c, 0xe0, 0xf0));
    p.drawEllipse(QPointF(box.center().x() - box.width() * 0.15, box.center().y() + 1), 1.4, 1.4);
    p.drawEllipse(QPointF(box.center().x() + box.width() * 0.15, box.center().y() + 1), 1.4, 1.4);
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
    p.drawChord(QRectF(6.5, 1.5, 12, 12), 10 * 16, 160 * 16);
    p.end();
    return Keyed(image, kFloor);
}

QImage SeatBadge(Badge badge, QSize size) {
    switch (badge) {
        case Badge::Teacher:
            return BadgePicture(size, kTeacher, kFloor, Letter("T"));
        case Badge::Helper:
            return BadgePicture(size, kHelper, kFloor, Letter("H"));
        case Badge::Staff:
            return BadgePicture(size, kStaff, kFloor, Letter("W"));
        case Badge::Friend:
            return BadgePicture(size, kFriend, kFloor, PaintHeart);
        case Badge::Undesirable:
            return BadgePicture(size, kUndesirable, kFloor, PaintCross);
        case Badge::TopPlayer:
            return BadgePicture(size, kStar, kFloor, PaintStar);
        case Badge::Director:
            return BadgePicture(size, kDirector, kFloor, PaintSuitedMan);
        case Badge::Newcomer:
            break;
    }
    return BadgePicture(size, kNewcomer, kFloor, Letter("N"));
}

QImage ListRoles() {
    QImage image = NewPicture(QSize(88, 10));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto cell = [](int index) { return QRectF(index * 11 + 1, 0.5, 9, 9); };
    PaintHeart(p, cell(0), kFriend);
    PaintCross(p, cell(1), kUndesirable);
    PaintSuitedMan(p, cell(2), QColor(0x2c, 0x3e, 0x6e));
    PaintStar(p, cell(3), kStar);
    PaintBang(p, cell(4), QColor(0xd0, 0x10, 0x10));
    Letter("T")(p, cell(5), kTeacher);
    Letter("H")(p, cell(6), kHelper);
    Letter("W")(p, cell(7), kStaff);
    p.end();
    QImage flat = NewPicture(image.size(), kListGreen);
    QPainter under(&flat);
    under.drawImage(0, 0, image);
    return flat;
}

namespace {

// The place of image `index` in a strip of 16 x 16 images.
QRectF StripCell(int index) {
    return QRectF(index * 16 + 2, 2, 12, 12);
}

// The images a strip of player marks shares with the chat's: friend 0, undesirable 1,
// director 2, top player 3, teacher 11, helper 12, staff 13, newcomer 14.
void PaintPeopleMarks(QPainter& p) {
    PaintHeart(p, StripCell(0), kFriend);
    PaintCross(p, StripCell(1), kUndesirable);
    Letter("D")(p, StripCell(2), kDirector);
    PaintStar(p, StripCell(3).adjusted(-1, -1, 1, 1), kStar);
    Letter("T")(p, StripCell(11), kTeacher);
    Letter("H")(p, StripCell(12), kHelper);
    Letter("W")(p, StripCell(13), kStaff);
    Letter("N")(p, StripCell(14), kNewcomer);
}

}  // namespace

QImage PlayerRoles() {
    QImage image = NewPicture(QSize(240, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPeopleMarks(p);
    PaintChairIcon(p, StripCell(4), QColor(0x8a, 0x5a, 0x2e));
    PaintWatcher(p, StripCell(5), QColor(0x30, 0x60, 0xa0));
    PaintRobotIcon(p, StripCell(6), QColor(0x9a, 0xa4, 0xae));
    p.end();
    return Keyed(image, kListGreen);
}

QImage ChatIcons() {
    QImage image = NewPicture(QSize(240, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPeopleMarks(p);
    // The table's own notices: a white "i" on a blue disc.
    const QRectF notice = StripCell(10);
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(QColor(0x28, 0x70, 0xc8));
    p.drawEllipse(notice.adjusted(0.5, 0.5, -0.5, -0.5));
    PaintFittedText(p, notice.adjusted(2, 2, -2, -2), "i", ArtFont("DejaVu Sans", 10, QFont::Bold),
                    Qt::white);
    p.end();
    return Keyed(image, kListGreen);
}

QImage CloseButton(bool pressed) {
    return CaptionButton(QSize(43, 26), "Close", button_colour::kPlain,
                         pressed ? ButtonLook::Chosen : ButtonLook::Normal);
}

QImage RoomToolbox(bool lobby) {
    QImage image = NewPicture(QSize(16, 15), QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0x3c, 0x8c, 0x4c));
    if (lobby) {
        p.drawRect(QRectF(1.5, 2.5, 8, 10));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10.5, 2.5, 4, 10));
    } else {
        p.drawEllipse(QRectF(3.5, 3.5, 9, 8));
        p.setBrush(QColor(0x2c, 0x3e, 0x6e));
        for (const QPointF& seat :
             {QPointF(8, 1.5), QPointF(8, 13.5), QPointF(1.5, 7.5), QPointF(14.5, 7.5)}) {
            p.drawEllipse(seat, 1.3, 1.3);
        }
    }
    return image;
}

namespace {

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
    const auto cell = [](int index) { return QRectF(index * 11 + 0.5, 0.5, 10, 10); };
    PaintFace(p, cell(0), true);
    PaintFace(p, cell(1), false);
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

}  // namespace art

namespace art {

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
        p.drawRoundedRect(seat, 6, 6);
    }
    return image;
}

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
        const qreal side = direction == 0 ? -1 : 1;
        shaft.lineTo(21.5, 28);
        shaft.quadTo(21.5, 18, 21.5 + side * 8, 18);
        head << QPointF(21.5 + side * 19, 18) << QPointF(21.5 + side * 7, 8.5)
             << QPointF(21.5 + side * 7, 27.5);
    }
    p.drawPath(shaft);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    return image;
}

}  // namespace art
