#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qtkit {

// Converts the dialog units of the controls' and dialogs' templates to pixels.
//
// The templates use the 8-point template font, whose base units are 6 x 13 pixels: one unit
// is 6 / 4 = 1.5 pixels across and 13 / 8 = 1.625 pixels down. These are the units with which
// the templates fit their background pictures: the bidding box's bid grid and buttons (0 to
// 111 x 0 to 150 units) fill its 169 x 245 background, and the bet box (136 x 127 units) and
// show-cards box (133 x 130 units) fill their 210 x 215 backgrounds.
//
// Each value is rounded to the nearest pixel, halves away from zero. Sizes are converted on
// their own rather than as the difference of two converted edges, so every control of one size
// in units gets the same size in pixels, whatever its position: a picture made at that size
// always fills its control exactly.
class DialogUnits {
  public:
    static constexpr int kBaseX = 6;
    static constexpr int kBaseY = 13;

    static int X(int units);
    static int Y(int units);
    static QPoint Point(int x, int y);
    static QSize Size(int width, int height);
    static QRect Rect(int x, int y, int width, int height);

    // The units of a template in a font of `points` rather than 8, whose base units grow with
    // it: 9 x 19.5 pixels at 12 points.
    static QSize Size(int width, int height, int points);
    static QRect Rect(int x, int y, int width, int height, int points);
};

}  // namespace qtkit
