/*
 * Tests the readers that view a message's fixed header plus counted lists of fixed-width entries:
 * full player blocks, lobby information, tour results and table information. Each test writes
 * bytes at known offsets and checks that the lists start at the expected place. Out-of-range
 * indices give empty names or views. Counts are clamped to the entries that wholly fit, a later
 * list is read only when every entry of the earlier one fits, and a message shorter than its fixed
 * part makes ok() false.
 */
#include "tabula1/engine/records/list_reader.h"

#include <gtest/gtest.h>

#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/tests/table_fixtures.h"
#include "tabula1/engine/records/tour_results_reader.h"

namespace {

using table_test::ByteBuilder;
using table_test::WriteFullPlayer;

TEST(FullPlayerReaderTest, UndesirablesFollowTheFriends) {
    ByteBuilder bytes(0);
    WriteFullPlayer(bytes, 0, "ann", 2, 1);
    // Friends are 14-byte names from 508, so with 2 friends the undesirables start at 536 and the
    // one entry ends at 550.
    bytes.Text(508, "f1").Text(522, "f2").Text(536, "u1").Resize(550);
    const FullPlayerReader reader(bytes.bytes());

    ASSERT_TRUE(reader.ok());
    // The list points into the caller's bytes, so this reader views the message without copying
    // it.
    EXPECT_EQ(reader.GetSecondList().data(), bytes.bytes().data() + 536);
    EXPECT_EQ(reader.GetFriendName(1), "f2");
    EXPECT_EQ(reader.GetUndesirableName(0), "u1");
    // Index 1 is past the single undesirable and index -1 is before the first friend; both give an
    // empty name.
    EXPECT_EQ(reader.GetUndesirableName(1), "");
    EXPECT_EQ(reader.GetFriendName(-1), "");
}

TEST(FullPlayerReaderTest, NegativeCountsAreEmptyLists) {
    ByteBuilder bytes(0);
    // A friend count of -5 is taken as zero and the block is still accepted.
    WriteFullPlayer(bytes, 0, "ann", -5, 0);
    const FullPlayerReader reader(bytes.bytes());
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetFriendCount(), 0);
}

// Counts that run past the block read the names that fit, the undesirables only after every
// friend counted; a block short of its counts is refused.
TEST(FullPlayerReaderTest, CountsPastTheBlockReadWhatFits) {
    struct Case {
        const char* what;
        size_t size;
        int32_t friends;
        int32_t undesirables;
        int read_friends;
        int read_undesirables;
    };
    // From 508 in steps of 14: 535 bytes fit 1 friend of 2, and 549 fit both friends but not the
    // undesirable ending at 550. 600 bytes fit (600 - 508) / 14 = 6 friends whatever the count,
    // leaving no undesirables.
    for (const Case& c : {Case{"friends past the end", 535, 2, 0, 1, 0},
                          Case{"undesirables past the end", 549, 2, 1, 2, 0},
                          Case{"friends past the end and undesirables", 600, 9, 1, 6, 0},
                          Case{"huge counts", 600, 0x7fffffff, 0x7fffffff, 6, 0}}) {
        SCOPED_TRACE(c.what);
        ByteBuilder bytes(c.size);
        WriteFullPlayer(bytes, 0, "ann", c.friends, c.undesirables);
        bytes.Resize(c.size);
        const FullPlayerReader reader(bytes.bytes());
        ASSERT_TRUE(reader.ok()) << reader.problem();
        EXPECT_EQ(reader.GetFriendCount(), c.read_friends);
        EXPECT_EQ(reader.GetUndesirableCount(), c.read_undesirables);
        FullPlayerSt record;
        std::string problem;
        ASSERT_TRUE(reader.GetPlayerRecord(record, problem)) << problem;
        EXPECT_EQ(record.user_name, "ann");
    }
    // 507 bytes stop one short of 508, where the friend list starts.
    ByteBuilder short_block(507);
    const FullPlayerReader refused(short_block.bytes());
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.GetFriendCount(), 0);
    EXPECT_TRUE(refused.GetFirstList().empty());
}

