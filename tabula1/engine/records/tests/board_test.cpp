/*
 * Tests that a board record read from raw bytes fills a Board or BoardC, and that a game state
 * message taken mid-play decodes into parts that Hand, Playing and BidCollection accept. WriteHand
 * and WriteBoard lay the fields down at fixed offsets, and the game state fixture reuses both
 * inside a larger message. Refusal tests poke one int32 and cut the buffer through a Damage table,
 * then expect the exact reason text and an output record left as it was.
 */
#include "tabula1/engine/rules/board.h"

#include <gtest/gtest.h>

#include <span>

#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/board_c.h"
#include "tabula1/engine/rules/playing.h"
#include "tabula1/engine/rules/tests/card_values.h"
#include "testing/byte_builder.h"
#include "testing/log_capture.h"

namespace engine {
namespace {

using testing_support::ByteBuilder;

using engine_test::C;
using engine_test::D;
using engine_test::H;
using engine_test::S;

// Writes a hand record at `at`: North gets the thirteen clubs, East the diamonds, South the
// hearts, West the spades, each from the two up, minus the first `played` cards.
void WriteHand(ByteBuilder& bytes, size_t at, int32_t seat, int32_t played = 0) {
    // Values are consecutive per seat: seat 0 gets 1 to 13 and seat 3 gets 40 to 52. With played
    // 2, North's slots hold 3 to 13, the count is 11 and the last played card is 2.
    const int32_t first = seat * 13 + 1;
    for (int32_t slot = 0; slot < 13 - played; ++slot) {
        bytes.I32(at + 4 * static_cast<size_t>(slot), first + played + slot);
    }
    // The count sits at +52 and the unused slots past it stay as they were.
    bytes.I32(at + 52, 13 - played);
    // A last played card of 0 means nothing has been played from this hand.
    bytes.I32(at + 60, played > 0 ? first + played - 1 : 0);
    // +64 is the last played slot, which the refusal cases reject at 13.
    bytes.I32(at + 64, 0);
}

// A board record at `base`: board 16, id 777, commentary with a Windows-1252 letter.
void WriteBoard(ByteBuilder& bytes, size_t base) {
    // Board layout: number at 0, id at 4, commentary at 8, commentator at 263, scoring mode at
    // 324, four 68-byte hands from 332 (ending at 604), vulnerability at 612.
    bytes.I32(base + 0, 16).I32(base + 4, 777).Text(base + 8, "Caf\xe9 board");
    bytes.Text(base + 263, "second").I32(base + 324, 2);
    for (int32_t seat = 0; seat < 4; ++seat) {
        WriteHand(bytes, base + 332 + 68 * static_cast<size_t>(seat), seat);
    }
    // The 3 written here only becomes the board's vulnerability when the flag byte at 604 or 616
    // is set.
    bytes.I32(base + 612, 3);
}

std::span<const uint8_t> Span(const ByteBuilder& bytes) {
    return bytes.bytes();
}

class BoardTest : public ::testing::Test {
  protected:
    // The record WriteBoard makes, read back.
    BoardInfoSt ReadBoard() {
        ByteBuilder bytes(BoardInfoSt::kSize);
        WriteBoard(bytes, 0);
        BoardInfoSt record;
        std::string problem;
        EXPECT_TRUE(BoardInfoSt::Read(Span(bytes), record, problem)) << problem;
        return record;
    }

