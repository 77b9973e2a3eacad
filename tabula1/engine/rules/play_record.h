#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/trick_record.h"

// The play of a deal as the server sends it (716 bytes): the thirteen tricks, then the trick
// number, the seat due, the side counts, trump, lead suit, start time, a flag and a text. A
// part of the game state. The tricks played so far are checked; the others are kept as sent.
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
    // Calendar seconds of the deal's first card, 0 before it.
    int32_t start_time = 0;
    uint8_t flag = 0;
    // UTF-8.
    std::string text;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(572, self.trick_number);
        io.I32(576, self.next_player);
        io.I32(580, self.ns_tricks);
        io.I32(584, self.ew_tricks);
        io.I32(588, self.trump);
        io.I32(592, self.lead_suit);
        io.I32(596, self.start_time);
        io.U8(600, self.flag);
        io.Text(601, kTextSize, self.text);
        io.Range(self.trick_number, 0, 13, "trick number");
        io.Require(self.next_player == -1 || engine::IsDirection(self.next_player), [&] {
            return "next player " + std::to_string(self.next_player) + " out of range";
        });
        // Each count on its own first, so that their sum cannot wrap.
        io.Require(self.ns_tricks >= 0 && self.ns_tricks <= 13 && self.ew_tricks >= 0 &&
                       self.ew_tricks <= 13 && self.ns_tricks + self.ew_tricks <= 13,
                   [] { return std::string("trick counts out of range"); });
        io.Require(self.trump >= 0 && self.trump <= 4 && self.lead_suit >= 0 && self.lead_suit <= 4,
                   [] { return std::string("trump or lead suit out of range"); });
        io.Range(self.start_time, 0, INT32_MAX, "start time");
        const int32_t last_played = std::min(self.trick_number, 12);
        for (size_t index = 0; index < self.tricks.size(); ++index) {
            if (static_cast<int32_t>(index) <= last_played) {
                io.Part(TrickRecord::kSize * index, self.tricks[index]);
            } else {
                io.UncheckedPart(TrickRecord::kSize * index, self.tricks[index]);
            }
        }
    }
};
