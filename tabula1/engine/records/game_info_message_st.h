#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/hand_cards_st.h"
#include "tabula1/engine/rules/play_record.h"
#include "tabula1/engine/rules/record_fields.h"

// One call of the game state (93 bytes).
struct CallSt {
    static constexpr size_t kSize = 93;
    static constexpr size_t kExplanationSize = 80;

    int32_t bid = 0;
    int32_t level = 0;
    bool alert = false;
    int32_t board_id = 0;
    // UTF-8.
    std::string explanation;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(0, self.bid);
        io.I32(4, self.level);
        io.Flag(8, self.alert);
        io.I32(9, self.board_id);
        io.Name(13, kExplanationSize, self.explanation);
        io.Require(self.bid >= engine::kCallPass && self.bid <= engine::kCallNone &&
                       self.level >= 0 && self.level <= 14,
                   [&] {
                       return "call " + std::to_string(self.bid) + " level " +
                              std::to_string(self.level) + " out of range";
                   });
    }
    static std::vector<CallSt> From(const std::vector<BidSeq>& calls);
    static std::vector<BidSeq> To(const std::vector<CallSt>& calls);
};

// The whole state of a deal as the server sends it (1970 + 93 n bytes with the 41-byte message
// header): the board, the hands as play has left them, dummy, the play, the tricks by seat, the
// broken suit, a director's adjustment and the n calls.
struct GameInfoMessageSt {
    static constexpr size_t kHeaderSize = 41;
    static constexpr size_t kFixedSize = 1970;
    static constexpr size_t kCallSize = CallSt::kSize;
    static constexpr size_t kExplanationSize = CallSt::kExplanationSize;
    static constexpr size_t kCommentSize = 255;
    static constexpr size_t kSeatNameSize = 14;
    static constexpr engine::records::CountedRows kCalls{1966, kFixedSize, kCallSize};

    int32_t message_type = 0;
    BoardInfoSt board;
    // North, East, South, West.
    std::array<HandCardsSt, 4> hands{};
    int32_t dummy = -1;
    int32_t lead_suit = 4;
    PlayRecord play;
    // The players of the deal by seat, read inside the play record's text, and a mark of each.
    std::array<std::string, 4> seat_names{};
    std::array<int32_t, 4> seat_flags{};
    std::array<int16_t, 4> tricks_by_seat{};
    bool suit_broken = false;
    // Results and scores of North-South and East-West.
    double ns_result = 0;
    double ew_result = 0;
    int32_t ns_score = 0;
    int32_t ew_score = 0;
    bool has_adjusted_score = false;
    Contract adjusted_contract;
    int32_t adjusted_declarer = -1;
    // UTF-8, like the explanations of the calls.
    std::string adjusted_comment;
    std::vector<BidSeq> calls;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(0, self.message_type);
        std::vector<CallSt> calls = CallSt::From(self.calls);
        io.Rows(kCalls, calls);
        if constexpr (!std::is_const_v<Self>) {
            self.calls = CallSt::To(calls);
        }
        io.Part(kHeaderSize, self.board);
        for (size_t seat = 0; seat < self.hands.size(); ++seat) {
            io.Part(661 + HandCardsSt::kSize * seat, self.hands[seat],
                    DirectionName(static_cast<int32_t>(seat)));
        }
        io.I32(933, self.dummy);
        io.I32(937, self.lead_suit);
        io.Require(
            self.dummy >= -1 && self.dummy <= West && self.lead_suit >= 0 && self.lead_suit <= 4,
            [] { return std::string("dummy or lead suit out of range"); });
        io.Part(941, self.play);
        for (size_t seat = 0; seat < self.seat_names.size(); ++seat) {
            io.Name(1585 + kSeatNameSize * seat, kSeatNameSize, self.seat_names[seat]);
            io.I32(1641 + 4 * seat, self.seat_flags[seat]);
        }
        for (size_t seat = 0; seat < self.tricks_by_seat.size(); ++seat) {
            io.I16(1657 + 2 * seat, self.tricks_by_seat[seat]);
        }
        io.Flag(1665, self.suit_broken);
        io.F64(1666, self.ns_result);
        io.F64(1674, self.ew_result);
        io.I32(1682, self.ns_score);
        io.I32(1686, self.ew_score);
        io.Flag(1690, self.has_adjusted_score);
        io.I32(1691, self.adjusted_declarer);
        io.I32(1695, self.adjusted_contract.tricks);
        io.I32(1699, self.adjusted_contract.level);
        io.I32(1703, self.adjusted_contract.strain);
        io.I32(1707, self.adjusted_contract.doubling);
        io.Text(1711, kCommentSize, self.adjusted_comment);
    }

    // Reads a whole message with the calls it holds. False, the reason in `problem` and `out`
    // untouched, for a short record or a hand count, seat, suit, card or call out of range. The
    // tricks by seat and the adjustment are kept as sent: the deal in play reads neither as an
    // index, and a contract out of range scores nothing.
    static bool Read(std::span<const uint8_t> message, GameInfoMessageSt& out,
                     std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};