    Logging log_;
};

TEST_F(BoardTest, FillsFromABoardRecord) {
    BoardInfoSt record = ReadBoard();
    // The false argument gives the dealer by board number; Board(log_, true) in the hearts test
    // takes the holder of the two of clubs instead.
    BoardC board(log_, false);
    ASSERT_TRUE(board.SetFromRecord(record));
    EXPECT_EQ(board.GetBoardNumber(), 16);
    EXPECT_EQ(board.GetBoardId(), 777);
    // The commentary's Windows-1252 byte comes back as its UTF-8 form, so the board stores
    // converted text.
    EXPECT_EQ(board.GetCommentary(), "Caf\xc3\xa9 board");
    EXPECT_EQ(board.GetCommentator(), "second");
    EXPECT_EQ(board.GetScoringMode(), 2);
    // Board 16 gives dealers[(16 - 1) % 4], which is West.
    EXPECT_EQ(board.GetDealer(), West);
    // The record's vulnerability at 612 applies only when 604 or 616 says so.
    EXPECT_EQ(board.GetVulnerability(), 2);
    const Hand* west = board.GetHand(West);
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->GetCardCount(), 13);
    // WriteHand put the two first, but the hand's first card is the ace, so the hand does not keep
    // the wire order.
    EXPECT_EQ(west->GetCards()[0], Card(S(14)));
    // Seat 4 lies past West and gives no hand.
    EXPECT_EQ(board.GetHand(4), nullptr);

    // Either flag byte alone switches the record's own vulnerability on.
    for (size_t at : {size_t{604}, size_t{616}}) {
        ByteBuilder given(BoardInfoSt::kSize);
        WriteBoard(given, 0);
        given.U8(at, 1);
        std::string problem;
        ASSERT_TRUE(BoardInfoSt::Read(Span(given), record, problem)) << problem;
        Board own(log_, false);
        ASSERT_TRUE(own.SetFromRecord(record));
        EXPECT_EQ(own.GetVulnerability(), 3) << at;
    }
}

TEST_F(BoardTest, DealerByBoardNumberAndInHearts) {
    const Direction dealers[] = {North, East, South, West};
    // Running to 17 checks the wrap: (17 - 1) % 4 is 0, so North deals again.
    for (int32_t number = 1; number <= 17; ++number) {
        BoardInfoSt record;
        record.board_number = number;
        Board board(log_, false);
        ASSERT_TRUE(board.SetFromRecord(record));
        EXPECT_EQ(board.GetDealer(), dealers[(number - 1) % 4]) << number;
    }
    BoardInfoSt record = ReadBoard();
    Board hearts(log_, true);
    ASSERT_TRUE(hearts.SetFromRecord(record));
    // North holds card 1, the two of clubs, so North deals in hearts.
    EXPECT_EQ(hearts.GetDealer(), North);
    // Nobody holds the two of clubs: no dealer.
    record.hands[0].cards[0] = H(2);
    ASSERT_TRUE(hearts.SetFromRecord(record));
    // A second SetFromRecord on the same board is accepted and recomputes the dealer.
    EXPECT_EQ(hearts.GetDealer(), -1);
}

// One refusal case: the int32 value written at offset, the size the buffer is then cut to, and the
// reason the reader must give.
struct Damage {
    const char* label;
    size_t offset;
    int32_t value;
    size_t size;
    const char* reason;
};

TEST_F(BoardTest, RefusesAShortOrLyingBoardRecord) {
    // Full cases use 620 bytes and "short" cuts to 619. Counts of -1 and 14, card 53 and last slot
    // 13 are each just past the accepted ranges.
    const Damage cases[] = {
        {"short", 0, 16, 619, "board record is short"},
        {"hand count", 332 + 68 + 52, 14, 620, "East hand count 14 out of range"},
        {"negative count", 332 + 52, -1, 620, "North hand count -1 out of range"},
        {"card value", 332 + 136, 53, 620, "South hand card 53 out of range"},
        {"last slot", 332 + 204 + 64, 13, 620, "West last played slot 13 out of range"},
    };
    for (const Damage& c : cases) {
        ByteBuilder bytes(BoardInfoSt::kSize);
        WriteBoard(bytes, 0);
        // Setting 616 first keeps the vulnerability path active. The "short" case rewrites 16 at
        // offset 0, which is already there, so only its size differs.
        bytes.U8(616, 1).I32(c.offset, c.value).Resize(c.size);
        BoardInfoSt record;
        // board_number 5 is a sentinel that shows a refused Read leaves the record untouched.
        record.board_number = 5;
        std::string problem;
        EXPECT_FALSE(BoardInfoSt::Read(Span(bytes), record, problem)) << c.label;
        EXPECT_EQ(problem, c.reason) << c.label;
        EXPECT_EQ(record.board_number, 5) << c.label;
    }
}

// The board's own vulnerability is shown and scored, never indexed: any value is kept.
TEST_F(BoardTest, KeepsItsOwnVulnerabilityWhateverItIs) {
    ByteBuilder bytes(BoardInfoSt::kSize);
    WriteBoard(bytes, 0);
    // With the flag set, 612 carries 4, which is outside the 0 to 3 that WriteBoard's values
    // suggest.
    bytes.U8(616, 1).I32(612, 4);
    BoardInfoSt record;
    std::string problem;
    ASSERT_TRUE(BoardInfoSt::Read(Span(bytes), record, problem)) << problem;
    Board board(log_, false);
    ASSERT_TRUE(board.SetFromRecord(record));
    EXPECT_EQ(board.GetVulnerability(), 4);
}

TEST_F(BoardTest, RefusesAnOutOfRangeRecordAndKeepsTheBoard) {
    BoardInfoSt record = ReadBoard();
    Board board(log_, false);
    ASSERT_TRUE(board.SetFromRecord(record));
    BoardInfoSt lying = record;
    lying.board_number = 3;
    lying.hands[2].count = 20;
    // The record is checked before anything is changed, so the earlier board number 16 and South's
    // 13 cards survive the refusal.
    EXPECT_FALSE(board.SetFromRecord(lying));
    EXPECT_EQ(board.GetBoardNumber(), 16);
    EXPECT_EQ(board.GetHand(South)->GetCardCount(), 13);
}

// A game state message in the middle of the play: North led the ace of clubs... every seat
// plays its own suit, so the first trick went to North and the second trick has two cards.
class GameStateTest : public ::testing::Test {
  protected:
    // Number of 93-byte call entries that follow the fixed part of the message.
    static constexpr size_t kCalls = 4;

