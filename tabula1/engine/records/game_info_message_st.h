#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "outside/logging/logging.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/hand_cards_st.h"
#include "tabula1/engine/rules/play_record.h"

// The whole state of a deal as the server sends it (1970 + 93 n bytes with the 41-byte message
// header): the board, the hands as play has left them, dummy, the play, the tricks by seat, the
// broken suit, a director's adjustment and the n calls.
struct GameInfoMessageSt {
    static constexpr size_t kHeaderSize = 41;
    static constexpr size_t kFixedSize = 1970;
    static constexpr size_t kCallSize = 93;
    static constexpr size_t kExplanationSize = 80;
    static constexpr size_t kCommentSize = 255;

    int32_t message_type = 0;
    BoardInfoSt board;
    // North, East, South, West.
    std::array<HandCardsSt, 4> hands{};
    int32_t dummy = -1;
    int32_t lead_suit = 4;
    PlayRecord play;
    std::array<int16_t, 4> tricks_by_seat{};
    bool suit_broken = false;
    bool has_adjusted_score = false;
    Contract adjusted_contract;
    int32_t adjusted_declarer = -1;
    // UTF-8, like the explanations of the calls.
    std::string adjusted_comment;
    std::vector<BidSeq> calls;

    // Reads a whole message. A short record, a call count that does not fit its length, or any
    // count, seat, suit, card or call out of range refuses it: false, `out` untouched, and a
    // line "Read - Refused game state record of <n> bytes: <reason>" on `log`.
    static bool Read(std::span<const uint8_t> message, GameInfoMessageSt& out, Logging& log);
};
