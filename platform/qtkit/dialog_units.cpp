/*
 * Converts dialog units to pixels as units x base unit / 4 across and / 8 down, rounding each
 * value on its own.
 */
#include "platform/qtkit/dialog_units.h"

namespace qtkit {
namespace {

// value x numerator / denominator, rounded to the nearest integer with halves away from zero.
int Scale(int value, int numerator, int denominator) {
    // Widened to long long so that value x numerator cannot overflow int.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Adding half before the integer division rounds halves up: Y(3) is 39, and (39 + 4) / 8 = 5
    // from 4.875. A negative product is rounded by its magnitude, so Y(-3) is -5.
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

}  // namespace

int DialogUnits::X(int units) {
    return Scale(units, kBaseX, 4);
}

int DialogUnits::Y(int units) {
    return Scale(units, kBaseY, 8);
}

QPoint DialogUnits::Point(int x, int y) {
    return QPoint(X(x), Y(y));
}

QSize DialogUnits::Size(int width, int height) {
    return QSize(X(width), Y(height));
}

QRect DialogUnits::Rect(int x, int y, int width, int height) {
    return QRect(Point(x, y), Size(width, height));
}

QSize DialogUnits::Size(int width, int height, int points) {
    // At 12 points, X(4) is Scale(4, 72, 32) = (288 + 16) / 32 = 9.
    return QSize(Scale(width, kBaseX * points, 4 * 8), Scale(height, kBaseY * points, 8 * 8));
}

QRect DialogUnits::Rect(int x, int y, int width, int height, int points) {
    const QSize corner = Size(x, y, points);
    return QRect(QPoint(corner.width(), corner.height()), Size(width, height, points));
}

}  // namespace qtkit