    GameStateTest() : bytes_(GameInfoMessageSt::kFixedSize + kCalls * 93) {
        // Message type at 0. The board record sits at 41, after the 41-byte message header.
        bytes_.I32(0, 603);
        WriteBoard(bytes_, 41);
        // North and East have played twice and South and West once: all four played in trick 0,
        // and only North and East in trick 1.
        const int32_t played[] = {2, 2, 1, 1};
        for (int32_t seat = 0; seat < 4; ++seat) {
            WriteHand(bytes_, 661 + 68 * static_cast<size_t>(seat), seat, played[seat]);
        }
        // Dummy at 933 and lead suit at 937. The refusal table shows both share one range check.
        bytes_.I32(933, South).I32(937, engine::kClubs);
        // Trick 0: cards by seat, times, leader North, next North, winner North.
        bytes_.I32(941, C(2)).I32(945, D(2)).I32(949, H(2)).I32(953, S(2));
        // Card times per seat. West's 9 is read back through GetTrick(0).
        bytes_.I32(957, 0).I32(961, 3).I32(965, 5).I32(969, 9);
        bytes_.I32(973, North).I32(977, North).I32(981, North);
        // Trick 1: North and East have played.
        bytes_.I32(985, C(3)).I32(989, D(3)).I32(1017, North).I32(1021, South).I32(1025, -1);
        // Trick number 1, next player South, then the North-South and East-West trick counts (1
        // and 0) at 1521 and 1525.
        bytes_.I32(1513, 1).I32(1517, South).I32(1521, 1).I32(1525, 0);
        bytes_.I32(1529, engine::kNoSuit).I32(1533, engine::kClubs).I32(1537, 1000).U8(1541, 1);
        bytes_.Text(1542, "play");
        // Seat names are 14 bytes each from 1585 and seat flags 4 bytes each from 1641, so East's
        // entries start at 1599 and 1645.
        bytes_.Text(1585 + 14, "Eve").I32(1641 + 4, 2);
        // Tricks by seat as int16 values from 1657, North first.
        bytes_.I16(1657, 1).I16(1659, 0).I16(1661, 0).I16(1663, 0).U8(1665, 1);
        // -12.5 as a little-endian double, then the two scores.
        bytes_.I32(1674, 0).I32(1678, static_cast<int32_t>(0xC0290000u));
        bytes_.I32(1682, 420).I32(1686, -50);
        // The adjusted score flag at 1690 is followed by the declarer at 1691 and the contract
        // fields at 1695 to 1707, with the level at 1699.
        bytes_.U8(1690, 1).I32(1691, East).I32(1695, 9).I32(1699, 3).I32(1703, 5);
        bytes_.I32(1707, 6).Text(1711, "director");
        bytes_.I32(1966, static_cast<int32_t>(kCalls));
        // Only the first call carries a bid (code 5, level 1, read as 1NT); the other three are
        // code 0 at level 0.
        const int32_t calls[kCalls][2] = {{5, 1}, {0, 0}, {0, 0}, {0, 0}};
        for (size_t i = 0; i < kCalls; ++i) {
            const size_t at = 1970 + 93 * i;
            // Each call's board id sits 9 bytes into its 93-byte entry.
            bytes_.I32(at, calls[i][0]).I32(at + 4, calls[i][1]).I32(at + 9, 777);
        }
        // The first call's alert flag is at +8 and its explanation at +13.
        bytes_.U8(1970 + 8, 1).Text(1970 + 13, "15-17");
    }

