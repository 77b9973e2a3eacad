#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/bytes/byte_reader.h"
#include "tabula1/engine/rules/trick_record.h"

// The play of a deal as the server sends it (716 bytes): the thirteen tricks, then the trick
// number, the seat due, the side counts, trump, lead suit, start time, a flag and a text.
struct PlayRecord {
    static constexpr size_t kSize = 716;
    static constexpr size_t kTextSize = 115;

    std::array<TrickRecord, 13> tricks{};
    int32_t trick_number = 0;
    int32_t next_player = -1;
    int32_t ns_tricks = 0;
    int32_t ew_tricks = 0;
    int32_t trump = 4;
    int32_t lead_suit = 4;
    int32_t start_time = 0;
    uint8_t flag = 0;
    // UTF-8.
    std::string text;

    // Reads the record at the reader's offset. False, with the reason in `problem`, when it is
    // short or a count, seat, suit or card of a played trick is out of range.
    static bool Read(bytes::ByteReader& reader, PlayRecord& out, std::string& problem);
    std::string Problem() const;
};
