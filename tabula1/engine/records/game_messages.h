#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"

// The game messages of a deal (types 600 to 622 and 338), each a 41-byte header and a packed
// little-endian payload at fixed offsets, listed once in Fields (records/record_fields.h). Read
// takes a whole received message and refuses (false, the reason in `problem`, `out` untouched)
// one shorter than its documented size; seats and calls are the receiver's to check against
// the deal. Write appends the payload to a writer that holds the header. Texts are UTF-8 here
// and Windows-1252 on the wire, cut to fit their fields.

// 601: one call; in spades the level carries the bet.
struct BidMessageSt {
    static constexpr size_t kSize = 138;
    static constexpr size_t kExplanationSize = 80;

    int32_t direction = 0;
    int32_t bid = 0;
    int32_t level = 0;
    bool alert = false;
    int32_t board_id = 0;
    std::string explanation;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.direction);
        io.I32(45, self.bid);
        io.I32(49, self.level);
        io.Flag(53, self.alert);
        io.I32(54, self.board_id);
        io.Name(58, kExplanationSize, self.explanation);
    }
    static bool Read(std::span<const uint8_t> message, BidMessageSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 602: a card played by a seat.
struct PlayCardSt {
    static constexpr size_t kSize = 49;

    int32_t direction = 0;
    int32_t card = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.direction);
        io.I32(45, self.card);
    }
    static bool Read(std::span<const uint8_t> message, PlayCardSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 604: a player asks the bidder what call `number` (from 1) meant.
struct ExplainBidSt {
    static constexpr size_t kSize = 53;

    int32_t bidder = 0;
    int32_t number = 0;
    int32_t asker = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.bidder);
        io.I32(45, self.number);
        io.I32(49, self.asker);
    }
    static bool Read(std::span<const uint8_t> message, ExplainBidSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 605 sent, 606 received: the explanation of call `number` for the player who asked.
struct BidExplanationSt {
    static constexpr size_t kSize = 304;
    static constexpr size_t kTextSize = 255;

    int32_t asker = 0;
    std::string text;
    int32_t number = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.asker);
        io.Text(45, kTextSize, self.text);
        io.I32(300, self.number);
    }
    static bool Read(std::span<const uint8_t> message, BidExplanationSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 607 sent, 608 received: a claim. Kind 0 North-South, 1 East-West, 2 the claimer's seat.
struct ClaimMessageSt {
    static constexpr size_t kSize = 309;
    static constexpr size_t kTextSize = 255;

    int32_t claimant = 0;
    int32_t kind = 0;
    bool teacher_claim = false;
    int32_t tricks = 0;
    std::string explanation;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.claimant);
        io.I32(45, self.kind);
        io.Flag(49, self.teacher_claim);
        io.I32(50, self.tricks);
        io.Text(54, kTextSize, self.explanation);
    }
    static bool Read(std::span<const uint8_t> message, ClaimMessageSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 609 sent, 610 and 611 received: the answer to a claim.
struct ClaimAnswerSt {
    static constexpr size_t kSize = 60;
    static constexpr int32_t kAnswerValue = 2;

    int32_t claimant = 0;
    int32_t answering = 0;
    bool accepted = false;
    int32_t tricks = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.claimant);
        io.I32(45, self.answering);
        io.Fixed(49, kAnswerValue);
        io.Flag(54, self.accepted);
        io.I32(56, self.tricks);
    }
    static bool Read(std::span<const uint8_t> message, ClaimAnswerSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 612 sent, 613 received: take back the last call, or a card of trick `trick_number`.
struct UndoMessageSt {
    static constexpr size_t kSize = 51;

    int32_t direction = 0;
    bool call_undo = false;
    bool acting_for_others = false;
    int32_t trick_number = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.direction);
        io.Flag(45, self.call_undo);
        io.Flag(46, self.acting_for_others);
        io.I32(47, self.trick_number);
    }
    static bool Read(std::span<const uint8_t> message, UndoMessageSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 614 sent, 615 and 616 received: the answer to an undo request.
struct UndoAnswerSt {
    static constexpr size_t kSize = 51;

    int32_t asker = 0;
    int32_t answering = 0;
    bool accepted = false;
    bool call_undo = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.asker);
        io.I32(45, self.answering);
        io.Flag(49, self.accepted);
        io.Flag(50, self.call_undo);
    }
    static bool Read(std::span<const uint8_t> message, UndoAnswerSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 617: a director's adjusted score; both identifiers 0 for the deal being played.
struct AdjustScoreSt {
    static constexpr size_t kSize = 324;
    static constexpr size_t kCommentSize = 255;

    int32_t board_id = 0;
    int32_t game_id = 0;
    int32_t level = 0;
    int32_t tricks = 0;
    int32_t strain = 0;
    int32_t doubling = 0;
    int32_t declarer = 0;
    std::string comment;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.board_id);
        io.I32(45, self.game_id);
        io.I32(49, self.level);
        io.I32(53, self.tricks);
        io.I32(57, self.strain);
        io.I32(61, self.doubling);
        io.I32(65, self.declarer);
        io.Text(69, kCommentSize, self.comment);
    }
    static bool Read(std::span<const uint8_t> message, AdjustScoreSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 619 sent, 620 received: a teaching board asked for by identifier, and the server's answer.
struct EduBoardSt {
    static constexpr size_t kSize = 60;
    static constexpr size_t kNameSize = 14;

    std::string user_name;
    int32_t board_id = 0;
    bool answer = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Name(41, kNameSize, self.user_name);
        io.I32(55, self.board_id);
        io.Flag(59, self.answer);
    }
    static bool Read(std::span<const uint8_t> message, EduBoardSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 621: the three hearts cards the player passes.
struct PassHeartsCardsSt {
    static constexpr size_t kSize = 57;

    std::array<int32_t, 3> cards{};
    int32_t direction = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        for (size_t index = 0; index < self.cards.size(); ++index) {
            io.I32(41 + 4 * index, self.cards[index]);
        }
        io.I32(53, self.direction);
    }
    static bool Read(std::span<const uint8_t> message, PassHeartsCardsSt& out,
                     std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// 622: where the cards go this deal (0 left, 1 right, 2 across, 3 none) and who has passed.
struct HeartsPassStatusSt {
    static constexpr size_t kSize = 47;

    int32_t pass_direction = 0;
    bool passing_complete = false;
    bool own_cards_passed = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.pass_direction);
        io.Flag(45, self.passing_complete);
        io.Flag(46, self.own_cards_passed);
    }
    static bool Read(std::span<const uint8_t> message, HeartsPassStatusSt& out,
                     std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

namespace engine {

// 600 request: the header alone.
std::vector<uint8_t> WriteGetBoardRequest();

// 338: spades (or hearts) have been broken.
std::vector<uint8_t> WriteSuitBroken();

}  // namespace engine
