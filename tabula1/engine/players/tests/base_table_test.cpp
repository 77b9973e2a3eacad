/*
 * Tests for BaseTable, TableOptions and TableItem. The BaseTable tests check how a table name
 * splits into table and round numbers, partner lookup, the order of the kibitzer list, the result
 * codes of seat changes and join requests, and how directions outside the table are handled. The
 * other two tests build records byte by byte with ByteBuilder at fixed offsets and check what Read
 * and the item accessors give back. Each TEST_F starts from a fresh fixture, so no table state
 * carries over between tests.
 */
#include "tabula1/engine/players/base_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "tabula1/engine/players/player_c.h"
#include "tabula1/engine/players/table_item.h"
#include "tabula1/engine/records/tests/table_fixtures.h"
#include "tabula1/engine/rules/result_code.h"

namespace {

using table_test::ByteBuilder;

class BaseTableTest : public ::testing::Test {
  protected:
    // Returns the player as a shared_ptr<Player> so a test can use use_count to see whether the
    // table kept a reference to it.
    std::shared_ptr<Player> Named(const std::string& name) {
        auto player = std::make_shared<PlayerC>(log_);
        player->SetUserName(name);
        return player;
    }

    // Declared before table_, so it is built first; table_ is constructed from it.
    Logging log_;
    BaseTable table_{log_};
};

TEST_F(BaseTableTest, TableAndRoundComeFromTheName) {
    struct Case {
        const char* name;
        int table;
        int round;
    };
    // The expectations show the text before a dash is the round and the text after it is the
    // table: "2-3-4" gives table 3 and round 2, and "4-" gives round 4 and table 0. A round too
    // large for an int ends at 2147483647. Text with no dash, such as "12", is the table number
    // only, and text that is not a number, such as "Table7", gives zeros.
    for (const Case& c :
         {Case{"3-12", 12, 3}, Case{"Table7", 0, 0}, Case{"12", 12, 0}, Case{"", 0, 0},
          Case{"4-", 0, 4}, Case{"2-3-4", 3, 2}, Case{"99999999999-1", 1, 2147483647}}) {
        table_.SetTableName(c.name);
        EXPECT_EQ(table_.GetTableID(), c.table) << c.name;
        EXPECT_EQ(table_.GetRoundID(), c.round) << c.name;
    }
}

TEST_F(BaseTableTest, PartnerDirection) {
    // Without the flag, the partner is the opposite seat: 1 gives 3 and 3 gives 1.
    EXPECT_EQ(table_.GetPartnerDirection(1, false), 3);
    EXPECT_EQ(table_.GetPartnerDirection(3, false), 1);
    // With the flag set, South's partner counts only once North holds a player: -1 before ann sits
    // at North and 0 after.
    EXPECT_EQ(table_.GetPartnerDirection(2, true), -1);
    table_.SetPlayer(North, Named("ann"));
    EXPECT_EQ(table_.GetPartnerDirection(2, true), 0);
    // Directions outside 0 to 3 give -1 whichever way the flag is set.
    EXPECT_EQ(table_.GetPartnerDirection(4, false), -1);
    EXPECT_EQ(table_.GetPartnerDirection(-1, false), -1);
}

TEST_F(BaseTableTest, KibitzerListedOnceAtTheEnd) {
    table_.AddKibitzer("ann");
    table_.AddKibitzer("bob");
    // Adding ann again does not add a second entry; it moves her behind bob.
    table_.AddKibitzer("ann");
    EXPECT_EQ(table_.GetKibitzers(), (std::vector<std::string>{"bob", "ann"}));
    table_.RemoveKibitzer("bob");
    EXPECT_EQ(table_.GetKibitzers(), (std::vector<std::string>{"ann"}));
}

TEST_F(BaseTableTest, SeatsRefuseAnotherPlayerAndShareTheirRecords) {
    auto ann = Named("ann");
    EXPECT_EQ(table_.AddPlayer(ann, East), engine::kSuccess);
    EXPECT_EQ(table_.GetJoiningPlayerName(East), "ann");
    auto bob = Named("bob");
    // The taken seat keeps ann, and bob's use count of 1 shows the table kept no reference to him.
    EXPECT_EQ(table_.AddPlayer(bob, East), engine::kSeatTaken);
    EXPECT_EQ(table_.GetPlayer(East), ann.get());
    EXPECT_EQ(bob.use_count(), 1);

    auto ann_again = Named("ann");
    // A player with the same name as the one seated replaces that record, so the count stays at 1.
    EXPECT_EQ(table_.AddPlayer(ann_again, East), engine::kSuccess);
    EXPECT_EQ(table_.GetPlayer(East), ann_again.get());
    EXPECT_EQ(table_.GetPlayerCount(), 1);
    EXPECT_TRUE(table_.IsSeatTaken(East));
    EXPECT_FALSE(table_.IsTableFull());

    EXPECT_EQ(table_.RemovePlayer(East), engine::kSuccess);
    // Removing a player leaves its record intact; only the seat and the joining name are cleared.
    EXPECT_EQ(ann_again->GetUserName(), "ann");
    EXPECT_EQ(table_.GetPlayer(East), nullptr);
    EXPECT_EQ(table_.GetJoiningPlayerName(East), "");
    // A second remove finds an empty seat.
    EXPECT_EQ(table_.RemovePlayer(East), engine::kPlayerDoesNotExist);
}

TEST_F(BaseTableTest, DirectionsOutsideTheTableAreRefused) {
    // Adding at a bad direction gives kInvalidDirection, but removing at one gives
    // kPlayerDoesNotExist.
    EXPECT_EQ(table_.AddPlayer(Named("ann"), 4), engine::kInvalidDirection);
    EXPECT_EQ(table_.RemovePlayer(-1), engine::kPlayerDoesNotExist);
    EXPECT_EQ(table_.GetPlayer(7), nullptr);
    EXPECT_FALSE(table_.IsSeatTaken(4));
    // A join at direction 9 is ignored rather than recorded.
    table_.JoinAsked("ann", 9);
    EXPECT_FALSE(table_.IsJoinPending(9));
    EXPECT_EQ(table_.GetPlayerName(-3), "");
}

TEST_F(BaseTableTest, JoinCancelledOnlyForTheOneWhoAsked) {
    table_.JoinAsked("ann", South);
    // bob did not ask to join, so his cancel leaves ann's request pending.
    table_.JoinCancelled("bob", South);
    EXPECT_TRUE(table_.IsJoinPending(South));
    table_.JoinCancelled("ann", South);
    EXPECT_FALSE(table_.IsJoinPending(South));
    EXPECT_EQ(table_.GetJoiningPlayerName(South), "");
}

TEST(TableOptionsTest, ReadWriteAndTheFourByteNote) {
    ByteBuilder bytes(TableOptions::kWireSize);
    // Byte 49 holds 5, not 1, and still reads as a rubber table, so any nonzero byte counts as
    // set; byte 48 holds 0, so the table is not rated.
    bytes.I32(44, TableOptions::kTeamsKind).U8(48, 0).U8(49, 5).Text(50, "abcd").U8(54, 7);
    bytes.I32(56, -9).U8(60, 3).U8(61, 1);
    TableOptions options;
    std::string problem;
    ASSERT_TRUE(TableOptions::Read(bytes.bytes(), options, problem)) << problem;
    EXPECT_EQ(options.GetKind(), 3);
    EXPECT_FALSE(options.IsRated());
    EXPECT_TRUE(options.IsRubber());
    EXPECT_EQ(options.GetTableNote(), "abcd");

    options.SetTableNote("vwxyz");
    bytes::ByteWriter written;
    options.CopyTo(written);
    // The five-letter note is written as four bytes with no terminator, and byte 54 keeps the 7
    // that was read, so the note field is exactly four bytes wide.
    EXPECT_EQ(std::string(written.data().begin() + 50, written.data().begin() + 55),
              std::string("vwxy\x07"));

    TableOptions defaults;
    EXPECT_TRUE(defaults.IsRated());
    EXPECT_FALSE(defaults.IsRubber());
    // The last field is at byte 61, so 61 bytes are one short; the failed read leaves the defaults
    // as they were.
    EXPECT_FALSE(TableOptions::Read(std::span(bytes.bytes()).first(61), defaults, problem));
    EXPECT_TRUE(defaults.IsRated());
}

TEST(TableItemTest, SeatsFollowNamesAndPendingBytes) {
    ByteBuilder bytes(LobbyTableSt::kSize);
    // Seats are 84-byte entries starting at 88, with each seat's name 6 bytes into its entry, and
    // one pending byte per seat starting at 424.
    bytes.Text(0, "3-4").I32(60, 3).I32(84, 6).Text(428, "Main").I32(444, 2);
    bytes.Text(88 + 6, "north");
    bytes.Text(88 + 84 + 6, "east").U8(424 + 1, 1);
    bytes.U8(424 + 2, 1);
    LobbyTableSt entry;
    std::string problem;
    ASSERT_TRUE(LobbyTableSt::Read(bytes.bytes(), entry, problem)) << problem;
    Logging log;
    TableItem item(log, entry);

    EXPECT_EQ(item.GetPlayer(North)->GetUserName(), "north");
    EXPECT_EQ(item.GetPlayerName(East), "");
    // East has both a name and a pending byte; it counts as pending with no player name, so the
    // player count stays at 1.
    EXPECT_TRUE(item.IsJoinPending(East));
    EXPECT_TRUE(item.IsJoinPending(South));
    EXPECT_FALSE(item.IsJoinPending(West));
    EXPECT_EQ(item.GetPlayerCount(), 1);
    EXPECT_EQ(item.GetKibitzerCount(), 6);
    EXPECT_EQ(item.GetGameState(), 2);
    EXPECT_EQ(item.GetSectionName(), "Main");
    EXPECT_EQ(item.GetTableID(), 4);
    EXPECT_EQ(item.GetOptions()->GetKind(), 3);

    // A free seat's kibitz mode none of the seven keeps the entry.
    bytes.I32(88 + 3 * 84 + 80, 42);
    // Mode 42 does not fail the read; it becomes KibitzNone.
    EXPECT_TRUE(LobbyTableSt::Read(bytes.bytes(), entry, problem)) << problem;
    EXPECT_EQ(entry.seats[West].kibitz_mode, engine::KibitzNone);
    // 447 bytes are short of the entry, so the read is refused.
    EXPECT_FALSE(LobbyTableSt::Read(std::span(bytes.bytes()).first(447), entry, problem));
}

}  // namespace
