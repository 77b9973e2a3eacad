/*
 * Composes the legend dialog picture. It starts from DialogBackground, centres a title chosen by
 * kind, then fills a left and a right column with sections through PaintSection. Each section
 * answers its height so the next one in the column starts 12 pixels below it. The marks come from
 * other generators: seat badges, lamps, the turn arrow, contract parts, chat icons and a caption
 * button. Those painted on the key colour pass through Unkeyed first. The kind decides the extra
 * rows: bets for spades, contracts otherwise, and the director's marks for tournaments.
 */
#include "assets/generator/legend_art.h"

#include <QPainter>

#include <vector>

#include "assets/generator/button_art.h"
#include "assets/generator/paint_helpers.h"
#include "assets/generator/room_art.h"
#include "assets/generator/tabula1_art.h"

namespace art {
namespace {

const QSize kSize(680, 514);
const QColor kText(0xf2, 0xf2, 0xf2);
const QColor kHeading(0xe6, 0xc8, 0x7a);
const QColor kRule(0xc9, 0xa2, 0x4a, 110);

constexpr int kRow = 30;
constexpr int kMarkWidth = 58;

// One entry: its mark drawn in the mark's cell, then its meaning.
struct Entry {
    QImage mark;
    QString meaning;
};

// A picture drawn on the keyed colour, that colour left out.
QImage Unkeyed(const QImage& keyed) {
    // Converts to a non-premultiplied format so pixels can be read and set as plain colours. Only
    // pixels that equal kKeyColour exactly, alpha included, turn transparent. Antialiased edge
    // pixels blended with the key colour keep their blend.
    QImage image = keyed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == kKeyColour) {
                image.setPixelColor(x, y, Qt::transparent);
            }
        }
    }
    return image;
}

// The chat's image `index` of the strip.
QImage ChatIcon(int index) {
    // The chat icons sit side by side, 16 pixels wide, in one strip. Index 10, for example, is
    // copied from x 160.
    return Unkeyed(ChatIcons().copy(index * 16, 0, 16, 16));
}

QImage BadgeMark(Badge badge) {
    return Unkeyed(SeatBadge(badge, QSize(18, 18)));
}

// The marks of several pictures side by side.
QImage Row(const std::vector<QImage>& marks) {
    // Each mark adds its width plus a 3-pixel gap, and the last gap is taken off afterwards. Two
    // 16-pixel marks give 16 + 3 + 16 + 3 − 3 = 35. The std::max calls keep an empty list from
    // making a zero-sized picture.
    int width = 0;
    int height = 0;
    for (const QImage& mark : marks) {
        width += mark.width() + 3;
        height = std::max(height, mark.height());
    }
    QImage row = NewPicture(QSize(std::max(width - 3, 1), std::max(height, 1)));
    QPainter painter(&row);
    int x = 0;
    for (const QImage& mark : marks) {
        // Each mark is centred vertically against the tallest one.
        painter.drawImage(x, (height - mark.height()) / 2, mark);
        x += mark.width() + 3;
    }
    return row;
}

QImage Word(const QString& text, const QColor& colour, int width) {
    // A 20-pixel-high rounded tag of the given width. The text is squeezed into width − 4 if it is
    // wider.
    QImage image = NewPicture(QSize(width, 20));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRule, 1));
    painter.setBrush(QColor(0x1a, 0x1a, 0x1a, 120));
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, 19), 4, 4);
    PaintFittedText(painter, QRectF(2, 0, width - 4, 20), text,
                    ArtFont("DejaVu Sans", 12, QFont::Bold), colour);
    return image;
}

