#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

// Checks of what a control painted, made on its picture pixel by pixel: where the ink lies and
// how much of it there is, never a comparison with a stored picture.
namespace controls_test {

// Whether the pixel at a point of the picture counts as ink.
using InkTest = std::function<bool(QPoint)>;

// The smallest rectangle inside `area` holding every ink pixel; empty when there is none.
QRect InkBounds(const QImage& picture, const QRect& area, const InkTest& ink);
// How many pixels inside `area` are ink.
int CountInk(const QImage& picture, const QRect& area, const InkTest& ink);

// The widest run of columns without ink inside `area` between its first and its last column
// with ink: the gap a reader sees in a line of text; 0 when there is no ink.
int WidestGap(const QImage& picture, const QRect& area, const InkTest& ink);

// How far apart two colours are: the sum of the differences of their red, green and blue.
int ColourDistance(const QColor& a, const QColor& b);

}  // namespace controls_test
