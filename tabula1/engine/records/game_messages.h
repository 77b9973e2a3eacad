#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The game messages of a deal (types 600 to 622 and 338), each a 41-byte header and a packed
// little-endian payload at fixed offsets. Read takes a whole received message and refuses
// (false, `out` untouched) one shorter than its documented size; ranges are the receiver's
// to check. Write builds the whole message with a zero header apart from the type. Texts are
// UTF-8 here and Windows-1252 on the wire, cut to fit their fields.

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

    static bool Read(std::span<const uint8_t> message, BidMessageSt& out);
    std::vector<uint8_t> Write() const;
};

// 602: a card played by a seat.
struct PlayCardSt {
    static constexpr size_t kSize = 49;

    int32_t direction = 0;
    int32_t card = 0;

    static bool Read(std::span<const uint8_t> message, PlayCardSt& out);
    std::vector<uint8_t> Write() const;
};

// 604: a player asks the bidder what call `number` (from 1) meant.
struct ExplainBidSt {
    static constexpr size_t kSize = 53;

    int32_t bidder = 0;
    int32_t number = 0;
    int32_t asker = 0;

    static bool Read(std::span<const uint8_t> message, ExplainBidSt& out);
    std::vector<uint8_t> Write() const;
};

// 605 sent, 606 received: the explanation of call `number` for the player who asked.
struct BidExplanationSt {
    static constexpr size_t kSize = 304;
    static constexpr size_t kTextSize = 255;

    int32_t asker = 0;
    std::string text;
    int32_t number = 0;

    static bool Read(std::span<const uint8_t> message, BidExplanationSt& out);
    std::vector<uint8_t> Write() const;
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

    static bool Read(std::span<const uint8_t> message, ClaimMessageSt& out);
    std::vector<uint8_t> Write() const;
};

// 609 sent, 610 and 611 received: the answer to a claim.
struct ClaimAnswerSt {
    static constexpr size_t kSize = 60;
    static constexpr int32_t kAnswerValue = 2;

    int32_t claimant = 0;
    int32_t answering = 0;
    bool accepted = false;
    int32_t tricks = 0;

    static bool Read(std::span<const uint8_t> message, ClaimAnswerSt& out);
    std::vector<uint8_t> Write() const;
};

// 612 sent, 613 received: take back the last call, or a card of trick `trick_number`.
struct UndoMessageSt {
    static constexpr size_t kSize = 51;

    int32_t direction = 0;
    bool call_undo = false;
    bool acting_for_others = false;
    int32_t trick_number = 0;

    static bool Read(std::span<const uint8_t> message, UndoMessageSt& out);
    std::vector<uint8_t> Write() const;
};

// 614 sent, 615 and 616 received: the answer to an undo request.
struct UndoAnswerSt {
    static constexpr size_t kSize = 51;

    int32_t asker = 0;
    int32_t answering = 0;
    bool accepted = false;
    bool call_undo = false;

    static bool Read(std::span<const uint8_t> message, UndoAnswerSt& out);
    std::vector<uint8_t> Write() const;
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

    static bool Read(std::span<const uint8_t> message, AdjustScoreSt& out);
    std::vector<uint8_t> Write() const;
};

// 619 sent, 620 received: a teaching board asked for by identifier, and the server's answer.
struct EduBoardSt {
    static constexpr size_t kSize = 60;
    static constexpr size_t kNameSize = 14;

    std::string user_name;
    int32_t board_id = 0;
    bool answer = false;

    static bool Read(std::span<const uint8_t> message, EduBoardSt& out);
    std::vector<uint8_t> Write() const;
};

// 621: the three hearts cards the player passes.
struct PassHeartsCardsSt {
    static constexpr size_t kSize = 57;

    std::array<int32_t, 3> cards{};
    int32_t direction = 0;

    std::vector<uint8_t> Write() const;
};

// 622: where the cards go this deal (0 left, 1 right, 2 across, 3 none) and who has passed.
struct HeartsPassStatusSt {
    static constexpr size_t kSize = 47;

    int32_t pass_direction = 0;
    bool passing_complete = false;
    bool own_cards_passed = false;

    static bool Read(std::span<const uint8_t> message, HeartsPassStatusSt& out);
};

// 600 request: the header alone.
std::vector<uint8_t> WriteGetBoardRequest();
// 338: spades (or hearts) have been broken.
std::vector<uint8_t> WriteSuitBroken();
