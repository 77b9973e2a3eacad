/*
 * Tests for PlayerC and PlayerItem: the defaults of a new record, case handling in the friend and
 * undesirable lists, the size limit on pictures, and filling a player from a full-player block or
 * a lobby entry. Blocks are built with the ByteBuilder and WriteFullPlayer fixtures at fixed
 * offsets, read through FullPlayerReader, and passed to PlayerC::FromReader.
 */
#include "tabula1/engine/players/player_c.h"

#include <gtest/gtest.h>

#include <vector>

#include "tabula1/engine/players/player_item.h"
#include "tabula1/engine/records/tests/table_fixtures.h"

namespace {

using table_test::ByteBuilder;
using table_test::WriteFullPlayer;

class PlayerTest : public ::testing::Test {
  protected:
    Logging log_;
};

TEST_F(PlayerTest, NewRecordHasTheDocumentedDefaults) {
    PlayerC player(log_);
    EXPECT_EQ(player.GetGender(), 'M');
    EXPECT_EQ(player.GetSelfDescLevel(), 'B');
    EXPECT_EQ(player.GetCountry(), "");
    EXPECT_EQ(player.GetKibitzMode(), engine::KibitzSeated);
    EXPECT_FALSE(player.HasPicture());
    EXPECT_EQ(player.GetPicture(), nullptr);
    EXPECT_FALSE(player.HasCalledDirector());
}

TEST_F(PlayerTest, FriendsAreStoredLowerCasedAndFoundWithoutRegardToCase) {
    PlayerC player(log_);
    player.AddFriend("Bob");
    // Names are lower-cased when added but duplicates are kept, so both calls leave "bob" in the
    // list.
    player.AddFriend("BOB");
    EXPECT_EQ(player.GetFriends(), (std::vector<std::string>{"bob", "bob"}));
    EXPECT_TRUE(player.IsFriend("Bob"));
    EXPECT_TRUE(player.IsFriend("bob"));
    EXPECT_FALSE(player.IsUndesirable("Bob"));

    player.AddUndesirable("Eve");
    // Removal ignores case and takes out both "bob" entries, leaving the list empty.
    player.RemoveFriend("bOb");
    EXPECT_TRUE(player.GetFriends().empty());

    PlayerC other(log_);
    other.AddUndesirable("zed");
    // Copying appends to the other player's list after its own "zed"; copying a player's list to
    // itself leaves it unchanged, with no doubled entry.
    player.CopyUndesirablesTo(&other);
    player.CopyUndesirablesTo(&player);
    EXPECT_EQ(other.GetUndesirables(), (std::vector<std::string>{"zed", "eve"}));
    EXPECT_EQ(player.GetUndesirables(), (std::vector<std::string>{"eve"}));
    EXPECT_TRUE(other.IsUndesirable("EVE"));

    // Replacing overwrites the other player's lists: "zed" is gone and the friends come from the
    // caller, which has none.
    player.ReplaceRelationsOf(&other);
    EXPECT_EQ(other.GetUndesirables(), (std::vector<std::string>{"eve"}));
    EXPECT_TRUE(other.GetFriends().empty());
}

TEST_F(PlayerTest, PictureAboveTheLimitKeepsTheOldOne) {
    PlayerC player(log_);
    const std::vector<uint8_t> small(9999, 7);
    const std::vector<uint8_t> large(10000, 9);
    player.SetPicture(small.data(), 9999);
    // 9999 bytes is accepted and 10000 is refused, so the old picture stays and the limit falls
    // between them.
    player.SetPicture(large.data(), 10000);
    ASSERT_EQ(player.GetPictureSize(), 9999);
    EXPECT_EQ(player.GetPicture()[0], 7);

    // A null picture of size 0 still counts as having a picture.
    player.SetPicture(nullptr, 0);
    EXPECT_TRUE(player.HasPicture());
    EXPECT_EQ(player.GetPictureSize(), 0);
}

TEST_F(PlayerTest, FullPlayerBlockFillsTheRecordAndItsLists) {
    ByteBuilder bytes(0);
    WriteFullPlayer(bytes, 0, "Jos\xe9", 2, 1);
    // Three 14-byte names start at 508, at 508, 522 and 536, so resizing to 550 gives the block
    // exactly what its counts say.
    bytes.Text(508, "Ann").Text(522, "ANN").Text(536, "Moe").Resize(550);
    const auto player = PlayerC::FromReader(FullPlayerReader(bytes.bytes()), log_);

    ASSERT_NE(player, nullptr);
    // The single byte 0xE9 in the block comes back as the UTF-8 "é", so names are converted when
    // they are read.
    EXPECT_EQ(player->GetUserName(), "Jos\u00e9");
    EXPECT_EQ(player->GetFullName(), "Full Jos\u00e9");
    EXPECT_EQ(player->GetCountry(), "Norway");
    EXPECT_EQ(player->GetGender(), 'F');
    EXPECT_EQ(player->GetMPRating(), 1.5f);
    EXPECT_EQ(player->GetIMPRating(), 2.5f);
    EXPECT_TRUE(player->IsTournamentDirector());
    EXPECT_TRUE(player->IsTeacher());
    EXPECT_TRUE(player->IsRobot());
    EXPECT_FALSE(player->IsHelper());
    EXPECT_EQ(player->GetSelfDescLevel(), 'E');
    EXPECT_EQ(player->GetSelfDescription(), "Plays fast");
    EXPECT_EQ(player->GetPreferredSystem(), "Acol");
    EXPECT_EQ(player->GetPartnerName(), "partner1");
    // The friend names "Ann" and "ANN" both come back lower-cased, and both are kept.
    EXPECT_EQ(player->GetFriends(), (std::vector<std::string>{"ann", "ann"}));
    EXPECT_EQ(player->GetUndesirables(), (std::vector<std::string>{"moe"}));
}

// A kibitz mode none of the seven makes a player who watches nothing; counts past the block
// make a player with the names that fit; a block short of its counts makes none.
TEST_F(PlayerTest, BlockWithAnUnknownKibitzModeOrLyingCounts) {
    ByteBuilder unknown_mode(0);
    WriteFullPlayer(unknown_mode, 0, "ann");
    // The player record starts at 44, so this writes the kibitz mode field 448 bytes into the
    // record.
    unknown_mode.I32(44 + 448, 9);
    const auto player = PlayerC::FromReader(FullPlayerReader(unknown_mode.bytes()), log_);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetKibitzMode(), engine::KibitzNone);

