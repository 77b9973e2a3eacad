/*
 * Paints the table window's background for each game, the dialog background, and the small pieces
 * laid over them, such as lamps, contract parts, turn arrows, markers, plates, bag and portrait.
 * The 1040 x 780 background has felt on the left 720 columns above a button bar at 724, and a side
 * panel to the right of the felt at full height. TableBackground layers these in a fixed order:
 * felt, then grain, then table, hand frames, panel and bar. Each later layer covers or sits on the
 * earlier ones. The other functions each build a standalone image and share only the palette
 * constants.
 */
#include "assets/generator/tabula1_art.h"

#include "assets/generator/paint_helpers.h"
#include "assets/generator/suit_shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

constexpr int kWidth = 1040;
constexpr int kHeight = 780;
// The felt ends where the side panel begins; the button bar runs below the felt.
constexpr int kFeltWidth = 720;
constexpr int kBarTop = 724;

const QColor kPanel(0x2f, 0x29, 0x26);
const QColor kGold(0xc9, 0xa2, 0x4a);
const QColor kInk(0x1a, 0x1a, 0x1a);

QColor ClothOf(TableGame game) {
    // Bridge, and any value outside the enum, falls through to the green cloth.
    switch (game) {
        case TableGame::Spades:
            return QColor(0x1f, 0x4e, 0x7a);
        case TableGame::Hearts:
            return QColor(0x7a, 0x22, 0x34);
        case TableGame::Bridge:
            break;
    }
    return QColor(0x1d, 0x6b, 0x3c);
}

void PaintFelt(QPainter& painter, const QColor& cloth) {
    // The light is centred 20 pixels above the middle of the window height, with a radius of 540.
    // It shades from the cloth lightened by 118% to darkened by 135% and fills only the felt above
    // the bar.
    QRadialGradient light(QPointF(kFeltWidth / 2.0, kHeight / 2.0 - 20), kFeltWidth * 0.75);
    light.setColorAt(0, cloth.lighter(118));
    light.setColorAt(1, cloth.darker(135));
    painter.fillRect(QRect(0, 0, kFeltWidth, kBarTop), light);
}

// The table in the middle of the felt: a wooden rim around a lighter cloth, where the trick
// is played.
void PaintTable(QPainter& painter, const QColor& cloth) {
    // A 320 x 264 rim whose centre is (360, 360): the middle of the 720-wide felt, and near the
    // middle of the 724 rows above the bar.
    const QRectF rim(200, 228, 320, 264);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the rim moved 6 down at alpha 70, so only its lower edge shows below the wood.
    painter.drawRoundedRect(rim.translated(0, 6), 70, 70);
    QLinearGradient wood(rim.topLeft(), rim.bottomLeft());
    wood.setColorAt(0, QColor(0x8a, 0x5a, 0x2e));
    wood.setColorAt(1, QColor(0x5a, 0x36, 0x18));
    painter.setBrush(wood);
    painter.drawRoundedRect(rim, 70, 70);
    QRadialGradient top(rim.center(), rim.width() * 0.6);
    top.setColorAt(0, cloth.lighter(135));
    top.setColorAt(1, cloth.lighter(105));
    painter.setBrush(top);
    // The cloth is inset 12 with radius 58 (70 - 12), and the highlight inset 20 with radius 50,
    // so all three corners stay concentric.
    painter.drawRoundedRect(rim.adjusted(12, 12, -12, -12), 58, 58);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rim.adjusted(20, 20, -20, -20), 50, 50);
}

// A thin frame around each place where a hand lies (the table window's hand controls, which
// draw their own cloth): top, bottom, left, right.
void PaintHandPlaces(QPainter& painter) {
    // Top, bottom, left and right places. The left and right ones span x 20 to 176 and 544 to 700.
    const QRectF places[4] = {
        {190, 118, 340, 92}, {190, 596, 340, 100}, {20, 282, 156, 196}, {544, 282, 156, 196}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& place : places) {
        painter.setPen(QPen(QColor(0, 0, 0, 60), 3));
        // The shadow is widened 4 at the bottom but only 2 at the top, so it falls below the
        // frame. The gold line at alpha 150 then hugs each place 2.5 outside.
        painter.drawRoundedRect(place.adjusted(-3, -2, 3, 4), 5, 5);
        painter.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 150), 1.2));
        painter.drawRoundedRect(place.adjusted(-2.5, -2.5, 2.5, 2.5), 4, 4);
    }
}