    Logging log_;
    ByteBuilder bytes_;
};

TEST_F(GameStateTest, ReadsEveryPartOfTheRecord) {
    GameInfoMessageSt record;
    std::string problem;
    ASSERT_TRUE(GameInfoMessageSt::Read(Span(bytes_), record, problem)) << problem;
    EXPECT_EQ(record.message_type, 603);
    EXPECT_EQ(record.board.board_number, 16);
    EXPECT_EQ(record.hands[North].count, 11);
    // WriteHand with played 2 stores first + 1 as the last played card.
    EXPECT_EQ(record.hands[North].last_played, C(3));
    EXPECT_EQ(record.dummy, South);
    EXPECT_EQ(record.lead_suit, engine::kClubs);
    EXPECT_EQ(record.tricks_by_seat[North], 1);
    EXPECT_TRUE(record.suit_broken);
    EXPECT_EQ(record.seat_names[East], "Eve");
    EXPECT_EQ(record.seat_names[North], "");
    EXPECT_EQ(record.seat_flags[East], 2);
    EXPECT_EQ(record.ew_result, -12.5);
    EXPECT_EQ(record.ns_score, 420);
    EXPECT_EQ(record.ew_score, -50);
    ASSERT_TRUE(record.has_adjusted_score);
    EXPECT_EQ(record.adjusted_contract, Contract(kStrainNoTrump, 3, 9, kDoubled));
    EXPECT_EQ(record.adjusted_declarer, East);
    EXPECT_EQ(record.adjusted_comment, "director");
    ASSERT_EQ(record.calls.size(), kCalls);
    EXPECT_EQ(record.calls[0].ToString(), "1NT");
    EXPECT_TRUE(record.calls[0].IsAlerted());
    EXPECT_EQ(record.calls[0].GetExplanation(), "15-17");
    EXPECT_EQ(record.calls[0].GetBoardID(), 777);

    Board board(log_, false);
    ASSERT_TRUE(board.SetFromRecord(record.board));
    Hand north(log_, "SHCD");
    ASSERT_TRUE(north.SetFromRecord(record.hands[North]));
    // UndoPlay returns the last played card to the hand, taking 11 cards to 12.
    EXPECT_TRUE(north.UndoPlay());
    EXPECT_EQ(north.GetCardCount(), 12);

    Playing play(log_);
    ASSERT_TRUE(play.SetFromRecord(record.play));
    EXPECT_EQ(play.GetTrickNumber(), 1);
    EXPECT_EQ(play.GetNextPlayer(), South);
    EXPECT_EQ(play.GetTricksNS(), 1);
    EXPECT_EQ(play.GetLeadSuit(), engine::kClubs);
    EXPECT_EQ(play.GetTrick(0)->GetCardTime(West), 9);
    EXPECT_EQ(play.GetTrick(1)->GetCardCount(), 2);
    int32_t state = 0;
    Direction seat = North;
    int32_t ns = 0;
    int32_t ew = 0;
    // South plays next in trick 1. A return of 0 with kCardInTrick means the trick is still open,
    // and `seat` moves on to West.
    ASSERT_EQ(play.AddCard(Card(H(3)), state, seat, ns, ew), 0);
    EXPECT_EQ(state, Playing::kCardInTrick);
    EXPECT_EQ(seat, West);

    BidCollection auction(log_);
    for (const BidSeq& call : record.calls) {
        ASSERT_TRUE(auction.AddBid(call));
    }
    Contract contract;
    ASSERT_TRUE(auction.GetContract(contract));
    // One bid followed by three code 0 calls ends the auction in an undoubled 1NT.
    EXPECT_EQ(contract, Contract(kStrainNoTrump, 1, 0, kUndoubled));
}

TEST_F(GameStateTest, RefusesAShortOrLyingRecordWithoutTouchingTheResult) {
    const size_t full = bytes_.size();
    const Damage cases[] = {
        {"short", 0, 603, 1969, "record is short"},
        {"hand count", 661 + 52, 14, full, "North hand count 14 out of range"},
        {"board hand", 41 + 332 + 52, 99, full, "North hand count 99 out of range"},
        {"dummy", 933, 4, full, "dummy or lead suit out of range"},
        {"lead suit", 937, 5, full, "dummy or lead suit out of range"},
        {"trick number", 1513, 14, full, "trick number 14 out of range"},
        {"next player", 1517, 9, full, "next player 9 out of range"},
        {"trick counts", 1525, 13, full, "trick counts out of range"},
        {"trick counts whose sum wraps", 1525, INT32_MAX, full, "trick counts out of range"},
        {"negative start time", 1537, -400000000, full, "start time -400000000 out of range"},
        {"trump", 1529, 7, full, "trump or lead suit out of range"},
        {"trick card", 941 + 4, 60, full, "trick card 60 out of range"},
        {"trick leader", 1017, -2, full, "trick seat out of range"},
        {"call code", 1970 + 93, 9, full, "call 9 level 0 out of range"},
        {"call level", 1970 + 4, 15, full, "call 5 level 15 out of range"},
    };
    for (const Damage& c : cases) {
        ByteBuilder bytes = bytes_;
        bytes.I32(c.offset, c.value).Resize(c.size);
        GameInfoMessageSt record;
        // Sentinel message type 42 and an empty call list show a refused Read writes nothing into
        // the record.
        record.message_type = 42;
        std::string problem;
        EXPECT_FALSE(GameInfoMessageSt::Read(Span(bytes), record, problem)) << c.label;
        EXPECT_EQ(problem, c.reason) << c.label;
        EXPECT_EQ(record.message_type, 42) << c.label;
        EXPECT_TRUE(record.calls.empty()) << c.label;
    }
}

// What a deal in play does not read is taken as sent: the tricks by seat and the adjustment. A
// call count that does not fit reads the calls that fit.
TEST_F(GameStateTest, FieldsNotReadAndCountsThatDoNotFitAreTaken) {
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
        size_t size;
        size_t calls;
    };
    const size_t full = bytes_.size();
    const Case cases[] = {
        {"tricks by seat", 1661, 14, full, kCalls},
        {"adjusted declarer", 1691, 4, full, kCalls},
        {"adjusted level", 1699, 8, full, kCalls},
        {"call count too large", 1966, 5, full, kCalls},
        {"negative call count", 1966, -1, full, 0},
        {"record cut inside the calls", 1966, 4, full - 1, kCalls - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteBuilder bytes = bytes_;
        bytes.I32(c.offset, c.value).Resize(c.size);
        GameInfoMessageSt record;
        std::string problem;
        ASSERT_TRUE(GameInfoMessageSt::Read(Span(bytes), record, problem)) << problem;
        EXPECT_EQ(record.calls.size(), c.calls);
    }
}

}  // namespace
}  // namespace engine
