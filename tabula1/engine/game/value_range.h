#pragma once

#include <cstdint>

namespace engine {

// Whether `value` lies between `low` and `high`, both included.
inline bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

}  // namespace engine
