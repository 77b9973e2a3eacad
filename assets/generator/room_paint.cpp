/*
 * Holds the colour-keying step and two painters that several room pictures share. Keyed turns a
 * drawing with alpha into an opaque picture where faint parts take kKeyColour. The star and
 * suited-man painters draw into whatever box they are given, in the shared outline and skin
 * colours.
 */
#include "assets/generator/room_paint.h"

#include <QPainter>

#include <cmath>

#include "assets/generator/room_art.h"

namespace art {

QImage Keyed(const QImage& drawn, const QColor& background) {
    QImage keyed(drawn.size(), QImage::Format_RGB32);
    // Converting to ARGB32, which is not premultiplied, lets each channel be blended by alpha
    // directly. Below alpha 100 a pixel becomes the key. Otherwise, for example, alpha 200 with
    // red 255 over kFloor's red 124 gives (51000 + 6820) / 255 = 226, and alpha 255 keeps the
    // drawn colour exactly.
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

void PaintStar(QPainter& p, const QRectF& box, const QColor& colour) {
    QPolygonF star;
    const QPointF centre = box.center();
    const qreal outer = std::min(box.width(), box.height()) / 2;
    // Ten points alternate between the outer radius and 45% of it, 36 degrees apart, starting
    // straight up since y grows downward; in a 7 x 7 box the radii are 3.5 and 1.575.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : outer * 0.45;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(0x8a, 0x60, 0x00), 0.5));
    p.setBrush(colour);
    p.drawPolygon(star);
}

void PaintSuitedMan(QPainter& p, const QRectF& box, const QColor& colour) {
    // A man in a suit: head and shoulders.
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(colour);
    // Body from 45% of the height down to the bottom, 80% wide; head an ellipse 44% wide and 45%
    // tall, centred at the top and drawn over the body's upper edge.
    p.drawRoundedRect(QRectF(box.left() + box.width() * 0.1, box.top() + box.height() * 0.45,
                             box.width() * 0.8, box.height() * 0.55),
                      2, 2);
    p.setBrush(kSkin);
    p.drawEllipse(QRectF(box.center().x() - box.width() * 0.22, box.top(), box.width() * 0.44,
                         box.height() * 0.45));
}

}  // namespace art
