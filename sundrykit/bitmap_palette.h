#pragma once

#include <QRgb>
#include <QVector>
#include <cstdint>
#include <span>

namespace sundrykit {

// The colours of a picture's palette, in colour-table order; empty when it has none.
using Palette = QVector<QRgb>;

// Builds the palette of a device-independent picture from its information header and the
// colour table behind it: as many colours as the header says are used, or 2^bits for pictures
// of 8 bits per pixel or fewer; none for deeper pictures, and none when the header or the
// table is cut short.
Palette BuildPalette(std::span<const uint8_t> dib);

}  // namespace sundrykit
