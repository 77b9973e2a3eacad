/*
 * Builds two fixed-size pictures. FrameBackground lays a radial gradient over a dark fill and
 * stamps a staggered grid of faint suit shapes. It ends the painter and only then adds grain.
 * ProgramIcon paints a rounded, graded tile with suit 3 in white on it.
 */
#include "assets/generator/frame_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "assets/generator/paint_helpers.h"
#include "assets/generator/suit_shapes.h"

namespace art {

QImage FrameBackground() {
    const QSize size(1100, 800);
    QImage image = NewPicture(size, QColor(0x10, 0x3a, 0x2a));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.7);
    glow.setColorAt(0.0, QColor(0x1f, 0x6b, 0x46));
    glow.setColorAt(1.0, QColor(0x08, 0x24, 0x1a));
    painter.fillRect(image.rect(), glow);
    // The suits in rows, each row shifted by half a step, faint over the felt.
    const int step = 100;
    const QColor faint(255, 255, 255, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint);
    // Rows are step / 2 = 50 pixels apart and run while row × 50 < 900, so rows 0 to 17 cover the
    // height with overhang. Columns start at -1 so the half-step shift of odd rows still leaves
    // the left edge covered.
    for (int row = 0; row * step / 2 < size.height() + step; ++row) {
        const int shift = (row % 2) * step / 2;
        for (int column = -1; column * step < size.width() + step; ++column) {
            const QRectF box(column * step + shift + 30, row * step / 2 + 8, 36, 36);
            // The +4 keeps the sum non-negative when column is -1, so the % never yields a
            // negative suit index.
            painter.drawPath(SuitPath((row + column + 4) % kSuits, box));
        }
    }
    // The painter must end before AddGrain writes the scanlines directly. The fixed seed gives the
    // same grain on every run.
    painter.end();
    AddGrain(image, 3, 209);
    return image;
}

QImage ProgramIcon() {
    const QSize size(32, 32);
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, size.height());
    tile.setColorAt(0.0, QColor(0x2f, 0x6f, 0xc8));
    tile.setColorAt(1.0, QColor(0x14, 0x3c, 0x7a));
    painter.setPen(QPen(QColor(0x0c, 0x26, 0x50), 1));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(SuitPath(3, QRectF(6, 5, 20, 22)));
    return image;
}

}  // namespace art
