/*
 * Test helpers for a game session (`GameC`). `FakeGameTable` stands in for the owning table
 * session. It keeps every message sent and, when `journal` is set, also writes "Send(<type>)" into
 * the recording window's call list, so sends and window calls land in one list in the order they
 * happened. The builder functions lay out each received message type as bytes: the type as a
 * 32-bit value at offset 0, then fields from offset 41 on. Each field goes at a fixed offset, so a
 * test can edit one field afterwards. `GameFixture` ties the fake table, the window and a log to a
 * session made by `Start`, which must be called before `Receive`.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cardnumbers/card_number.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/game/game_table.h"
#include "tabula1/engine/rules/tests/card_values.h"
#include "tabula1/gui/testing/recording_table_gui.h"
#include "testing/byte_builder.h"

namespace game_test {

using engine_test::C;
using engine_test::D;
using engine_test::H;
using engine_test::S;
using testing_support::ByteBuilder;

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// The table session as a game session sees it: the user's seat and name, and every message
// sent, kept whole.
class FakeGameTable : public GameTable {
  public:
    // Returned by reference, so a session that changes its seat changes this field.
    Direction& GetMyDirection() override { return direction; }
    engine::KibitzMode GetKibitzMode() const override { return kibitz_mode; }
    const std::string& GetMyUserName() const override { return user_name; }
    // The type is read from the first two bytes, low byte first: 601 is stored as 89, 2, and 89 +
    // 256 * 2 = 601.
    int32_t Send(std::span<const uint8_t> message) override {
        sent.emplace_back(message.begin(), message.end());
        if (journal != nullptr) {
            journal->push_back("Send(" + std::to_string(message[0] + 256 * message[1]) + ")");
        }
        // Every send gets the same answer; a test sets `send_result` to make the channel fail.
        return send_result;
    }
    // The bag counts are handed out by reference, so the session updates them in place here.
    int16_t& GetSpadesBagsNS() override { return bags_ns; }
    int16_t& GetSpadesBagsEW() override { return bags_ew; }
    std::vector<SpadesHandRecord>& GetSpadesHands() override { return spades_hands; }
    void SetSpadesTotalNS(int32_t total) override { spades_total_ns = total; }
    void SetSpadesTotalEW(int32_t total) override { spades_total_ew = total; }
    std::vector<HeartsHandRecord>& GetHeartsHands() override { return hearts_hands; }
    void SetHeartsTotals(int32_t north, int32_t east, int32_t south, int32_t west) override {
        hearts_totals = {north, east, south, west};
    }

    // The user sits South unless a test changes `direction` or `kibitz_mode`.
    Direction direction = South;
    engine::KibitzMode kibitz_mode = engine::KibitzSeated;
    std::string user_name = "Tester";
    // What `Send` returns to the session; 0 is a successful send.
    int32_t send_result = 0;
    // One entry per send, each a full copy of the bytes the session passed.
    std::vector<Bytes> sent;
    // When set, each send is also written there as "Send(<type>)".
    Lines* journal = nullptr;
    int16_t bags_ns = 0;
    int16_t bags_ew = 0;
    std::vector<SpadesHandRecord> spades_hands;
    int32_t spades_total_ns = 0;
    int32_t spades_total_ew = 0;
    std::vector<HeartsHandRecord> hearts_hands;
    // Filled in the order north, east, south, west by `SetHeartsTotals`.
    std::array<int32_t, 4> hearts_totals{};
};

// Records the optional operations a game session calls as well.
class GameGui : public gui_testing::RecordingTableGui {
  public:
    // Recorded under its own name so a test can see, in `calls`, where hearts passing began.
    void StartHeartsPassing() override { Record("StartHeartsPassing"); }
};

// The test deals give each seat one whole suit: North the spades, East the hearts, South the
// diamonds, West the clubs. `rank` counts from 2 to 14 (ace).
inline int32_t CardOf(Direction seat, int32_t rank) {
    // For example, `CardOf(East, 14)` is `H(14)`, the ace of hearts. Any seat other than North,
    // East and South gets clubs.
    switch (seat) {
        case North:
            return S(rank);
        case East:
            return H(rank);
        case South:
            return D(rank);
        default:
            return C(rank);
    }
}

// A hand record of 68 bytes at `at`: the seat's suit from the two up, minus the first `played`.
inline void WriteHand(ByteBuilder& bytes, size_t at, Direction seat, int32_t played = 0) {
    // With `played` 1, slots 0 to 11 hold ranks 3 to 14, and the count at +52 is 12. The 13 card
    // slots take bytes 0 to 51 of the record.
    for (int32_t slot = 0; slot < 13 - played; ++slot) {
        bytes.I32(at + 4 * static_cast<size_t>(slot), CardOf(seat, 2 + played + slot));
    }
    // The card count sits right after the 13 slots; the record's bytes from 56 up are not written
    // here.
    bytes.I32(at + 52, 13 - played);
}

// A board record of 620 bytes at `base`.
inline void WriteBoard(ByteBuilder& bytes, size_t base, int32_t number, int32_t id) {
    // Board number at +0, id at +4, and the deal's name as text from +8. Each seat's hand record
    // starts at +332 + 68 * seat, so West's (seat 3) runs from +536 to +604, inside the 620.
    bytes.I32(base, number).I32(base + 4, id).Text(base + 8, "test deal");
    for (Direction seat : {North, East, South, West}) {
        WriteHand(bytes, base + 332 + 68 * static_cast<size_t>(seat), seat);
    }
}

// 600: the board record at 41.
inline Bytes BoardMessage(int32_t number = 1, int32_t id = 700) {
    // 661 bytes is the 41-byte header plus the 620-byte board record.
    ByteBuilder bytes(661);
    bytes.I32(0, 600);
    WriteBoard(bytes, 41, number, id);
    return bytes.bytes();
}

inline Bytes BidMessage(Direction bidder, int32_t bid, int32_t level, bool alert = false,
                        const std::string& explanation = "", int32_t board_id = 700) {
    ByteBuilder bytes(138);
    // Bidder at 41, call at 45, level at 49, the alert byte at 53, then the board id at 54. The id
    // is what a session compares with the current board's id (700 by default).
    bytes.I32(0, 601).I32(41, bidder).I32(45, bid).I32(49, level).U8(53, alert ? 1 : 0);
    // The explanation starts at 58 and has the rest of the 138 bytes, 80 in all.
    bytes.I32(54, board_id).Text(58, explanation);
    return bytes.bytes();
}

inline Bytes CardMessage(Direction seat, int32_t card) {
    ByteBuilder bytes(49);
    // Seat at 41 and card value at 45; the message is exactly 49 bytes.
    bytes.I32(0, 602).I32(41, seat).I32(45, card);
    return bytes.bytes();
}

// 604: `asker` wants to know what call `number` of `bidder` meant.
inline Bytes ExplainAskMessage(Direction bidder, int32_t number, Direction asker) {
    ByteBuilder bytes(53);
    // Bidder at 41, call number at 45, asker at 49.
    bytes.I32(0, 604).I32(41, bidder).I32(45, number).I32(49, asker);
    return bytes.bytes();
}

inline Bytes ExplanationMessage(Direction asker, const std::string& text, int32_t number) {
    ByteBuilder bytes(304);
    // Asker at 41; the text has bytes 45 to 299, and the call number follows at 300.
    bytes.I32(0, 606).I32(41, asker).Text(45, text).I32(300, number);
    return bytes.bytes();
}

inline Bytes ClaimMessage(Direction claimant, int32_t tricks, const std::string& text) {
    ByteBuilder bytes(309);
    // Claimant at 41, the fixed value 2 at 45, tricks at 50, and the text from 54.
    bytes.I32(0, 608).I32(41, claimant).I32(45, 2).I32(50, tricks).Text(54, text);
    return bytes.bytes();
}

// 610 or 611.
inline Bytes ClaimAnswerMessage(int32_t type, Direction claimant, Direction answering,
                                int32_t tricks) {
    ByteBuilder bytes(60);
    bytes.I32(0, type).I32(41, claimant).I32(45, answering).I32(49, 2);
    // The byte at 54 is 1 only for type 611, and the tricks go at 56.
    bytes.U8(54, type == 611 ? 1 : 0).I32(56, tricks);
    return bytes.bytes();
}

inline Bytes UndoAskMessage(Direction direction, bool call, int32_t trick) {
    ByteBuilder bytes(51);
    // Seat at 41, the call flag as one byte at 45, and the trick number at 47.
    bytes.I32(0, 613).I32(41, direction).U8(45, call ? 1 : 0).I32(47, trick);
    return bytes.bytes();
}

// 615 or 616.
inline Bytes UndoAnswerMessage(int32_t type, Direction asker, Direction answering, bool call) {
    ByteBuilder bytes(51);
    // Byte 49 is 1 only for type 616, and byte 50 carries the call flag.
    bytes.I32(0, type).I32(41, asker).I32(45, answering).U8(49, type == 616 ? 1 : 0);
    bytes.U8(50, call ? 1 : 0);
    return bytes.bytes();
}

inline Bytes AdjustMessage(int32_t level, int32_t tricks, int32_t strain, int32_t doubling,
                           Direction declarer, const std::string& comment) {
    ByteBuilder bytes(324);
    // Bytes 41 to 48 stay as built; level, tricks, strain, doubling and declarer follow from 49,
    // and the comment from 69.
    bytes.I32(0, 617).I32(49, level).I32(53, tricks).I32(57, strain).I32(61, doubling);
    bytes.I32(65, declarer).Text(69, comment);
    return bytes.bytes();
}

inline Bytes PassStatusMessage(int32_t pass_direction, bool complete, bool own_passed) {
    // Pass direction at 41, then one byte for "all passed" and one for "own cards passed".
    ByteBuilder bytes(47);
    bytes.I32(0, 622).I32(41, pass_direction).U8(45, complete ? 1 : 0);
    bytes.U8(46, own_passed ? 1 : 0);
    return bytes.bytes();
}

// A full deal state (603): 7S by North, East led the two of hearts and South followed.
inline Bytes FullInfoMessage(int32_t trick_number = 0) {
    // 1970 bytes of fixed state, followed by four call records of 93 bytes each.
    ByteBuilder bytes(1970 + 4 * 93);
    bytes.I32(0, 603);
    WriteBoard(bytes, 41, 1, 700);
    // Cards played so far, by seat: East and South have played one card each. Their hand records
    // therefore start at the three, which matches the two of hearts and two of diamonds placed in
    // the trick below.
    const int32_t played[] = {0, 1, 1, 0};
    for (Direction seat : {North, East, South, West}) {
        WriteHand(bytes, 661 + 68 * static_cast<size_t>(seat), seat, played[seat]);
    }
    // The tests read this state back with South as dummy and a heart trick in progress.
    bytes.I32(933, South).I32(937, engine::kHearts);
    // The current trick's cards are indexed by seat at 941 + 4 * seat.
    bytes.I32(941 + 4 * East, H(2)).I32(941 + 4 * South, D(2));
    bytes.I32(941 + 32, East).I32(941 + 36, West).I32(941 + 40, -1);
    // The seat at 1517 is the one due to play; tests that need another seat to be due overwrite it
    // there.
    bytes.I32(1513, trick_number)
        .I32(1517, West)
        .I32(1529, engine::kSpades)
        .I32(1533, engine::kHearts);
    // The number of call records that follow, matching the four calls below.
    bytes.I32(1966, 4);
    // Strain 4 at level 7 is North's 7S, followed by three passes written as 0, 0.
    const int32_t calls[4][2] = {{4, 7}, {0, 0}, {0, 0}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        bytes.I32(1970 + 93 * i, calls[i][0]).I32(1974 + 93 * i, calls[i][1]);
        // Each call record names board 700, the board's id in `WriteBoard` above.
        bytes.I32(1979 + 93 * i, 700);
    }
    return bytes.bytes();
}

// A game session for the user at `table`, with its window and its own log.
class GameFixture : public ::testing::Test {
  protected:
    // The session's sends then appear in `gui_.calls` in order among the window calls, and tests
    // compare both in one list.
    GameFixture() { table_.journal = &gui_.calls; }

    void Start(bool spades = false, bool hearts = false) {
        // Replaces any earlier session. The session holds pointers to `table_` and `gui_`, so both
        // must outlive it.
        game_ = std::make_unique<GameC>(&table_, &gui_, log_, spades, hearts, false);
    }
    // The sender passed is the same name as the fake table's user.
    int32_t Receive(const Bytes& message) { return game_->OnReceive("Tester", message); }
    // Delivers messages that must all be taken.
    void ReceiveAll(const std::vector<Bytes>& messages) {
        for (const Bytes& message : messages) {
            // A failed assertion returns from this helper at once, so no later message of the list
            // is delivered.
            ASSERT_EQ(Receive(message), 0) << "message type " << message[0] + 256 * message[1];
        }
    }
    // The four calls of an auction from the dealer North.
    std::vector<Bytes> Auction(std::array<std::array<int32_t, 2>, 4> calls) {
        // Calls are taken by seat index and sent North, East, South, West, so `calls[0]` is the
        // dealer's call.
        std::vector<Bytes> messages;
        for (Direction seat : {North, East, South, West}) {
            messages.push_back(BidMessage(seat, calls[seat][0], calls[seat][1]));
        }
        return messages;
    }

    Logging log_;
    FakeGameTable table_;
    GameGui gui_;
    std::unique_ptr<GameC> game_;
};

}  // namespace game_test
