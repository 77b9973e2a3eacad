#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// One seat's cards as the server sends them (68 bytes): the held cards in slot order, the count,
// and the card removed by the latest play with the slot it had. A part of the board record and
// of the game state.
struct HandCardsSt {
    static constexpr size_t kSize = 68;
    static constexpr int32_t kMaxCards = 13;

    std::array<int32_t, kMaxCards> cards{};
    int32_t count = 0;
    int32_t last_played = 0;
    int32_t last_index = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        for (size_t slot = 0; slot < self.cards.size(); ++slot) {
            io.I32(4 * slot, self.cards[slot]);
        }
        io.I32(52, self.count);
        io.I32(60, self.last_played);
        io.I32(64, self.last_index);
        io.Range(self.count, 0, kMaxCards, "hand count");
        for (int32_t slot = 0; slot < std::clamp(self.count, 0, kMaxCards); ++slot) {
            io.Range(self.cards[static_cast<size_t>(slot)], 1, 52, "hand card");
        }
        io.Range(self.last_played, 0, 52, "last played card");
        io.Range(self.last_index, 0, kMaxCards - 1, "last played slot");
    }
};