void PaintPanel(QPainter& painter) {
    // Shades from x 720 to 1040. The first 5%, about 16 pixels, darkens towards the felt.
    QLinearGradient shade(QPointF(kFeltWidth, 0), QPointF(kWidth, 0));
    shade.setColorAt(0, kPanel.darker(120));
    shade.setColorAt(0.05, kPanel);
    shade.setColorAt(1, kPanel.lighter(112));
    painter.fillRect(QRect(kFeltWidth, 0, kWidth - kFeltWidth, kHeight), shade);
    painter.setPen(QPen(kGold, 2));
    // A 2-wide pen centred on x 721 spans 720 to 722, the seam between felt and panel.
    painter.drawLine(QPointF(kFeltWidth + 1, 0), QPointF(kFeltWidth + 1, kHeight));
}

void PaintBar(QPainter& painter) {
    QLinearGradient shade(QPointF(0, kBarTop), QPointF(0, kHeight));
    shade.setColorAt(0, kPanel.lighter(115));
    shade.setColorAt(1, kPanel.darker(110));
    // The bar is 56 high and lies under the felt only; the panel already covers the right side
    // down to the bottom.
    painter.fillRect(QRect(0, kBarTop, kFeltWidth, kHeight - kBarTop), shade);
    painter.setPen(QPen(kGold, 2));
    painter.drawLine(QPointF(0, kBarTop + 1), QPointF(kFeltWidth, kBarTop + 1));
}

}  // namespace

QImage TableBackground(TableGame game) {
    QImage image = NewPicture(QSize(kWidth, kHeight), kPanel);
    const QColor cloth = ClothOf(game);
    {
        QPainter painter(&image);
        PaintFelt(painter, cloth);
    }
    // Each game adds its own value to the seed, so each cloth gets a different grain.
    AddGrain(image, 3, 0x7ab1e + static_cast<unsigned>(game));
    QPainter painter(&image);
    PaintTable(painter, cloth);
    PaintHandPlaces(painter);
    PaintPanel(painter);
    PaintBar(painter);
    return image;
}

QImage DialogBackground(QSize size) {
    QImage image = NewPicture(size, QColor(0x22, 0x4a, 0x32));
    {
        QPainter painter(&image);
        QLinearGradient shade(QPointF(0, 0), QPointF(0, size.height()));
        shade.setColorAt(0, QColor(0x27, 0x5c, 0x3c));
        shade.setColorAt(1, QColor(0x17, 0x3c, 0x27));
        painter.fillRect(image.rect(), shade);
    }
    AddGrain(image, 3, 0xd1a1 + static_cast<unsigned>(size.width()));
    QPainter painter(&image);
    // An 18-row title strip in the panel colour, with a gold line at 18.5 under it. The 2-wide
    // frame pen at (1, 1) covers pixels 0 to 2 on every side.
    painter.fillRect(QRect(0, 0, size.width(), 18), kPanel);
    painter.setPen(QPen(kGold, 1));
    painter.drawLine(QPointF(0, 18.5), QPointF(size.width(), 18.5));
    painter.setPen(QPen(kGold.darker(130), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return image;
}

QImage Lamp(int quality) {
    const QColor colours[4] = {QColor(0x3c, 0xd0, 0x4a), QColor(0xf0, 0xb0, 0x20),
                               QColor(0xe0, 0x30, 0x28), QColor(0x9a, 0x9a, 0x9a)};
    // quality & 3 keeps the index in 0 to 3, so 4 picks the same colour as 0.
    const QColor colour = colours[quality & 3];
    QImage image = NewPicture(QSize(14, 14));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The light sits at (5, 5), up and left of the disc's centre (7, 7), so the glass looks lit
    // from the top left.
    QRadialGradient glass(QPointF(5, 5), 8);
    glass.setColorAt(0, colour.lighter(160));
    glass.setColorAt(1, colour.darker(120));
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(glass);
    painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return image;
}

QImage ContractCanvas() {
    QImage image = NewPicture(QSize(46, 14));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf7, 0xf3, 0xe3));
    painter.drawRoundedRect(QRectF(0, 0, 46, 14), 3, 3);
    return image;
}

QImage ContractLevel(int level) {
    QImage image = NewPicture(QSize(12, 14));
    QPainter painter(&image);
    PaintFittedText(painter, QRectF(0, 0, 12, 14), QString::number(level),
                    ArtFont("DejaVu Sans", 12, QFont::Bold), kInk);
    return image;
}

QImage ContractStrain(int strain) {
    QImage image = NewPicture(QSize(17, 14));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Strains 0 to 3 draw the suit symbol; strains from 4 up draw "NT".
    if (strain < kSuits) {
        PaintSuit(painter, strain, QRectF(3, 1.5, 11, 11));
    } else {
        PaintFittedText(painter, QRectF(0, 0, 17, 14), "NT",
                        ArtFont("DejaVu Sans Condensed", 11, QFont::Bold), kInk);
    }
    return image;
}

