#pragma once

#include <QRect>
#include <QSize>

#include "tabula1/conventioncard/page_screen.h"

namespace conventioncard {

// The card's dialog units in pixels: the kit's, stretched across by one factor and down by
// another where the desktop's font needs more room than the templates give (1: the kit's own).
class CardUnits {
  public:
    explicit CardUnits(double across = 1.0, double down = 1.0) : across_(across), down_(down) {}

    int X(int units) const;
    int Y(int units) const;
    QSize Size(int width, int height) const { return QSize(X(width), Y(height)); }
    QRect Rect(const UnitRect& place) const {
        return QRect(X(place.left), Y(place.top), X(place.width), Y(place.height));
    }

  private:
    double across_;
    double down_;
};

}  // namespace conventioncard