TEST(LobbyInfoReaderTest, TablesStartAfterThePlayersInItsOwnCopy) {
    ByteBuilder bytes(136 + 2 * 448);
    // Player count at 124 and table count at 128. Players are 84 bytes and tables 448 bytes from
    // 136; with no players, the tables start at 136.
    bytes.I32(124, 0).I32(128, 2).Text(136, "first").Text(136 + 448, "second");
    auto message = bytes.bytes();
    const LobbyInfoReader reader(message);
    // Zeroing the caller's buffer after construction leaves the reader's entries intact, which
    // shows the reader holds its own copy.
    message.assign(message.size(), 0);

    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetTableCount(), 2);
    EXPECT_EQ(reader.GetSecondList().data(), reader.GetMessage().data() + 136);
    EXPECT_EQ(reader.GetTableEntry(1)[0], 's');
    EXPECT_TRUE(reader.GetTableEntry(2).empty());
    EXPECT_EQ(reader.GetMessage().size(), 136u + 2 * 448);
}

// Counts that run past the message read the entries that fit, the tables only after every
// player counted; a message short of its counts is refused.
TEST(LobbyInfoReaderTest, CountsThatRunPastTheMessageReadWhatFits) {
    for (const auto& [players, tables, size, read_players, read_tables] :
         {std::tuple{1, 1, 136 + 84 + 447, 1, 0}, std::tuple{3, 0, 136 + 84 * 2, 2, 0},
          std::tuple{0, 0x7fffffff, 2000, 0, 4}, std::tuple{-2, 1, 136 + 448, 0, 1}}) {
        ByteBuilder bytes(static_cast<size_t>(size));
        bytes.I32(124, players).I32(128, tables).Resize(static_cast<size_t>(size));
        const LobbyInfoReader reader(bytes.bytes());
        ASSERT_TRUE(reader.ok()) << players << " " << tables << " " << size;
        EXPECT_EQ(reader.GetPlayerCount(), read_players);
        EXPECT_EQ(reader.GetTableCount(), read_tables);
        // The kept message is trimmed to the header plus the entries read, for example 220 bytes
        // in the first case.
        EXPECT_EQ(reader.GetMessage().size(),
                  static_cast<size_t>(136 + 84 * read_players + 448 * read_tables));
    }
    // 135 bytes stop one short of 136, the end of the lobby header.
    ByteBuilder short_message(135);
    const LobbyInfoReader refused(short_message.bytes());
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.GetMessage().empty());
}

TEST(TourResultsReaderTest, RowsAreReadFromByte53) {
    ByteBuilder bytes(53 + 2 * 34);
    // Row count at 41 and scoring method at 45, with 'I' read as IMP scoring.
    bytes.I32(41, 2).I32(45, 'I');
    // Each 34-byte row holds a 13-byte player, a 13-byte partner and an 8-byte double result at
    // +26.
    bytes.Text(53, "ann").Text(66, "bob").I32(79, 0).I32(83, 0x40490000);  // 50.0
    bytes.Text(87, "solo");
    const TourResultsReader reader(bytes.bytes());

    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetFirstList().data(), bytes.bytes().data() + 53);
    EXPECT_EQ(reader.GetScoringMethod(), TourResSt::kImpScoring);
    const TourResultRow row = reader.GetRow(0);
    EXPECT_EQ(row.player, "ann");
    EXPECT_EQ(row.partner, "bob");
    EXPECT_EQ(row.result, 50.0);
    EXPECT_EQ(reader.GetRow(1).partner, "");
    EXPECT_EQ(reader.GetRow(2).player, "");
    EXPECT_EQ(reader.GetResults().rows.size(), 2u);

    // One byte short of two rows leaves 1 row, and 52 bytes fall short of the row start at 53.
    bytes.Resize(53 + 2 * 34 - 1);
    EXPECT_EQ(TourResultsReader(bytes.bytes()).GetRowCount(), 1);
    bytes.Resize(52);
    EXPECT_FALSE(TourResultsReader(bytes.bytes()).ok());
}

