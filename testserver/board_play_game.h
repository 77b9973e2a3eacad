#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "logging/logging.h"
#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/hand.h"
#include "tabula1/engine/rules/playing.h"
#include "testserver/board_play.h"

// The state the files of BoardPlay share: what the actions made of the deal, and seats counted
// as the deal counts them.

namespace testserver {

// What the actions made of the deal so far; rebuilt from the deal when actions are taken back.
struct BoardPlay::Game {
    explicit Game(const BoardInfoSt& deal) : board(deal) {}

    Logging auction_log;
    Logging play_log;
    Logging hand_log;
    BoardInfoSt board;
    BidCollection auction{auction_log};
    Playing playing{play_log};
    std::array<std::unique_ptr<Hand>, 4> hands;
    Contract contract;
    int32_t declarer = -1;
    bool broken = false;
    std::array<std::array<int32_t, 3>, 4> passed{};
    // A claim accepted: the tricks of North-South; the play ends there.
    std::optional<int32_t> claimed_ns;
};

inline Direction Seat(int32_t value) {
    return static_cast<Direction>(value);
}

inline bool Holds(const HandCardsSt& hand, int32_t card) {
    return std::find(hand.cards.begin(), hand.cards.begin() + hand.count, card) !=
           hand.cards.begin() + hand.count;
}

// Seats from `from` clockwise to `to`, 0 to 3.
inline int32_t SeatsBetween(int32_t from, int32_t to) {
    return (to - from + 4) % 4;
}

}  // namespace testserver
