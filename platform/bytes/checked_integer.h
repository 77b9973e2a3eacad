#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace bytes {

// A float or double from the wire as an integer of type T: cut toward zero, 0 for a value that
// is not a number, the nearest value of T beyond its range. The one conversion every such
// number takes: a plain cast of a value out of range is undefined.
template <std::integral T>
T CheckedInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

}  // namespace bytes
