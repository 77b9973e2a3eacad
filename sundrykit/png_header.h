#pragma once

#include <QByteArrayView>
#include <QSize>

namespace sundrykit {

// The size a PNG file's header gives, read without decoding it; an invalid size when the bytes
// are not a whole PNG: no signature, a header out of range, a chunk running past the end, no
// image data or no end chunk. The chunks' checksums and compressed data are not looked at.
QSize PngSize(QByteArrayView bytes);

}  // namespace sundrykit
