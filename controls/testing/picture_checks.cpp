/*
 * Scans a picture inside an area clipped to the picture, asking the caller's ink test at each
 * point. InkBounds and CountInk look at every pixel, and WidestGap reuses CountInk one column at a
 * time.
 */
#include "controls/testing/picture_checks.h"

#include <algorithm>
#include <cstdlib>

namespace controls_test {

QRect InkBounds(const QImage& picture, const QRect& area, const InkTest& ink) {
    QRect bounds;
    // Clipping keeps every point given to the ink test inside the picture; an area wholly outside
    // it runs no loop and gives an empty rectangle.
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ink(QPoint(x, y))) {
                // Uniting with a null QRect gives the other rectangle, so the first ink pixel
                // starts the bounds.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

int CountInk(const QImage& picture, const QRect& area, const InkTest& ink) {
    int count = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += ink(QPoint(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int WidestGap(const QImage& picture, const QRect& area, const InkTest& ink) {
    const QRect inside = area & picture.rect();
    int widest = 0;
    int last_inked = -1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        // A column counts as inked if its one-pixel strip over the clipped height has any ink.
        if (CountInk(picture, QRect(x, inside.top(), 1, inside.height()), ink) == 0) {
            continue;
        }
        if (last_inked >= 0) {
            // Example: ink only in columns 3 and 7 gives 7 - 3 - 1 = 3; columns before the first
            // ink and after the last never count.
            widest = std::max(widest, x - last_inked - 1);
        }
        last_inked = x;
    }
    return widest;
}

int ColourDistance(const QColor& a, const QColor& b) {
    // Example: (10,20,30) and (13,18,30) are 3 + 2 + 0 = 5 apart; results run from 0 to 765, and
    // alpha is ignored.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

}  // namespace controls_test
