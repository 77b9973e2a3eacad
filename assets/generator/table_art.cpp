/*
 * Paints the table window's pictures: the felt under hands, the board square, the bidding-box and
 * spades-box backgrounds, and the controls' toolbox icons. A local Cloth routine gives radially
 * shaded cloth with grain, and Felt and SpadesPanel both use it. Suit symbols are drawn by
 * PaintSuit. Each function returns a new image and keeps no state.
 */
#include "assets/generator/table_art.h"

#include "assets/generator/paint_helpers.h"
#include "assets/generator/suit_shapes.h"
#include "platform/qtkit/dialog_units.h"

#include <QPainter>
#include <QRadialGradient>

namespace art {
namespace {

const QColor kVulnerable(0xd8, 0x2c, 0x2c);
const QColor kNotVulnerable(0xd4, 0xea, 0xcf);
const QColor kPaper(0xfb, 0xf6, 0xe4);
const QColor kLevelText(0xf2, 0xea, 0xc8);

// Cloth shaded from a lighter middle to darker edges.
QImage Cloth(QSize size, const QColor& middle, const QColor& edge, unsigned seed) {
    QImage image = NewPicture(size, edge);
    QPainter painter(&image);
    // The light reaches three quarters of the longer side. At 592 x 421 that is 444, beyond the
    // corners' 363, so even the corners stay short of the edge colour. The painter is ended before
    // AddGrain changes the pixels.
    const qreal reach = std::max(size.width(), size.height()) * 0.75;
    QRadialGradient light(QPointF(size.width() / 2.0, size.height() / 2.0), reach);
    light.setColorAt(0, middle);
    light.setColorAt(1, edge);
    painter.fillRect(image.rect(), light);
    painter.end();
    AddGrain(image, 5, seed);
    return image;
}

}  // namespace

QImage Felt(QSize size) {
    // The seed depends only on the size: 592 x 421 gives 592 * 7919 + 421 = 4688469.
    return Cloth(size, QColor(0x2e, 0x86, 0x4b), QColor(0x1b, 0x5c, 0x32),
                 static_cast<unsigned>(size.width() * 7919 + size.height()));
}

QImage BoardPicture(int vulnerability) {
    const QSize size(66, 81);
    // 3 colours both pairs; 0, and any value outside 1 to 3, leaves every side light.
    const bool north_south = vulnerability == 1 || vulnerability == 3;
    const bool east_west = vulnerability == 2 || vulnerability == 3;
    const QColor ns = north_south ? kVulnerable : kNotVulnerable;
    const QColor ew = east_west ? kVulnerable : kNotVulnerable;
    QImage image = NewPicture(size, kPaper);
    QPainter painter(&image);
    // The dealer's "D" is written in the middle of each side band; the number in the middle.
    const int band_x = 17;
    const int band_y = 16;
    // North-South bands run the full width, 16 high at top and bottom. East-West bands, 17 wide,
    // fill the height between them.
    painter.fillRect(QRect(0, 0, size.width(), band_y), ns);
    painter.fillRect(QRect(0, size.height() - band_y, size.width(), band_y), ns);
    painter.fillRect(QRect(0, band_y, band_x, size.height() - 2 * band_y), ew);
    painter.fillRect(QRect(size.width() - band_x, band_y, band_x, size.height() - 2 * band_y), ew);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRect(band_x, band_y, size.width() - 2 * band_x - 1, size.height() - 2 * band_y - 1));
    // The frame is shrunk by one so its 1-pixel pen lands on the last column and row, 65 and 80,
    // not outside the picture.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage BiddingBoxBackground() {
    using qtkit::DialogUnits;
    // The light falls on the buttons and fades out before the right and bottom edges, so that
    // the flat colour of the edges carries on across a window wider or taller than the picture.
    const QSize size(169, 245);
    const QColor edge(0x1d, 0x4c, 0x30);
    QImage image = NewPicture(size, edge);
    QPainter painter(&image);
    const QPointF light_centre(size.width() / 2.0, size.height() * 0.42);
    // The light is centred at (84.5, 102.9) with a radius of 78.5. Past the radius the gradient
    // pads with the edge colour.
    QRadialGradient light(light_centre, size.width() / 2.0 - 6);
    light.setColorAt(0, QColor(0x2c, 0x6a, 0x44));
    light.setColorAt(1, edge);
    painter.fillRect(image.rect(), light);
    // Dark under the grid, so the odd pixel between two rows of buttons reads as a seam.
    const QRect grid(DialogUnits::Point(13, 3), DialogUnits::Point(13 + 5 * 18, 93 + 15));
    painter.fillRect(grid, QColor(0x12, 0x30, 0x1e));
    const QFont font = ArtFont("DejaVu Sans", 14, QFont::Bold);
    for (int level = 1; level <= 7; ++level) {
        // Level n's row starts at dialog y 3 + 15 * (n - 1). Level 7 starts at 93 and ends at 108,
        // where the dark grid ends.
        const QRect row = DialogUnits::Rect(0, 3 + 15 * (level - 1), 13, 15);
        PaintFittedText(painter, row.adjusted(2, 0, -1, 0), QString::number(level), font,
                        kLevelText);
    }
    return image;
}

