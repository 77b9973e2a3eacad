/*
 * Tests RoomgridModel, which keeps every table record in a store keyed by table and round and
 * shows the records that pass its filters in one view, either a GenericView list or a PictureView.
 * Init must come first: before it most methods answer OLE_E_BLANK. Init fixes the form, and
 * SetIsListView can later swap views by refilling the new view from the store. Filters decide only
 * what is shown, so changes to hidden tables still reach the store, and GetTableBoard reads the
 * store.
 */
#include "controls/roomgrid/roomgrid_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/roomgrid/generic_view.h"
#include "controls/roomgrid/picture_view.h"
#include "controls/roomgrid/record_fields.h"
#include "controls/testing/room_fixtures.h"

namespace roomgrid {
namespace {

using room_fixtures::EmptySeat;
using room_fixtures::Seat;
using room_fixtures::Table;

// The keys of the list's rows, top first.
std::vector<int32_t> RowKeys(const RoomgridModel& model) {
    // A failed dynamic_cast of a reference throws std::bad_cast, so a view that is not a list
    // fails the test instead of being read as the wrong type.
    std::vector<int32_t> keys;
    for (const GenericView::Row& row : dynamic_cast<GenericView&>(*model.view()).rows()) {
        keys.push_back(row.key);
    }
    return keys;
}

class ListModelTest : public testing::Test {
  protected:
    // A third argument of 1 gives the list form.
    ListModelTest() { EXPECT_EQ(model_.Init(0, 0, 1, 0), S_OK); }

    GenericView& list() { return dynamic_cast<GenericView&>(*model_.view()); }

