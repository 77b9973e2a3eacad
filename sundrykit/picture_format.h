#pragma once

#include <QImage>

namespace sundrykit {

// The picture in the smallest format that draws it unchanged: 8 bits of colour index when it
// has at most 256 colours, 24 bits when it is opaque, otherwise 32 bits with premultiplied
// alpha (the form it is drawn in).
QImage InSmallestFormat(const QImage& picture);

// The picture with a whole colour table: an indexed picture whose table is shorter than its depth
// allows gets it filled up with black, so that a pixel naming a colour the table lacks draws
// black, never a colour read from beyond the table. Other pictures come back as they are.
QImage WithWholeColourTable(const QImage& picture);

}  // namespace sundrykit