QImage SpadesPanel(QSize size, QSize shown) {
    QImage image = Cloth(size, QColor(0x2c, 0x6a, 0x44), QColor(0x1d, 0x4c, 0x30),
                         static_cast<unsigned>(size.width() + size.height()));
    // boundedTo clamps the shown part to the picture, so the frame is never placed past its edges.
    const QRectF area = QRectF(QRect(QPoint(0, 0), shown.boundedTo(size)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc9, 0xa2, 0x3c), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(4, 4, -4, -4), 8, 8);
    // A faint spade above the buttons.
    painter.setOpacity(0.25);
    PaintSuit(painter, 3, QRectF(area.center().x() - 11, 10, 22, 24));
    return image;
}

QImage ToolboxPicture(ToolboxIcon icon) {
    // White is the default fill, and cases that need another brush set it themselves. Half-pixel
    // rectangles keep 1-pixel outlines on whole pixels.
    QImage image = NewPicture(QSize(16, 15), QColor(0xc0, 0xc0, 0xc0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.setBrush(Qt::white);
    switch (icon) {
        case ToolboxIcon::Hand:
            for (int i = 0; i < 3; ++i) {
                painter.drawRect(QRectF(1.5 + 4 * i, 2.5, 6, 10));
            }
            PaintSuit(painter, 2, QRectF(10, 4, 4, 4));
            break;
        case ToolboxIcon::TrickCard:
            painter.drawRect(QRectF(4.5, 1.5, 7, 11));
            PaintSuit(painter, 3, QRectF(6, 4, 4, 5));
            break;
        case ToolboxIcon::BiddingBox:
            for (int i = 0; i < 9; ++i) {
                // i % 3 picks the column, 5 apart, and i / 3 the row, 4 apart: a 3 x 3 grid of 3 x
                // 2 keys.
                painter.drawRect(QRectF(1.5 + 5 * (i % 3), 1.5 + 4 * (i / 3), 3, 2));
            }
            break;
        case ToolboxIcon::Board:
            painter.setBrush(kVulnerable);
            painter.drawRect(QRectF(2.5, 1.5, 11, 12));
            painter.setBrush(kPaper);
            painter.drawRect(QRectF(5.5, 4.5, 5, 6));
            break;
        case ToolboxIcon::History:
            painter.drawRect(QRectF(1.5, 1.5, 13, 12));
            painter.drawLine(QPointF(1.5, 5.5), QPointF(14.5, 5.5));
            painter.drawLine(QPointF(8, 1.5), QPointF(8, 13.5));
            break;
        case ToolboxIcon::ShowCards:
            painter.drawRect(QRectF(2.5, 2.5, 11, 4));
            painter.drawRect(QRectF(2.5, 8.5, 11, 4));
            break;
        case ToolboxIcon::BetBox:
            for (int i = 0; i < 4; ++i) {
                painter.drawRect(QRectF(1.5 + 4 * i, 3.5, 2, 3));
            }
            painter.drawRect(QRectF(4.5, 9.5, 7, 3));
            break;
        case ToolboxIcon::Table:
            painter.setBrush(QColor(0x2e, 0x7d, 0x4f));
            painter.drawRoundedRect(QRectF(1.5, 2.5, 13, 10), 3, 3);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(6.5, 5, 3, 5));
            break;
        case ToolboxIcon::Picture:
            painter.drawRect(QRectF(2.5, 1.5, 11, 12));
            painter.drawEllipse(QRectF(5.5, 3.5, 5, 5));
            painter.drawLine(QPointF(4.5, 13), QPointF(8, 9.5));
            painter.drawLine(QPointF(8, 9.5), QPointF(11.5, 13));
            break;
    }
    return image;
}

}  // namespace art