    ByteBuilder lying(0);
    WriteFullPlayer(lying, 0, "ann", 1);
    const auto counted = PlayerC::FromReader(FullPlayerReader(lying.bytes()), log_);
    ASSERT_NE(counted, nullptr);
    EXPECT_TRUE(counted->GetFriends().empty());
    // 507 bytes is one short of the 508-byte fixed block, so no player is made.
    EXPECT_EQ(PlayerC::FromReader(FullPlayerReader(std::vector<uint8_t>(507)), log_), nullptr);
}

TEST_F(PlayerTest, LobbyEntryFillsAPlayerItem) {
    ByteBuilder bytes(LobbyPlayerSt::kSize);
    // The entry sets the helper and robot flags but no self-description level, so the level read
    // back is the default 'B'.
    bytes.U8(2, 1).Text(6, "Kim").U8(21, 1).Text(22, "Chile").I32(56, 'F').Text(64, "Lee");
    bytes.I32(80, engine::KibitzAll);
    LobbyPlayerSt record;
    std::string problem;
    ASSERT_TRUE(LobbyPlayerSt::Read(bytes.bytes(), record, problem)) << problem;
    PlayerItem item(record, log_);

    EXPECT_EQ(item.GetUserName(), "Kim");
    EXPECT_TRUE(item.IsHelper());
    EXPECT_TRUE(item.IsRobot());
    EXPECT_FALSE(item.IsTeacher());
    EXPECT_EQ(item.GetCountry(), "Chile");
    EXPECT_EQ(item.GetGender(), 'F');
    EXPECT_EQ(item.GetPartnerName(), "Lee");
    EXPECT_EQ(item.GetKibitzMode(), engine::KibitzAll);
    EXPECT_EQ(item.GetSelfDescLevel(), 'B');

    // One byte short of the lobby entry's size is refused.
    bytes.Resize(LobbyPlayerSt::kSize - 1);
    EXPECT_FALSE(LobbyPlayerSt::Read(bytes.bytes(), record, problem));
}

}  // namespace
