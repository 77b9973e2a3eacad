#include "tabula1/conventioncard/card_units.h"

#include <cmath>

#include "platform/qtkit/dialog_units.h"

namespace conventioncard {

namespace {

// Halves away from zero, as the kit rounds.
int Pixels(int units, int base, int per_base, double stretch) {
    return static_cast<int>(std::lround(units * static_cast<double>(base) / per_base * stretch));
}

}  // namespace

int CardUnits::X(int units) const {
    return Pixels(units, qtkit::DialogUnits::kBaseX, 4, across_);
}

int CardUnits::Y(int units) const {
    return Pixels(units, qtkit::DialogUnits::kBaseY, 8, down_);
}

}  // namespace conventioncard
