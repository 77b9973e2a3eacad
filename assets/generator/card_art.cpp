/*
 * Draws playing cards. FaceSheet lays out every face in a grid of rank columns and suit rows,
 * putting card n at column n % kRanks and row n / kRanks. PaintFace draws each card from one
 * shared FaceGeometry: first the body and both corner indices, then an ace symbol, a court figure
 * or the number pips, chosen by rank. CardBack and EmptyCard each draw a single card-sized
 * picture.
 */
#include "assets/generator/card_art.h"

#include "assets/generator/court_art.h"
#include "assets/generator/paint_helpers.h"
#include "assets/generator/suit_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <vector>

namespace art {
namespace {

// Rank index 0 is "2", so the face value of a number card is rank + 2; index 9 is the jack and 12
// the ace.
const char* const kRankTexts[kRanks] = {"2", "3",  "4", "5", "6", "7", "8",
                                        "9", "10", "J", "Q", "K", "A"};

constexpr int kJack = 9;
constexpr int kAce = 12;

// Where the parts of a face lie; everything scales with the card size. The corner index must
// fit in the strip a fanned card leaves visible (a fifth of the card's width); the pips keep a
// tenth of the card's height clear above and below, away from the index.
struct FaceGeometry {
    // For a 52 x 67 card: index_width = 52 * 0.2 - 1 = 9.4, and rank_box is 9.4 x 12.73. pip_area
    // starts at x 13.4, is 52 - 26.8 = 25.2 wide, and runs from y 6.7 for 53.6 pixels. pip_size is
    // round(9.38) = 9.
    explicit FaceGeometry(QSize card)
        : width(card.width()),
          height(card.height()),
          radius(card.width() * 0.09),
          index_width(card.width() * 0.2 - 1.0),
          rank_box(1.0, 2.0, index_width, card.height() * 0.19),
          suit_box(1.0 + index_width * 0.08, rank_box.bottom() + 1.5, index_width * 0.84,
                   index_width * 0.84),
          pip_area(index_width + 4.0, card.height() * 0.1, card.width() - 2 * (index_width + 4.0),
                   card.height() * 0.8),
          pip_size(std::round(card.height() * 0.14)) {}

