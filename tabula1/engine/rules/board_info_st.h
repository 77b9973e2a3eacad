#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "outside/logging/logging.h"
#include "platform/bytes/byte_reader.h"
#include "tabula1/engine/rules/hand_cards_st.h"

// The board record the server sends for a deal (620 bytes): number, identifier, commentary,
// scoring mode, the four hands and the board's own vulnerability when it carries one.
struct BoardInfoSt {
    static constexpr size_t kSize = 620;
    static constexpr size_t kCommentarySize = 255;
    static constexpr size_t kSecondTextSize = 41;

    int32_t board_number = 0;
    int32_t board_id = 0;
    // Texts in UTF-8.
    std::string commentary;
    std::string second_text;
    std::array<int32_t, 5> kept{};
    int32_t scoring_mode = 0;
    // North, East, South, West.
    std::array<HandCardsSt, 4> hands{};
    int32_t vulnerability_given = 0;
    int32_t kept_608 = 0;
    int32_t vulnerability = 0;
    uint8_t vulnerability_flag = 0;

    // True when the record's own vulnerability applies.
    bool HasVulnerability() const { return vulnerability_given > 0 || vulnerability_flag != 0; }

    // Reads the record at the reader's offset, leaving the reader after it. False, with the
    // reason in `problem`, when it is short or a hand or the vulnerability is out of range.
    static bool Read(bytes::ByteReader& reader, BoardInfoSt& out, std::string& problem);
    // Reads the record at `offset` of `data`; a refusal is logged as "Read - Refused board
    // record: " with the reason.
    static bool Read(std::span<const uint8_t> data, size_t offset, BoardInfoSt& out, Logging& log);
    std::string Problem() const;
};