    RoomgridModel model_;
};

// Every call here comes before Init, so no view exists yet.
TEST(RoomgridModelTest, BeforeInitOnlyTheDocumentedMethodsAnswer) {
    RoomgridModel model;
    const tagTABLEINFO item = Table(1);
    int32_t board = 0;
    std::string name;
    EXPECT_EQ(model.AddTable(item), OLE_E_BLANK);
    EXPECT_EQ(model.RemoveTable(1, 0), OLE_E_BLANK);
    EXPECT_EQ(model.ModifyTable(item), OLE_E_BLANK);
    EXPECT_EQ(model.SetPlayer(1, 0, 0, Seat("x")), OLE_E_BLANK);
    EXPECT_EQ(model.SetTeam(item), OLE_E_BLANK);
    EXPECT_EQ(model.SetNote(item), OLE_E_BLANK);
    EXPECT_EQ(model.SetTDCall(item), OLE_E_BLANK);
    EXPECT_EQ(model.SetGameState(1, 0, 1), OLE_E_BLANK);
    EXPECT_EQ(model.SetNumberPlayers(1, 0, 1), OLE_E_BLANK);
    EXPECT_EQ(model.SetNumberKibitzers(1, 0, 1), OLE_E_BLANK);
    EXPECT_EQ(model.GetTableBoard(1, 0, &board), OLE_E_BLANK);
    EXPECT_EQ(model.GetPlayerName(1, 0, 0, &name), OLE_E_BLANK);
    EXPECT_EQ(model.SetIsListView(1), OLE_E_BLANK);
    EXPECT_EQ(model.DebugPrint(), OLE_E_BLANK);
    // Without a view these only keep their values.
    EXPECT_EQ(model.SetFilters(1, 0, 0), S_OK);
    EXPECT_EQ(model.SetFiltersCountry(0, 0, 0, "Chile"), S_OK);
    EXPECT_EQ(model.RemoveAllTables(), S_OK);
    EXPECT_EQ(model.SetSpades(1), S_OK);
    EXPECT_EQ(model.is_list_view(), 0);
    EXPECT_EQ(model.view(), nullptr);
}

// SetFilters(1,1,1) is set before Init, and Init clears it, so a plain table passes. The fourth
// argument 1 gives the list even with a third argument of 0. A second Init fails and keeps the
// first view.
TEST(RoomgridModelTest, InitChoosesTheFormOnceAndClearsTheFilters) {
    RoomgridModel model;
    ASSERT_EQ(model.SetFilters(1, 1, 1), S_OK);
    ASSERT_EQ(model.Init(0, 0, 0, 1), S_OK);
    TablesView* view = model.view();
    EXPECT_NE(dynamic_cast<GenericView*>(view), nullptr) << "the director sees the list";
    EXPECT_TRUE(model.PassesFilters(Table(1)));
    EXPECT_EQ(model.Init(0, 0, 0, 0), E_FAIL);
    EXPECT_EQ(model.view(), view);
    EXPECT_EQ(model.SetDAR(), E_INVALIDARG);

    RoomgridModel pictures;
    // A third argument of 2 still gives the pictures, and is_list_view reports the 2 as it was
    // given.
    ASSERT_EQ(pictures.Init(0, 0, 2, 0), S_OK);
    EXPECT_NE(dynamic_cast<PictureView*>(pictures.view()), nullptr);
    EXPECT_EQ(pictures.is_list_view(), 2);
}

// MakeTableKey(5, 2) and MakeTableKey(2005, 0) are both 2005. The second record therefore replaces
// the first in the store, while the list gets a second row with the same key.
TEST_F(ListModelTest, TablesAreKeyedByTableAndRoundAndReAddingGivesASecondRow) {
    tagTABLEINFO first = Table(5, 2);
    first.nBoardID = 7;
    tagTABLEINFO second = Table(2005, 0);
    second.nBoardID = 9;
    ASSERT_EQ(model_.AddTable(first), S_OK);
    ASSERT_EQ(model_.AddTable(second), S_OK);
    int32_t board = 0;
    ASSERT_EQ(model_.GetTableBoard(5, 2, &board), S_OK);
    EXPECT_EQ(board, 9) << "the second record replaced the first";
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(2005, 2005));
    // Removing by the shared key drops the store entry, so the lookup then fails with
    // E_INVALIDARG.
    EXPECT_EQ(model_.RemoveTable(5, 2), S_OK);
    EXPECT_EQ(model_.GetTableBoard(5, 2, &board), E_INVALIDARG);
    EXPECT_EQ(model_.RemoveTable(77, 0), S_OK) << "a key never stored is no error";
}

// The second AddTable of table 3 carries 5 kibitzers, yet no kibitzer icon is drawn, because the
// picture view keeps the picture it made first for that key.
TEST(RoomgridModelTest, PictureViewKeepsItsFirstPictureOfAKey) {
    RoomgridModel model;
    ASSERT_EQ(model.Init(0, 0, 0, 0), S_OK);
    tagTABLEINFO item = Table(3);
    ASSERT_EQ(model.AddTable(item), S_OK);
    item.nNoKibitzers = 5;
    ASSERT_EQ(model.AddTable(item), S_OK);
    const auto& view = dynamic_cast<const PictureView&>(*model.view());
    const std::vector<SceneItem> scene = view.Draw();
    EXPECT_EQ(std::count_if(scene.begin(), scene.end(),
                            [](const SceneItem& i) { return i.icon == scene_icon::kKibitzer; }),
              0);
}

// Only a flag equal to exactly 1 counts. Table 1's bIsTopPlayer of 2 fails the top-player filter,
// SetFilters' first argument, while table 2's value of 1 passes. The third argument keeps only
// table 3, the table with an empty seat.
TEST_F(ListModelTest, FiltersCountOnlySeatFlagsOfExactlyOne) {
    tagTABLEINFO two = Table(1);
    two.Players[2].bIsTopPlayer = 2;
    tagTABLEINFO top = Table(2);
    top.Players[3].bIsTopPlayer = 1;
    tagTABLEINFO empty = Table(3);
    empty.Players[0] = EmptySeat();
    for (const tagTABLEINFO& item : {two, top, empty}) {
        ASSERT_EQ(model_.AddTable(item), S_OK);
    }
    ASSERT_EQ(model_.SetFilters(1, 0, 0), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(2));
    ASSERT_EQ(model_.SetFilters(0, 0, 1), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(3));

    // The empty seat is taken: the shown table drops out.
    tagTABLEINFO full = empty;
    full.Players[0] = Seat("newcomer");
    EXPECT_EQ(model_.ModifyTable(full), S_OK);
    EXPECT_TRUE(RowKeys(model_).empty());
    // Not shown and failing: refused, but the store has the new record.
    full.nBoardID = 12;
    EXPECT_EQ(model_.ModifyTable(full), E_INVALIDARG);
    int32_t board = 0;
    ASSERT_EQ(model_.GetTableBoard(3, 0, &board), S_OK);
    EXPECT_EQ(board, 12);
    // A seat that empties brings it back.
    EXPECT_EQ(model_.SetPlayer(3, 0, 1, EmptySeat()), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(3));
}

// The country match is case-sensitive: norway does not match Norway. The second argument, friends,
// widens the match to table 3, so a table passes on either test. Table 4 is added later with the
// country set and still appears on top, though it has no player from Norway.
TEST_F(ListModelTest, CountryFilterActsOnlyInItsOwnRebuild) {
    tagTABLEINFO norway = Table(1);
    norway.Players[1] = Seat("ola", 0, "Norway");
    tagTABLEINFO lower = Table(2);
    lower.Players[1] = Seat("kari", 1, "norway");
    tagTABLEINFO friendly = Table(3);
    friendly.Players[0].bIsFriend = 1;
    for (const tagTABLEINFO& item : {norway, lower, friendly}) {
        ASSERT_EQ(model_.AddTable(item), S_OK);
    }
    ASSERT_EQ(model_.SetFiltersCountry(0, 0, 0, "Norway"), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(1));
    ASSERT_EQ(model_.SetFiltersCountry(0, 1, 0, "Norway"), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::UnorderedElementsAre(1, 3));
    ASSERT_EQ(model_.SetFiltersCountry(0, 0, 0, ""), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::UnorderedElementsAre(1, 2, 3));
    // Later tables face the filter test alone.
    ASSERT_EQ(model_.SetFiltersCountry(0, 0, 0, "Norway"), S_OK);
    ASSERT_EQ(model_.AddTable(Table(4)), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(4, 1));
}

// With the friends filter on, table 4 is hidden. State and kibitzer changes to it are accepted but
// add no row, while a table that was never stored is refused.
TEST_F(ListModelTest, ChangesOfAHiddenTableOnlyChangeTheStore) {
    tagTABLEINFO item = Table(4);
    ASSERT_EQ(model_.AddTable(item), S_OK);
    ASSERT_EQ(model_.SetFilters(0, 1, 0), S_OK);
    ASSERT_TRUE(RowKeys(model_).empty());
    EXPECT_EQ(model_.SetGameState(4, 0, 1), S_OK);
    EXPECT_EQ(model_.SetNumberKibitzers(4, 0, 3), S_OK);
    EXPECT_TRUE(RowKeys(model_).empty());
    EXPECT_EQ(model_.SetGameState(9, 0, 1), E_INVALIDARG);
}

// Friends sit at tables 1 and 3. Setting the same form twice is refused. Back in the list form,
// the refill goes in key order, 1 then 3, each on top, so 3 leads.
TEST_F(ListModelTest, AChangeOfFormRefillsFromTheStoreInKeyOrder) {
    for (int table : {3, 1, 2}) {
        tagTABLEINFO item = Table(table);
        item.Players[0].bIsFriend = table != 2;
        ASSERT_EQ(model_.AddTable(item), S_OK);
    }
    ASSERT_EQ(model_.SetFilters(0, 1, 0), S_OK);
    ASSERT_EQ(model_.SetIsListView(0), S_OK);
    auto* pictures = dynamic_cast<PictureView*>(model_.view());
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->Contains(1));
    EXPECT_FALSE(pictures->Contains(2));
    EXPECT_EQ(model_.SetIsListView(0), E_INVALIDARG);
    ASSERT_EQ(model_.SetIsListView(1), S_OK);
    EXPECT_THAT(RowKeys(model_), testing::ElementsAre(3, 1)) << "added 1, then 3 on top";
}

