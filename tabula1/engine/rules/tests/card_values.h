#pragma once

#include <cstdint>

namespace engine_test {

// Card values by suit and rank (2 to 14).
inline int32_t C(int32_t rank) {
    return rank - 1;
}
inline int32_t D(int32_t rank) {
    return 12 + rank;
}
inline int32_t H(int32_t rank) {
    return 25 + rank;
}
inline int32_t S(int32_t rank) {
    return 38 + rank;
}

}  // namespace engine_test
