#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace sundrykit {

// A picture kept as its pixels, in the form a picture holds them in memory: a header (a tag,
// the width, height, format, bytes per row and number of colours), the colour table, then the
// rows from 16 bytes on. Nothing is decoded when it is read: a large picture compiled into a
// module is drawn from where it lies.
QByteArray PixelsFile(const QImage& picture);

// The picture a pixels file holds, a null picture when the bytes are none. When the rows lie on
// a 4-byte boundary the picture refers to them where they are, and `bytes` must outlive it and
// its copies; otherwise it holds a copy of them.
QImage PictureFromPixels(QByteArrayView bytes);
// The size of the picture a pixels file holds, read from its header; an invalid size when
// PictureFromPixels would give a null picture.
QSize PixelsSize(QByteArrayView bytes);

}  // namespace sundrykit
