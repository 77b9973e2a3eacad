#pragma once

#include <QImage>

namespace sundrykit {

// The picture in the smallest format that draws it unchanged: 8 bits of colour index when it
// has at most 256 colours, 24 bits when it is opaque, otherwise 32 bits with premultiplied
// alpha (the form it is drawn in).
QImage InSmallestFormat(const QImage& picture);

}  // namespace sundrykit
