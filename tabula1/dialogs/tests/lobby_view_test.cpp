/*
 * Tests LobbyView against messages built by the fixtures. Each test gives a message to a
 * LobbyInfoReader, then calls Init and Build. It then checks two results: the player rows, which
 * are sorted, and the table records, which are keyed by the number after the table name's dash.
 * The checks cover ordering, duplicate and blank names, seat flags and text encodings, and bad
 * input.
 */
#include "tabula1/dialogs/models/lobby_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/tests/lobby_view_fixtures.h"

namespace dialogs {

namespace {

using dialogs_test::LobbyMessage;
using dialogs_test::LobbyPlayer;
using dialogs_test::LobbyTable;
using testing::ElementsAre;

std::vector<std::string> Names(const LobbyView& view) {
    std::vector<std::string> names;
    for (const LobbyView::PlayerRow& row : view.players()) {
        names.push_back(row.name);
    }
    return names;
}

std::vector<int32_t> TableIds(const LobbyView& view) {
    std::vector<int32_t> ids;
    for (const tagTABLEINFO& table : view.tables()) {
        ids.push_back(table.nTableID);
    }
    return ids;
}

class LobbyViewTest : public testing::Test {
  protected:
    // Init is checked with EXPECT because gtest's ASSERT macros can only be used in functions
    // returning void. Build's own result goes back to the test to assert on.
    HRESULT Build(const std::vector<uint8_t>& message, const ::Player* me = nullptr) {
        EXPECT_EQ(view_.Init(std::make_unique<LobbyInfoReader>(message)), S_OK);
        return view_.Build(me);
    }

