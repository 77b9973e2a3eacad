#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes/byte_reader.h"

// One seat's cards as the server sends them (68 bytes): the held cards in slot order, the count,
// and the card removed by the latest play with the slot it had.
struct HandCardsSt {
    static constexpr size_t kSize = 68;
    static constexpr int32_t kMaxCards = 13;

    std::array<int32_t, kMaxCards> cards{};
    int32_t count = 0;
    int32_t last_played = 0;
    int32_t last_index = 0;

    // Reads the record at the reader's offset. False, with the reason in `problem`, when the
    // record is short or a count, card or slot is out of range.
    static bool Read(bytes::ByteReader& reader, HandCardsSt& out, std::string& problem);
    // Reads the four hands North to West in a row; the reason names the seat that failed.
    static bool ReadSeats(bytes::ByteReader& reader, std::array<HandCardsSt, 4>& out,
                          std::string& problem);
    // Empty when every value is in range, else the reason.
    std::string Problem() const;
};
