#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/hand_cards_st.h"

// The board record the server sends for a deal (620 bytes): number, identifier, commentary,
// scoring mode, the four hands and the board's own vulnerability when it carries one.
struct BoardInfoSt {
    static constexpr size_t kSize = 620;
    static constexpr size_t kCommentarySize = 255;
    static constexpr size_t kSecondTextSize = 41;
    static constexpr size_t kHandsOffset = 332;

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

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(0, self.board_number);
        io.I32(4, self.board_id);
        io.Text(8, kCommentarySize, self.commentary);
        io.Text(263, kSecondTextSize, self.second_text);
        for (size_t index = 0; index < self.kept.size(); ++index) {
            io.I32(304 + 4 * index, self.kept[index]);
        }
        io.I32(324, self.scoring_mode);
        for (size_t seat = 0; seat < self.hands.size(); ++seat) {
            io.Part(kHandsOffset + HandCardsSt::kSize * seat, self.hands[seat],
                    DirectionName(static_cast<int32_t>(seat)));
        }
        io.I32(604, self.vulnerability_given);
        io.I32(608, self.kept_608);
        io.I32(612, self.vulnerability);
        io.U8(616, self.vulnerability_flag);
    }

    // Reads the record that `data` starts with. False, with the reason in `problem`, when it is
    // short or a hand is out of range. The vulnerability is kept as sent: outside 0 to 3 it
    // names no side.
    static bool Read(std::span<const uint8_t> data, BoardInfoSt& out, std::string& problem);
    // Appends the record, as the board message carries it after its header.
    void Write(bytes::ByteWriter& writer) const;
};
