#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace art {

// A new picture: fully transparent, or filled with one colour.
QImage NewPicture(QSize size);
QImage NewPicture(QSize size, const QColor& fill);

// A font of the given face, pixel size and weight, hinted the same way on every run.
QFont ArtFont(const QString& family, int pixel_size, QFont::Weight weight);

// The font of `family` and `weight` at the largest pixel size up to `largest` at which every
// caption fits `width` pixels across; never below 8 pixels.
QFont FittingFont(const QString& family, QFont::Weight weight, int largest,
                  const QStringList& captions, qreal width);

// Draws text centred in box, squeezed across when it is wider than the box.
void PaintFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                     const QColor& colour);

// Varies the brightness of every pixel by up to amount steps, the same way on every run, so
// that flat areas look like cloth.
void AddGrain(QImage& image, int amount, unsigned seed);

}  // namespace art