    // Declared before view_ so it is built first; view_ takes it in its constructor.
    Logging log_;
    LobbyView view_{log_, "ann"};
};

// The blank player and the table with no name are both dropped. Of the two "1-7" tables and the
// two "bob" players, only the later one shows.
TEST_F(LobbyViewTest, TablesAndPlayersGoToTheListSortedByNameTheLaterOfTwinsKept) {
    LobbyPlayerSt first_bob = LobbyPlayer("bob", engine::KibitzNone, 'M', "Chile");
    LobbyPlayerSt robot = LobbyPlayer("Robot7", engine::KibitzNone, 'F');
    robot.robot = true;
    const std::vector<uint8_t> message = LobbyMessage(
        {LobbyPlayer("zed", engine::KibitzAll), first_bob, LobbyPlayer("Amy", engine::KibitzNorth),
         robot, LobbyPlayer(""), LobbyPlayer("bob", engine::KibitzNone, 'M', "Kenya")},
        {LobbyTable("1-7", {"zed", "", "", ""}), LobbyTable("", {"Amy", "", "", ""}),
         LobbyTable("1-12", {"", "", "", ""}), LobbyTable("1-3", {"", "", "", ""}),
         LobbyTable("1-7", {"bob", "ghost", "", ""})});
    ASSERT_EQ(Build(message), S_OK);

    // Byte order: upper case first, "1-12" before "1-3".
    EXPECT_THAT(Names(view_), ElementsAre("Amy", "Robot7", "bob", "zed"));
    // Table IDs are the number after the dash, e.g. "1-12" gives 12, ordered by the names' bytes.
    EXPECT_THAT(TableIds(view_), ElementsAre(12, 3, 7));
    const std::vector<LobbyView::PlayerRow>& rows = view_.players();
    EXPECT_EQ(rows[2].country, "Kenya");
    EXPECT_EQ(rows[1].flags.bIsRobot, 1);
    // A watcher stays one; a player at a listed table is seated, even at the table replaced
    // later; a seated name missing from the players adds none.
    EXPECT_EQ(rows[0].flags.modeKibitz, engine::KibitzNorth);
    EXPECT_EQ(rows[2].flags.modeKibitz, engine::KibitzSeated);
    EXPECT_EQ(rows[3].flags.modeKibitz, engine::KibitzSeated);
    const PlayerItemInfo info = rows[2].Info();
    EXPECT_STREQ(info.zsName, "bob");
    EXPECT_STREQ(info.zsCountry, "Kenya");

    // Index 2 is table 7 by the order checked above; it is the later "1-7".
    const tagTABLEINFO& seven = view_.tables()[2];
    EXPECT_STREQ(seven.Players[North].zsName, "bob");
    EXPECT_STREQ(seven.Players[East].zsName, "ghost");
    // Counts bob and ghost even though ghost is not among the players.
    EXPECT_EQ(seven.nNoPlayers, 2);
    EXPECT_EQ(seven.Players[South].bIsEmptySeat, 1);
}

// The names order as the server's Windows-1252 bytes: S caron (0x8A), OE (0x8C), e acute (0xE9),
// where their UTF-8 bytes put e acute first and S caron last.
TEST_F(LobbyViewTest, NamesOrderByTheirWindows1252Bytes) {
    const std::vector<uint8_t> message = LobbyMessage(
        {LobbyPlayer("\u00e9a"), LobbyPlayer("zed"), LobbyPlayer("\u0160a"), LobbyPlayer("Zed"),
         LobbyPlayer("\u0152a")},
        {LobbyTable("\u00e9-3", {}), LobbyTable("\u0160-2", {}), LobbyTable("\u0152-1", {})});
    ASSERT_EQ(Build(message), S_OK);
    // "Zed" (0x5A) comes before "zed" (0x7A) by the same byte rule.
    EXPECT_THAT(Names(view_), ElementsAre("Zed", "zed", "\u0160a", "\u0152a", "\u00e9a"));
    // The tables follow the same order: S caron "-2", OE "-1", e acute "-3".
    EXPECT_THAT(TableIds(view_), ElementsAre(2, 1, 3));
}

TEST_F(LobbyViewTest, EachSeatAndTableCarriesItsFlagsAndTexts) {
    LobbyTableSt table = LobbyTable("2-14", {"", "", "", ""});
    LobbyPlayerSt robot = LobbyPlayer("Robot1", engine::KibitzSeated, 'F', "Japan");
    robot.robot = true;
    LobbyPlayerSt teacher =
        LobbyPlayer("Jos\u00e9", engine::KibitzSeated, 'F', "The United Kingdom of Great Britain");
    teacher.teacher = true;
    teacher.top_player = true;
    table.seats[North] = teacher;
    table.seats[East] = robot;
    table.seats[South] = LobbyPlayer("sam", engine::KibitzSeated, 'X');
    table.join_pending[West] = true;
    table.kibitzer_count = 5;
    table.game_state = 1;
    table.section_name = "Open";
    table.options.SetTableNote("slow");
    table.options.SetRated(false);
    table.options.SetRubber(true);
    table.options.SetKind(3);
    // The friend is added as "JOS" plus a lower-case e acute. North still shows as a friend below,
    // so the match ignores the case of the ASCII letters.
    auto me = std::make_unique<PlayerItem>(LobbyPlayer("ann"), log_);
    me->AddFriend("JOS\u00e9");
    me->AddUndesirable("sam");
    ASSERT_EQ(Build(LobbyMessage(
                        {LobbyPlayer("sam"), LobbyPlayer("Jos\u00e9", engine::KibitzSeated, 'F')},
                        {table}),
                    me.get()),
              S_OK);

    ASSERT_EQ(view_.tables().size(), 1u);
    const tagTABLEINFO& info = view_.tables()[0];
    EXPECT_EQ(info.nTableID, 14);
    // Counts North, East and South; the pending join at West adds none.
    EXPECT_EQ(info.nNoPlayers, 3);
    EXPECT_EQ(info.nNoKibitzers, 5);
    EXPECT_STREQ(info.zsTableNote, "slow");
    EXPECT_EQ(info.bIsRated, 0);
    EXPECT_EQ(info.bRubber, 1);
    // Kind 3 is what turns on bTeams here.
    EXPECT_EQ(info.bTeams, 1);
    EXPECT_EQ(info.nGameState, 1);
    EXPECT_STREQ(info.zsSectionName, "Open");

    const tagPlayer& north = info.Players[North];
    // The seat's texts are the list's Windows-1252, the country cut to its field.
    EXPECT_STREQ(north.zsName, "Jos\xe9");
    EXPECT_STREQ(north.szCountry, "The United Kingdom ");
    EXPECT_EQ(north.bIsTeacher, 1);
    EXPECT_EQ(north.bIsTopPlayer, 1);
    EXPECT_EQ(north.bIsFriend, 1);
    EXPECT_EQ(north.nGender, 1);
    // Both North and East are 'F', but the robot at East gets 3 rather than 1. sam's 'X' gives 2.
    EXPECT_EQ(info.Players[East].nGender, 3);
    EXPECT_EQ(info.Players[South].nGender, 2);
    EXPECT_EQ(info.Players[South].bIsUndesirable, 1);
    EXPECT_STREQ(info.Players[West].zsName, LobbyView::kJoining);
    EXPECT_EQ(info.Players[West].bIsEmptySeat, 1);

    // The player's texts stay UTF-8.
    EXPECT_THAT(Names(view_), ElementsAre("Jos\u00e9", "sam"));
    EXPECT_EQ(view_.players()[0].flags.bIsFriend, 1);
    EXPECT_EQ(view_.players()[1].flags.bIsUndesirable, 1);
}

TEST_F(LobbyViewTest, AnEmptyViewGivesAnEmptyList) {
    // A null reader is rejected; the view can still be set up again afterwards.
    EXPECT_EQ(view_.Init(nullptr), E_INVALIDARG);
    ASSERT_EQ(Build(LobbyMessage({}, {})), S_OK);
    EXPECT_TRUE(view_.tables().empty());
    EXPECT_TRUE(view_.players().empty());
}

// A kibitz mode none of the seven, in a player or in a free seat of a table, is shown as no
// mode: the rest of the view stays.
TEST_F(LobbyViewTest, AnUnknownKibitzModeKeepsTheView) {
    std::vector<uint8_t> message =
        LobbyMessage({LobbyPlayer("amy"), LobbyPlayer("bob")},
                     {LobbyTable("1-1", {"amy", "", "", ""}), LobbyTable("1-2", {})});
    // Each of the two writes puts 9 into a single byte at a fixed offset. The test then checks
    // only that Build succeeds, that bob reads KibitzNone and that both tables remain.
    message[136 + 84 + 80] = 9;
    message[136 + 2 * 84 + 448 + 88 + 80] = 9;
    ASSERT_EQ(Build(message), S_OK);
    EXPECT_THAT(Names(view_), ElementsAre("amy", "bob"));
    EXPECT_EQ(view_.players()[1].flags.modeKibitz, engine::KibitzNone);
    EXPECT_THAT(TableIds(view_), ElementsAre(1, 2));
}

}  // namespace

}  // namespace dialogs
