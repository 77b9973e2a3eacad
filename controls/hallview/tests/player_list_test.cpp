/*
 * Tests PlayerList on its own: which role image wins when several flags are set, how modeKibitz
 * picks a seat-mode image, and how rows copy their texts and cut the name a click reports.
 */
#include "controls/hallview/player_list.h"

#include <gtest/gtest.h>

namespace hallview {
namespace {

PlayerItemInfo Player(const char* name, const char* country = "Chile") {
    PlayerItemInfo player{};
    player.zsName = name;
    player.zsCountry = country;
    // 7 is outside 0 to 5, so these players have no seat-mode image and only the flags under test
    // count.
    player.modeKibitz = 7;
    return player;
}

TEST(PlayerListTest, RoleIconTakesTheFirstRoleThatApplies) {
    struct Case {
        uint8_t PlayerItemInfo::*flag;
        uint8_t PlayerItemInfo::*also;
        int image;
    };
    using P = PlayerItemInfo;
    // Each case also sets the flag that comes next in priority, to show the earlier one wins; the
    // last case sets the newcomer flag alone, since nothing ranks below it.
    const Case cases[] = {
        {&P::bIsTournamentDirector, &P::bIsTeacher, 2}, {&P::bIsTeacher, &P::bIsHelper, 11},
        {&P::bIsHelper, &P::bIsQLWorker, 12},           {&P::bIsQLWorker, &P::bIsRobot, 13},
        {&P::bIsRobot, &P::bIsUndesirable, 6},          {&P::bIsUndesirable, &P::bIsFriend, 1},
        {&P::bIsFriend, &P::bIsTopPlayer, 0},           {&P::bIsTopPlayer, &P::bIsNewComer, 3},
        {&P::bIsNewComer, &P::bIsNewComer, 14},
    };
    for (const Case& c : cases) {
        PlayerItemInfo player = Player("x");
        player.*c.flag = 1;
        player.*c.also = 1;
        EXPECT_EQ(PlayerList::RoleIcon(player), c.image);
    }
    // With no flag set there is no role image.
    EXPECT_EQ(PlayerList::RoleIcon(Player("x")), PlayerList::kNoImage);
}

TEST(PlayerListTest, SeatModeIconShowsSeatedAndWatchingPlayers) {
    for (auto [mode, image] : {std::pair{0, 4}, {1, 5}, {3, 5}, {5, 5}, {6, -2}, {-1, -2}}) {
        PlayerItemInfo player = Player("x");
        player.modeKibitz = mode;
        EXPECT_EQ(PlayerList::SeatModeIcon(player), image) << mode;
    }
}

TEST(PlayerListTest, RowsCopyTheTextsAndAClickReadsThirteenCharacters) {
    PlayerList list;
    std::string name = "abcdefghijklmnop";
    PlayerItemInfo player = Player(name.c_str());
    list.Append(player);
    // Changing the caller's string after Append leaves the row unchanged, which shows the text was
    // copied.
    name = "changed";
    // Null name and country become empty strings, so the row's picked name is empty too.
    list.Append(Player(nullptr, nullptr));
    list.Append(Player("J\xC3\xB6rg-M\xC3\xBCller-\xC3\x9F\xC3\x9F\xC3\x9F"));
    ASSERT_EQ(list.rows().size(), 3u);
    EXPECT_EQ(list.rows()[0].name, "abcdefghijklmnop");
    EXPECT_EQ(list.rows()[1].country, "");
    EXPECT_EQ(list.PickedName(0), "abcdefghijklm");
    EXPECT_EQ(list.PickedName(1), "");
    // This name mixes single-byte and multi-byte UTF-8 characters, and the expected result checks
    // that the cut counts characters, not bytes.
    EXPECT_EQ(list.PickedName(2), "J\xC3\xB6rg-M\xC3\xBCller-\xC3\x9F");
    // Rows past the end and negative rows both give an empty name.
    EXPECT_EQ(list.PickedName(3), "");
    EXPECT_EQ(list.PickedName(-1), "");
}

}  // namespace
}  // namespace hallview