// Directions run from 0 to 3, and anything else is refused by both SetPlayer and GetPlayerName.
TEST_F(ListModelTest, SeatsOutsideTheFourDirectionsAreRefused) {
    ASSERT_EQ(model_.AddTable(Table(1)), S_OK);
    std::string name;
    for (int32_t direction : {-1, 4, 1000000}) {
        EXPECT_EQ(model_.SetPlayer(1, 0, direction, Seat("x")), E_INVALIDARG) << direction;
        EXPECT_EQ(model_.GetPlayerName(1, 0, direction, &name), E_INVALIDARG) << direction;
    }
    // The name is given with the single byte 0xF6. It comes back, and shows in the SI_WEST column
    // for direction 3, as the two UTF-8 bytes C3 B6.
    ASSERT_EQ(model_.SetPlayer(1, 0, 3, Seat("J\xF6rg")), S_OK);
    ASSERT_EQ(model_.GetPlayerName(1, 0, 3, &name), S_OK);
    EXPECT_EQ(name, "J\xC3\xB6rg");
    EXPECT_EQ(list().rows()[0].cells[SI_WEST].text, "J\xC3\xB6rg");
}

TEST_F(ListModelTest, TextsLongerThanTheirFieldsAreCut) {
    tagTABLEINFO item = Table(1);
    ASSERT_EQ(model_.AddTable(item), S_OK);
    // The note is filled to its last byte with no terminating zero, and the list shows 19
    // characters of it.
    std::fill(std::begin(item.zsTableNote), std::end(item.zsTableNote), 'n');
    ASSERT_EQ(model_.SetNote(item), S_OK);
    EXPECT_EQ(list().rows()[0].cells[SI_NOTE].text, std::string(19, 'n'));
}

TEST(RoomgridModelTest, KeysWrapInsteadOfOverflowing) {
    // The key is the table plus 1000 times the round, so 5 + 2000 = 2005. For 2147483647 plus 1000
    // the sum wraps past the top of int32 to 0x800003E7 instead of overflowing.
    EXPECT_EQ(MakeTableKey(5, 2), 2005);
    EXPECT_EQ(MakeTableKey(2147483647, 1), static_cast<int32_t>(0x800003E7u));
}

}  // namespace
}  // namespace roomgrid
