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
    bytes.Text(508, "f1").Text(522, "f2").Text(536, "u1").Resize(550);
    const FullPlayerReader reader(bytes.bytes());

    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetSecondList().data(), bytes.bytes().data() + 536);
    EXPECT_EQ(reader.GetFriendName(1), "f2");
    EXPECT_EQ(reader.GetUndesirableName(0), "u1");
    EXPECT_EQ(reader.GetUndesirableName(1), "");
    EXPECT_EQ(reader.GetFriendName(-1), "");
}

TEST(FullPlayerReaderTest, NegativeCountsAreEmptyLists) {
    ByteBuilder bytes(0);
    WriteFullPlayer(bytes, 0, "ann", -5, 0);
    const FullPlayerReader reader(bytes.bytes());
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetFriendCount(), 0);
}

// Each refused block: short, or counts that run past it (also when adding them overflows).
TEST(FullPlayerReaderTest, ShortOrLyingBlocksAreRefused) {
    struct Case {
        const char* what;
        size_t size;
        int32_t friends;
        int32_t undesirables;
    };
    for (const Case& c : {Case{"short", 507, 0, 0}, Case{"friends past the end", 535, 2, 0},
                          Case{"undesirables past the end", 549, 2, 1},
                          Case{"huge counts", 600, 0x7fffffff, 0x7fffffff}}) {
        ByteBuilder bytes(c.size);
        bytes.I32(496, c.friends).I32(500, c.undesirables).Resize(c.size);
        const FullPlayerReader reader(bytes.bytes());
        EXPECT_FALSE(reader.ok()) << c.what;
        EXPECT_EQ(reader.GetFriendCount(), 0) << c.what;
        EXPECT_TRUE(reader.GetFirstList().empty()) << c.what;
        FullPlayerSt record;
        std::string problem;
        EXPECT_FALSE(reader.GetPlayerRecord(record, problem)) << c.what;
    }
}

TEST(LobbyInfoReaderTest, TablesStartAfterThePlayersInItsOwnCopy) {
    ByteBuilder bytes(136 + 2 * 448);
    bytes.I32(124, 0).I32(128, 2).Text(136, "first").Text(136 + 448, "second");
    auto message = bytes.bytes();
    const LobbyInfoReader reader(message);
    message.assign(message.size(), 0);

    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.GetTableCount(), 2);
    EXPECT_EQ(reader.GetSecondList().data(), reader.GetMessage().data() + 136);
    EXPECT_EQ(reader.GetTableEntry(1)[0], 's');
    EXPECT_TRUE(reader.GetTableEntry(2).empty());
    EXPECT_EQ(reader.GetMessage().size(), 136u + 2 * 448);
}

TEST(LobbyInfoReaderTest, CountsThatRunPastTheMessageAreRefused) {
    for (const auto& [players, tables, size] :
         {std::tuple{1, 1, 136 + 84 + 447}, std::tuple{3, 0, 136 + 84 * 2},
          std::tuple{0, 0x7fffffff, 2000}, std::tuple{0, 0, 135}}) {
        ByteBuilder bytes(static_cast<size_t>(size));
        bytes.I32(124, players).I32(128, tables).Resize(static_cast<size_t>(size));
        const LobbyInfoReader reader(bytes.bytes());
        EXPECT_FALSE(reader.ok()) << players << " " << tables << " " << size;
        EXPECT_EQ(reader.GetPlayerCount(), 0);
        EXPECT_TRUE(reader.GetPlayerEntry(0).empty());
        EXPECT_TRUE(reader.GetMessage().empty());
    }
}

TEST(TourResultsReaderTest, RowsAreReadFromByte53) {
    ByteBuilder bytes(53 + 2 * 34);
    bytes.I32(41, 2).I32(45, 'I');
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

    bytes.Resize(53 + 2 * 34 - 1);
    EXPECT_FALSE(TourResultsReader(bytes.bytes()).ok());
}

TEST(TableInfoReaderTest, ReadsSeatsKibitzersAndTheFlag) {
    ByteBuilder bytes(2412 + 2 * 54);
    bytes.Text(41, "3-12").Text(2174, "Main").I32(118, 'I');
    WriteFullPlayer(bytes, 122 + 512, "east");
    bytes.Text(2187 + 2 * 54 + 41, "sub");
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
    EXPECT_EQ(reader.GetLeaveDialogDuration(), 300);
}

TEST(TableInfoReaderTest, ShortOrLyingMessagesAreRefused) {
    ByteBuilder lying(2412 + 54);
    lying.I32(2407, 2);
    const TableInfoReader refused(lying.bytes());
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.GetKibitzerCount(), 0);
    EXPECT_EQ(refused.GetTableName(), "");
    EXPECT_TRUE(refused.GetPlayerBlock(0).empty());

    ByteBuilder short_message(2411);
    EXPECT_FALSE(TableInfoReader(short_message.bytes()).ok());
}

}  // namespace