TEST(TableInfoReaderTest, ReadsSeatsKibitzersAndTheFlag) {
    ByteBuilder bytes(2412 + 2 * 54);
    // Table name at 41, scoring type at 118 and section name at 2174.
    bytes.Text(41, "3-12").Text(2174, "Main").I32(118, 'I');
    // Seat blocks are 512 bytes from 122, so seat 1 (East) starts at 634.
    WriteFullPlayer(bytes, 122 + 512, "east");
    // Assigned seat entries are 54 bytes from 2187 with the name at +41; this one is seat 2's.
    bytes.Text(2187 + 2 * 54 + 41, "sub");
    // Kibitzer count at 2407, the dummy-instead-of-declarer flag at 2411, and 54-byte kibitzer
    // entries from 2412 with the name at +41.
    bytes.I32(2407, 2).U8(2411, 1).Text(2412 + 41, "kib1").Text(2412 + 54 + 41, "kib2");
    const TableInfoReader reader(bytes.bytes());

    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetTableName(), "3-12");
    EXPECT_EQ(reader.GetSectionName(), "Main");
    EXPECT_EQ(reader.GetScoringType(), 'I');
    EXPECT_EQ(reader.GetSeatedName(1), "east");
    EXPECT_EQ(reader.GetSeatedName(0), "");
    EXPECT_TRUE(reader.GetPlayerBlock(4).empty());
    EXPECT_EQ(reader.GetPlayerBlock(1).size(), 512u);
    EXPECT_EQ(reader.GetAssignedName(2), "sub");
    EXPECT_EQ(reader.GetKibitzerCount(), 2);
    EXPECT_EQ(reader.GetKibitzerName(1), "kib2");
    EXPECT_EQ(reader.GetKibitzerName(2), "");
    EXPECT_TRUE(reader.GetDummyInsteadDeclarer());
    EXPECT_EQ(reader.GetTableRecord().size(), 2366u);
    // The duration comes out as 300 although no byte of the message was set for it.
    EXPECT_EQ(reader.GetLeaveDialogDuration(), 300);
}

// A kibitzer count past the message reads the entries that fit; a seat's block whose counts
// run past it is read as the player with the names that fit.
TEST(TableInfoReaderTest, CountsPastTheEndReadWhatFits) {
    ByteBuilder lying(2412 + 54);
    lying.Text(41, "3-12").I32(2407, 2).Text(2412 + 41, "kib1");
    // Seat 2's block starts at 1146. Its friend list would start 508 into the 512-byte block, so
    // none of the 3 friends fits.
    WriteFullPlayer(lying, 122 + 512 * 2, "cat", 3, 2);
    lying.Resize(2412 + 54);
    // The message has room for one kibitzer entry although the count says 2.
    const TableInfoReader reader(lying.bytes());
    ASSERT_TRUE(reader.ok()) << reader.problem();
    EXPECT_EQ(reader.GetKibitzerCount(), 1);
    EXPECT_EQ(reader.GetKibitzerName(0), "kib1");
    EXPECT_EQ(reader.GetSeatedName(2), "cat");
    EXPECT_EQ(FullPlayerReader(reader.GetPlayerBlock(2)).GetFriendCount(), 0);

    // 2411 bytes stop one short of the flag byte at 2411, which ends the fixed part at 2412.
    ByteBuilder short_message(2411);
    const TableInfoReader refused(short_message.bytes());
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.GetKibitzerCount(), 0);
    EXPECT_EQ(refused.GetTableName(), "");
    EXPECT_TRUE(refused.GetPlayerBlock(0).empty());
}

}  // namespace
