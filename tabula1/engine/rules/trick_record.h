#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tabula1/engine/rules/direction.h"

// One trick as the server sends it (44 bytes): the card and the time of each seat, then the
// leader, the seat due and the winner (-1 none yet). A part of the play record.
struct TrickRecord {
    static constexpr size_t kSize = 44;

    std::array<int32_t, 4> cards{};
    std::array<int32_t, 4> times{};
    int32_t leader = 0;
    int32_t next = 0;
    int32_t winner = -1;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        for (size_t seat = 0; seat < 4; ++seat) {
            io.I32(4 * seat, self.cards[seat]);
            io.I32(16 + 4 * seat, self.times[seat]);
        }
        io.I32(32, self.leader);
        io.I32(36, self.next);
        io.I32(40, self.winner);
        for (int32_t card : self.cards) {
            io.Range(card, 0, 52, "trick card");
        }
        io.Require(engine::IsDirection(self.leader) && engine::IsDirection(self.next) &&
                       (self.winner == -1 || engine::IsDirection(self.winner)),
                   [] { return std::string("trick seat out of range"); });
    }
};
