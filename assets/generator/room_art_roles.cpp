/*
 * Paints the role badges of the picture view, the list form's role strip, the two 16 x 16 strips
 * of the lobby list and the table chat, the Close button and the room toolboxes. A set of local
 * symbol painters draw into any box in a given colour. BadgePicture and the two strips pass the
 * finished drawing through Keyed, so see-through parts become the key colour over a chosen
 * background. The list form's strip is instead laid flat on the list's green. The player strip and
 * the chat strip share one routine for the marks they have in common, so both show identical
 * images for those roles.
 */
#include <QPainter>
#include <QPainterPath>

#include "assets/generator/button_art.h"
#include "assets/generator/paint_helpers.h"
#include "assets/generator/room_art.h"
#include "assets/generator/room_paint.h"

// The role badges and marks of the lists, and the lists' Close button and toolboxes.

namespace art {
namespace {

// A small rounded badge with a letter, or with a symbol drawn by `symbol`.
template <class Symbol>
QImage BadgePicture(QSize size, const QColor& colour, const QColor& background, Symbol symbol) {
    // The symbol gets the whole picture as its box. The painter is ended before Keyed reads the
    // image, so Keyed sees the finished drawing.
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    symbol(painter, QRectF(QPointF(0, 0), QSizeF(size)), colour);
    painter.end();
    return Keyed(image, background);
}

// The lambda captures the letter by value, so it can still be called after the argument string is
// gone. It draws a rounded box with a dark outline and fits a white bold letter inside. The font
// size is the box height minus 2, for example 10 for a 12-high strip slot.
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

// Starts at the bottom point at 95% of the height and runs two cubic curves up to the dip at 30%.
// The control points lie 10% outside the sides and 5% above the top, so the lobes bulge round
// while staying about within the box.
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

void PaintCross(QPainter& p, const QRectF& box, const QColor& colour) {
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(colour);
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(Qt::white, 1.4));
    // White X between points 30% in from each side, so it covers the middle 40% of the disc.
    const QRectF inner = box.adjusted(box.width() * 0.3, box.height() * 0.3, -box.width() * 0.3,
                                      -box.height() * 0.3);
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomLeft());
}

const QColor kFriend(0xe0, 0x30, 0x40);
const QColor kUndesirable(0x30, 0x30, 0x30);
const QColor kTeacher(0x20, 0x60, 0xc0);
const QColor kHelper(0x20, 0x90, 0x40);
const QColor kStaff(0x70, 0x30, 0xa0);
const QColor kNewcomer(0xe0, 0x80, 0x10);
const QColor kDirector(0x90, 0x20, 0x20);

void PaintBang(QPainter& p, const QRectF& box, const QColor& colour) {
    // Only the mark itself, with no box or outline, sized to the full box height.
    PaintFittedText(p, box, "!",
                    ArtFont("DejaVu Sans", static_cast<int>(box.height()), QFont::Bold), colour);
}

void PaintChairIcon(QPainter& p, const QRectF& box, const QColor& colour) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(colour);
    // Back post at 20% of the width, 60% tall; seat at half height, 60% wide; legs at 25% and 75%
    // of the width, from 65% down to a pixel above the bottom.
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
    // An almond made of two quadratic curves through the top and bottom middle. The pupil is
    // filled in the given colour with a radius of 18% of the width.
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
    // Body inset 15% at the sides, 25% at the top and 10% at the bottom. An antenna runs from one
    // pixel below the top down to the body, and two cyan eyes sit a pixel below the centre, 15% of
    // the width to either side.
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

QImage SeatBadge(Badge badge, QSize size) {
    // Each role maps to a colour and a symbol, and every badge is keyed over kFloor. Newcomer
    // breaks out to the final return, which also catches any value outside the enum.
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
    // Cells start at x = index * 11 + 1, each 9 x 9, so eight fit the 88-wide strip.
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
    // Painting the drawing over a kListGreen picture blends antialiased edges into the green and
    // leaves no key colour, unlike the keyed strips.
    QImage flat = NewPicture(image.size(), kListGreen);
    QPainter under(&flat);
    under.drawImage(0, 0, image);
    return flat;
}

namespace {

// The place of image `index` in a strip of 16 x 16 images.
QRectF StripCell(int index) {
    // A 16-wide slot with a 2-pixel margin; index 3 gives (50, 2, 12, 12).
    return QRectF(index * 16 + 2, 2, 12, 12);
}

// The images a strip of player marks shares with the chat's: friend 0, undesirable 1,
// director 2, top player 3, teacher 11, helper 12, staff 13, newcomer 14.
void PaintPeopleMarks(QPainter& p) {
    PaintHeart(p, StripCell(0), kFriend);
    PaintCross(p, StripCell(1), kUndesirable);
    Letter("D")(p, StripCell(2), kDirector);
    // The star is widened by a pixel each side to 14 x 14, because its points reach the box edge
    // only at the top.
    PaintStar(p, StripCell(3).adjusted(-1, -1, 1, 1), kStar);
    Letter("T")(p, StripCell(11), kTeacher);
    Letter("H")(p, StripCell(12), kHelper);
    Letter("W")(p, StripCell(13), kStaff);
    Letter("N")(p, StripCell(14), kNewcomer);
}

}  // namespace

QImage PlayerRoles() {
    // 240 is fifteen 16-wide slots. Slots 4 to 6 get the chair, eye and robot, and nothing is
    // drawn in slots 7 to 10.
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
    // Only the shared marks and slot 10 are drawn; slots 4 to 9 get nothing.
    QImage image = NewPicture(QSize(240, 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPeopleMarks(p);
    // The table's own notices: a white "i" on a blue disc.
    const QRectF notice = StripCell(10);
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(QColor(0x28, 0x70, 0xc8));
    p.drawEllipse(notice.adjusted(0.5, 0.5, -0.5, -0.5));
    // The letter is fitted into the slot inset by 2, an 8 x 8 box.
    PaintFittedText(p, notice.adjusted(2, 2, -2, -2), "i", ArtFont("DejaVu Sans", 10, QFont::Bold),
                    Qt::white);
    p.end();
    return Keyed(image, kListGreen);
}

QImage CloseButton(bool pressed) {
    // Pressed picks the Chosen look, otherwise Normal.
    return CaptionButton(QSize(43, 26), "Close", button_colour::kPlain,
                         pressed ? ButtonLook::Chosen : ButtonLook::Normal);
}

QImage RoomToolbox(bool lobby) {
    QImage image = NewPicture(QSize(16, 15), QColor(0xc0, 0xc0, 0xc0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // Lobby: a green block beside a white column. Table: a green oval with four navy seat dots at
    // top, bottom, left and right. Half-pixel coordinates put the 1-pixel outlines on whole
    // pixels.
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

}  // namespace art
