#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace art {

// A new picture: fully transparent, or filled with one colour.
QImage NewPicture(QSize size);
QImage NewPicture(QSize size, const QColor& fill);

// A font of the given face, pixel size and weight, hinted the same way on every run.
QFont ArtFont(const QString& family, int pixel_size, QFont::Weight weight);

// Draws text centred in box, squeezed across when it is wider than the box.
void PaintFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                     const QColor& colour);

// Varies the brightness of every pixel by up to amount steps, the same way on every run, so
// that flat areas look like cloth.
void AddGrain(QImage& image, int amount, unsigned seed);

}  // namespace art