// A section: its heading over its entries; answers the height it took.
int PaintSection(QPainter& painter, QPoint at, int width, const QString& heading,
                 const std::vector<Entry>& entries) {
    // Layout: a 20-pixel heading, a rule at +21.5 so the 1-pixel line falls on one pixel row, then
    // 30-pixel rows from +26.
    painter.setFont(ArtFont("DejaVu Sans", 14, QFont::Bold));
    painter.setPen(kHeading);
    painter.drawText(QRect(at.x(), at.y(), width, 20), Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setPen(QPen(kRule, 1));
    painter.drawLine(QPointF(at.x(), at.y() + 21.5), QPointF(at.x() + width, at.y() + 21.5));
    int y = at.y() + 26;
    const QFont text = ArtFont("DejaVu Sans", 12, QFont::Normal);
    for (const Entry& entry : entries) {
        // Marks wider than kMarkWidth are scaled down keeping their aspect ratio. Narrower marks
        // keep their size and are centred in the 58-pixel cell.
        const QImage mark = entry.mark.width() > kMarkWidth
                                ? entry.mark.scaledToWidth(kMarkWidth, Qt::SmoothTransformation)
                                : entry.mark;
        painter.drawImage(at.x() + (kMarkWidth - mark.width()) / 2, y + (kRow - mark.height()) / 2,
                          mark);
        painter.setFont(text);
        painter.setPen(kText);
        painter.drawText(QRect(at.x() + kMarkWidth + 10, y, width - kMarkWidth - 10, kRow),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.meaning);
        y += kRow;
    }
    // The height is 26 + 30 × entries. The seven seat badges take 236, so the Connection section
    // starts at 30 + 236 + 12 = 278.
    return y - at.y();
}

// Places the level at x 2 and the strain at x 14, both centred vertically. The doubling mark is
// added only when doubling > 0, right-aligned 2 pixels from the edge.
QImage Contract(int level, int strain, int doubling) {
    QImage canvas = ContractCanvas();
    QPainter painter(&canvas);
    painter.drawImage(2, (canvas.height() - ContractLevel(level).height()) / 2,
                      ContractLevel(level));
    const QImage suit = ContractStrain(strain);
    painter.drawImage(14, (canvas.height() - suit.height()) / 2, suit);
    if (doubling > 0) {
        const QImage mark = ContractDoubling(doubling);
        painter.drawImage(canvas.width() - mark.width() - 2, (canvas.height() - mark.height()) / 2,
                          mark);
    }
    return canvas;
}

}  // namespace

QImage LegendPicture(LegendKind kind) {
    QImage image = DialogBackground(kSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString title = kind == LegendKind::Spades       ? "Legend of the spades table"
                          : kind == LegendKind::Tournament ? "Legend of the tournament table"
                                                           : "Legend of the table";
    painter.setFont(ArtFont("DejaVu Sans", 13, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kSize.width(), 18), Qt::AlignCenter, title);

    // The left column spans x 28 to 328 and the right one x 360 to 660, inside the 680-pixel
    // width.
    const int column = 300;
    const QPoint left(28, 30);
    const QPoint right(360, 30);
    std::vector<Entry> seats = {
        {BadgeMark(Badge::Teacher), "Teacher"},
        {BadgeMark(Badge::Helper), "Helper"},
        {BadgeMark(Badge::Staff), "Staff member"},
        {BadgeMark(Badge::Friend), "Your friend"},
        {BadgeMark(Badge::Undesirable), "A player you avoid"},
        {BadgeMark(Badge::TopPlayer), "Top player"},
        {BadgeMark(Badge::Newcomer), "Newcomer"},
    };
    int used = PaintSection(painter, left, column, "Players at the seats", seats);
    PaintSection(painter, left + QPoint(0, used + 12), column, "Connection",
                 {{Lamp(0), "Good connection"},
                  {Lamp(1), "Fair connection"},
                  {Lamp(2), "Poor connection"},
                  {Lamp(3), "Not measured yet"}});

    std::vector<Entry> play = {
        {TurnArrow(0, false), "Whose turn it is"},
    };
    // Spades tables show bets and the game target. Every other kind shows three sample contracts
    // built by Contract.
    if (kind == LegendKind::Spades) {
        play.push_back({Word("?", kText, 30), "No bet made yet"});
        play.push_back({Word("N", kText, 30), "A nil bet"});
        play.push_back({Word("DN", kText, 36), "A double nil bet"});
        play.push_back({Word("500", kHeading, 42), "Points that end the game"});
    } else {
        play.push_back({Contract(4, 3, 0), "The contract: four spades"});
        play.push_back({Contract(3, 4, 1), "Three no trump, doubled"});
        play.push_back({Contract(2, 2, 2), "Two hearts, redoubled"});
    }
    used = PaintSection(painter, right, column, "At the table", play);

    std::vector<Entry> chat = {
        {Row({ChatIcon(10)}), "A notice of the table"},
        {Row({ChatIcon(0), ChatIcon(1)}), "From a friend, from a player you avoid"},
        {Row({ChatIcon(11), ChatIcon(12), ChatIcon(13)}), "From a teacher, a helper, staff"},
        {Row({ChatIcon(3), ChatIcon(14)}), "From a top player, a newcomer"},
    };
    if (kind == LegendKind::Tournament) {
        chat.push_back({Row({ChatIcon(2)}), "From the tournament director"});
        chat.push_back(
            {CaptionButton(QSize(44, 22), "TD", button_colour::kAlert, ButtonLook::Normal),
             "You have called the director"});
    }
    PaintSection(painter, right + QPoint(0, used + 12), column, "Chat", chat);

    // The Close button's band.
    painter.setPen(QPen(kRule, 1));
    // The rule at y 458.5 marks off the bottom band. The .5 puts the 1-pixel line on a single
    // pixel row.
    painter.drawLine(QPointF(24, 458.5), QPointF(kSize.width() - 24, 458.5));
    return image;
}

}  // namespace art