    int width;
    int height;
    qreal radius;
    qreal index_width;
    QRectF rank_box;
    QRectF suit_box;
    QRectF pip_area;
    qreal pip_size;
};

// Pip centres of the number cards, as fractions of the pip area: x 0, 0.5 or 1 (left, middle,
// right column), y from 0 (top) to 1 (bottom).
using PipLayout = std::vector<QPointF>;

PipLayout PipsOf(int rank) {
    const PipLayout corners = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const PipLayout sides = {{0, 0.5}, {1, 0.5}};
    const PipLayout third_columns = {{0, 1.0 / 3}, {0, 2.0 / 3}, {1, 1.0 / 3}, {1, 2.0 / 3}};
    PipLayout pips;
    auto add = [&pips](const PipLayout& more) {
        pips.insert(pips.end(), more.begin(), more.end());
    };
    // The switch is on the face value. Court and ace ranks match no case and would get an empty
    // layout, but PaintFace never calls this for them.
    switch (rank + 2) {
        case 2:
            add({{0.5, 0}, {0.5, 1}});
            break;
        case 3:
            add({{0.5, 0}, {0.5, 0.5}, {0.5, 1}});
            break;
        case 4:
            add(corners);
            break;
        case 5:
            add(corners);
            add({{0.5, 0.5}});
            break;
        case 6:
            add(corners);
            add(sides);
            break;
        case 7:
            add(corners);
            add(sides);
            add({{0.5, 0.25}});
            break;
        case 8:
            add(corners);
            add(sides);
            add({{0.5, 0.25}, {0.5, 0.75}});
            break;
        case 9:
            add(corners);
            add(third_columns);
            add({{0.5, 0.5}});
            break;
        case 10:
            add(corners);
            add(third_columns);
            add({{0.5, 1.0 / 6}, {0.5, 5.0 / 6}});
            break;
    }
    return pips;
}

QRectF Centred(QPointF centre, qreal width, qreal height) {
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

// The rank and the suit under it, at the top left and turned round at the bottom right.
void PaintIndex(QPainter& painter, const FaceGeometry& g, int suit, int rank) {
    const QFont font =
        ArtFont("DejaVu Sans Condensed", static_cast<int>(g.rank_box.height()), QFont::Bold);
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            // Translating to the far corner and turning 180 degrees places the same top-left boxes
            // upside down at the bottom right.
            painter.translate(g.width, g.height);
            painter.rotate(180);
        }
        PaintFittedText(painter, g.rank_box, kRankTexts[rank], font, SuitColour(suit));
        PaintSuit(painter, suit, g.suit_box);
        painter.restore();
    }
}

void PaintPips(QPainter& painter, const FaceGeometry& g, int suit, int rank) {
    const qreal inset = g.pip_size / 2;
    // Pip centres are inset by half a pip, so a pip at fraction 0 or 1 still lies wholly inside
    // pip_area.
    const QRectF centres = g.pip_area.adjusted(inset, inset, -inset, -inset);
    for (const QPointF& pip : PipsOf(rank)) {
        const QPointF centre(centres.left() + pip.x() * centres.width(),
                             centres.top() + pip.y() * centres.height());
        // The last argument is true only for pips strictly below the middle, so a pip at y 0.5
        // counts with the upper ones.
        PaintSuit(painter, suit, Centred(centre, g.pip_size * 0.9, g.pip_size), pip.y() > 0.5);
    }
}

void PaintAce(QPainter& painter, const FaceGeometry& g, int suit) {
    const qreal size = g.width * 0.46;
    PaintSuit(painter, suit, Centred(g.pip_area.center(), size * 0.9, size));
}

// Jack, queen and king: a framed double-ended figure between the two corner indices.
void PaintCourt(QPainter& painter, const FaceGeometry& g, int suit, int rank) {
    const qreal side = g.index_width + 2.5;
    const QRectF frame(side, 3.5, g.width - 2 * side, g.height - 7.0);
    // rank - kJack gives 0 for the jack, 1 for the queen and 2 for the king.
    PaintCourtFigure(painter, frame, suit, static_cast<Court>(rank - kJack));
}

void PaintFace(QPainter& painter, const FaceGeometry& g, int card) {
    // Cards are numbered suit * kRanks + rank, which matches the sheet's row-and-column layout in
    // FaceSheet.
    const int suit = card / kRanks;
    const int rank = card % kRanks;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.0));
    painter.setBrush(QColor(0xff, 0xfe, 0xfa));
    painter.drawRoundedRect(QRectF(0.5, 0.5, g.width - 1, g.height - 1), g.radius, g.radius);
    painter.restore();
    PaintIndex(painter, g, suit, rank);
    if (rank == kAce) {
        PaintAce(painter, g, suit);
    } else if (rank >= kJack) {
        PaintCourt(painter, g, suit, rank);
    } else {
        PaintPips(painter, g, suit, rank);
    }
}

}  // namespace

QImage FaceSheet(QSize card) {
    QImage sheet = NewPicture(QSize(card.width() * kRanks, card.height() * kSuits));
    QPainter painter(&sheet);
    const FaceGeometry geometry(card);
    for (int n = 0; n < kRanks * kSuits; ++n) {
        painter.save();
        painter.translate((n % kRanks) * card.width(), (n / kRanks) * card.height());
        PaintFace(painter, geometry, n);
        painter.restore();
    }
    return sheet;
}

QImage CardBack(QSize size) {
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline(0.5, 0.5, size.width() - 1, size.height() - 1);
    const qreal radius = size.width() * 0.09;
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.0));
    painter.setBrush(QColor(0xff, 0xfe, 0xfa));
    painter.drawRoundedRect(outline, radius, radius);

    const QRectF inner = outline.adjusted(3, 3, -3, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x3f, 0x8c));
    painter.drawRoundedRect(inner, radius / 2, radius / 2);
    // A lattice of light diagonals.
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(0x6f, 0x8f, 0xd8), 1.0));
    // Starting a card height to the left and stepping 6 pixels makes the 45-degree lines cover the
    // whole inner area. The clip rectangle confines them to it.
    for (qreal d = -size.height(); d < size.width() + size.height(); d += 6) {
        painter.drawLine(QPointF(d, 0), QPointF(d + size.height(), size.height()));
        painter.drawLine(QPointF(d, size.height()), QPointF(d + size.height(), 0));
    }
    // Clipping is turned off so the gold outline is drawn whole along the inner edge, not cut at
    // the clip boundary.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0xc9, 0xa2, 0x3c), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, radius / 2, radius / 2);
    return image;
}

QImage EmptyCard(QSize size) {
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = size.width() * 0.09;
    // The outline is a translucent white dash of 3 on, 2 off over a faint white fill, so the empty
    // slot lets its ground show through.
    QPen pen(QColor(255, 255, 255, 200), 1.5);
    pen.setDashPattern({3, 2});
    painter.setPen(pen);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), radius, radius);
    return image;
}

}  // namespace art
