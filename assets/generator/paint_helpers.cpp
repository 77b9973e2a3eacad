/*
 * Helpers shared by the picture generators. Pictures start in premultiplied ARGB32. Fonts are set
 * by pixel size with hinting turned off. FittingFont searches downward for a size where every
 * caption fits. PaintFittedText centres text by its ink and squeezes it across. AddGrain applies
 * brightness noise that is the same on every run.
 */
#include "assets/generator/paint_helpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace art {

QImage NewPicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage NewPicture(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QFont ArtFont(const QString& family, int pixel_size, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(pixel_size);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont FittingFont(const QString& family, QFont::Weight weight, int largest,
                  const QStringList& captions, qreal width) {
    // Counts down from largest and stops at the first size where every caption's ink width fits.
    // The loop stops at 8 without testing it, so 8 is returned whether or not it fits. A largest
    // of 8 or less is returned unchanged, and an empty caption list returns largest.
    int pixels = largest;
    for (; pixels > 8; --pixels) {
        const QFontMetricsF metrics(ArtFont(family, pixels, weight));
        bool fits = true;
        for (const QString& caption : captions) {
            fits = fits && metrics.tightBoundingRect(caption).width() <= width;
        }
        if (fits) {
            break;
        }
    }
    return ArtFont(family, pixels, weight);
}

void PaintFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                     const QColor& colour) {
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Only the width is squeezed. Ink 50 wide in a 40-wide box gives 0.8, and the height stays at
    // 1.
    const qreal squeeze = ink.width() > box.width() ? box.width() / ink.width() : 1.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    // Centre the ink, not the advance box, so digits and capitals sit in the middle.
    painter.translate(box.center().x(), box.center().y());
    painter.scale(squeeze, 1.0);
    // After moving to the box centre and scaling there, drawing at minus the ink centre puts the
    // ink's middle on the box's middle. The squeeze therefore shrinks the text towards the centre.
    painter.drawText(QPointF(-ink.center().x(), -ink.center().y()), text);
    painter.restore();
}

void AddGrain(QImage& image, int amount, unsigned seed) {
    unsigned state = seed;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential step. The top 8 bits modulo 2 × amount + 1, less amount, give
            // a delta in −amount to +amount. For amount 3 that is 0 to 6 minus 3.
            state = state * 1664525u + 1013904223u;
            const int delta = static_cast<int>((state >> 24) % (2 * amount + 1)) - amount;
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            // The state advances before this test, so skipping pixels that are not fully opaque
            // does not shift the pattern of the others. Opaque premultiplied pixels equal their
            // plain values, so adding the same delta to each channel and clamping to 0 to 255 only
            // changes brightness.
            if (alpha != 255) {
                continue;
            }
            line[x] = qRgb(std::clamp(qRed(pixel) + delta, 0, 255),
                           std::clamp(qGreen(pixel) + delta, 0, 255),
                           std::clamp(qBlue(pixel) + delta, 0, 255));
        }
    }
}

}  // namespace art
