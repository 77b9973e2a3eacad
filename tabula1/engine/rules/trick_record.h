#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes/byte_reader.h"

// One trick as the server sends it (44 bytes): the card and the time of each seat, then the
// leader, the seat due and the winner (-1 none yet).
struct TrickRecord {
    static constexpr size_t kSize = 44;

    std::array<int32_t, 4> cards{};
    std::array<int32_t, 4> times{};
    int32_t leader = 0;
    int32_t next = 0;
    int32_t winner = -1;

    // Reads the record at the reader's offset; false when it is short. Ranges are not checked.
    static bool Read(bytes::ByteReader& reader, TrickRecord& out);
    // Empty when every card and seat is in range, else the reason.
    std::string Problem() const;
};