QImage ContractDoubling(int doubling) {
    QImage image = NewPicture(QSize(17, 14));
    QPainter painter(&image);
    // 2 writes "XX", and any other value "X".
    PaintFittedText(painter, QRectF(0, 0, 17, 14), doubling == 2 ? "XX" : "X",
                    ArtFont("DejaVu Sans Condensed", 11, QFont::Bold), QColor(0xc0, 0x20, 0x20));
    return image;
}

QImage TurnArrow(int position, bool glow) {
    QImage image = NewPicture(QSize(24, 24));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the centre makes the turn spin the arrow about the middle. Qt turns
    // clockwise on screen, so position 1 turns the downward arrow to point left.
    painter.translate(12, 12);
    // Pointing down at the bottom seat, then turned towards the others.
    const int turns[4] = {0, 90, 180, 270};
    painter.rotate(turns[position & 3]);
    // With glow, only the halo is drawn and the function returns before the arrow. The halo fades
    // to fully transparent at radius 11.
    if (glow) {
        QRadialGradient halo(QPointF(0, 0), 11);
        halo.setColorAt(0, QColor(0xff, 0xe0, 0x80, 200));
        halo.setColorAt(1, QColor(0xff, 0xe0, 0x80, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(QRectF(-11, -11, 22, 22));
        return image;
    }
    QPainterPath arrow;
    // The base is at y -6 and the tip at (0, 9), so with no turn the arrow points down.
    arrow.moveTo(-9, -6);
    arrow.lineTo(9, -6);
    arrow.lineTo(0, 9);
    arrow.closeSubpath();
    painter.setPen(QPen(kGold.darker(160), 1.2));
    painter.setBrush(QColor(0xff, 0xd4, 0x4a));
    painter.drawPath(arrow);
    return image;
}

QImage SeatMarker(bool bright) {
    QImage image = NewPicture(QSize(18, 18));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(bright ? QColor(0xff, 0xd4, 0x4a) : kGold);
    painter.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    return image;
}

QImage CountPlate(int colour) {
    // Dark tints, so the count written over the plate in light ink reads.
    const QColor colours[4] = {QColor(0x2c, 0x3a, 0x52), QColor(0x24, 0x4a, 0x5a),
                               QColor(0x5a, 0x2a, 0x2c), QColor(0x2e, 0x4a, 0x2a)};
    QImage image = NewPicture(QSize(44, 32));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd8, 0xc8, 0x90), 1));
    // colour & 3 keeps the index in 0 to 3.
    painter.setBrush(colours[colour & 3]);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 43, 31), 5, 5);
    // A small card standing for the tricks, left of where the count is written.
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(3.5, 9.5, 9, 13), 2, 2);
    return image;
}

QImage BagPicture() {
    QImage image = NewPicture(QSize(34, 28));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor cloth(0x7a, 0x52, 0x2c);
    painter.setPen(QPen(QColor(0xd8, 0xc8, 0x90), 1));
    painter.setBrush(cloth);
    // The tied neck, then the round body where the count is written.
    QPainterPath neck;
    neck.moveTo(12.5, 1.5);
    neck.lineTo(21.5, 1.5);
    neck.lineTo(19.5, 7.5);
    neck.lineTo(14.5, 7.5);
    neck.closeSubpath();
    painter.drawPath(neck);
    // The body starts at y 7.5, where the neck ends, and the thicker 1.5 line there draws the tie
    // across the join.
    painter.drawRoundedRect(QRectF(4.5, 7.5, 25, 19.5), 9, 8);
    painter.setPen(QPen(QColor(0xd8, 0xc8, 0x90), 1.5));
    painter.drawLine(QPointF(13, 7.5), QPointF(21, 7.5));
    return image;
}

QImage VulnerabilityPlate(bool vulnerable) {
    QImage image = NewPicture(QSize(67, 15));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xd8, 0xc8, 0x90), 1));
    painter.setBrush(vulnerable ? QColor(0xb0, 0x24, 0x24) : QColor(0x2e, 0x6e, 0x3a));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 66, 14), 4, 4);
    PaintFittedText(painter, QRectF(2, 0, 63, 15), vulnerable ? "VULNERABLE" : "NOT VUL.",
                    ArtFont("DejaVu Sans Condensed", 10, QFont::Bold), Qt::white);
    return image;
}

QImage StockPortrait(QSize size) {
    QImage image = NewPicture(size, QColor(0x3a, 0x4a, 0x5a));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb8, 0xc4, 0xd0));
    const qreal w = size.width();
    const qreal h = size.height();
    painter.drawEllipse(QRectF(w * 0.32, h * 0.16, w * 0.36, h * 0.34));
    // The body starts at 56% of the height and is 50% tall, reaching 106%, so it runs past the
    // bottom edge and is cut off there.
    painter.drawRoundedRect(QRectF(w * 0.16, h * 0.56, w * 0.68, h * 0.5), w * 0.3, w * 0.3);
    return image;
}

}  // namespace art
