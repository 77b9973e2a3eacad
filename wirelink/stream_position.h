#pragma once

#include <cstdint>

namespace wirelink {

// A stream position counts the bytes of one direction of a connection in 64 bits; the
// preambles (MSG_CONNECT, MSG_OFFSET) carry only its low 32 bits.
constexpr uint32_t PositionOnWire(int64_t position) {
    return static_cast<uint32_t>(position);
}

// The position whose low 32 bits are `low` nearest to `near`, a position of the same stream:
// within 2^31 below or above it, and never below 0.
constexpr int64_t PositionFromWire(uint32_t low, int64_t near) {
    constexpr int64_t kWrap = int64_t{1} << 32;
    int64_t position = near + static_cast<int32_t>(low - PositionOnWire(near));
    return position < 0 ? position + kWrap : position;
}

}  // namespace wirelink
