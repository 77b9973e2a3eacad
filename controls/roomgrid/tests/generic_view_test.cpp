/*
 * Tests GenericView, the list form, by feeding it fixture tables and reading back its columns, row
 * cells and the selections it reports. Each test creates a view with the show-teams, show-rounds
 * and director flags, adds rows with AddItem, which puts each new row on top, and then drives
 * OnClick or OnColumnClick. Recorded OnSelect calls and cell texts are compared to exact
 * expectations, including the UTF-8 form of Windows-1252 names.
 */
#include "controls/roomgrid/generic_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/roomgrid/record_fields.h"
#include "controls/testing/room_fixtures.h"

namespace roomgrid {
namespace {

using room_fixtures::Seat;
using room_fixtures::Table;
using testing::ElementsAre;

// One OnSelect call as the view made it.
struct Picked {
    int32_t table;
    int32_t round;
    SUBITEM selection;
    friend bool operator==(const Picked&, const Picked&) = default;
};

class GenericViewTest : public testing::Test {
  protected:
    // Every selection the view raises is appended to selected_ in order.
    void Create(bool show_teams, bool show_rounds, bool director) {
        view_.Create(
            {show_teams, show_rounds, director, [this](int32_t table, int32_t round, SUBITEM what) {
                 selected_.push_back({table, round, what});
             }});
    }

    // One column's texts, top row first.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (const GenericView::Row& row : view_.rows()) {
            texts.push_back(row.cells[column].text);
        }
        return texts;
    }

    GenericView view_;
    std::vector<Picked> selected_;
};

// Widths are in characters, one per column and 0 for a hidden column; the expected widths and the
// game-state title (DAR, or State in director view) depend only on the three flags.
TEST_F(GenericViewTest, ColumnsFollowTheFlags) {
    struct Case {
        bool teams, rounds, director;
        std::vector<int> widths;
        const char* state;
    };
    const Case cases[] = {
        {false, false, false, {4, 0, 8, 8, 8, 8, 0, 4, 3, 3, 0, 0, 0}, "DAR"},
        {true, true, false, {4, 0, 8, 8, 8, 8, 8, 4, 3, 3, 3, 3, 0}, "DAR"},
        {false, true, true, {4, 3, 8, 8, 8, 8, 0, 5, 3, 0, 3, 3, 0}, "State"},
    };
    for (const Case& c : cases) {
        GenericView view;
        view.Create({c.teams, c.rounds, c.director, {}});
        std::vector<int> widths;
        for (const GenericView::Column& column : view.columns()) {
            widths.push_back(column.characters);
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(view.columns()[SI_GAME_STATE].title, c.state);
        EXPECT_EQ(view.columns()[SI_NOTE].title, "Table Note");
    }
}

TEST_F(GenericViewTest, RowsGoToTheTopWithTheirCells) {
    Create(false, true, false);
    // Table 0 in round 2, rated and with board 0, against table 12 with a note, three kibitzers
    // and a South who is a teacher and calls the director.
    tagTABLEINFO zero = Table(0, 2);
    zero.nBoardID = 0;
    zero.bIsRated = 1;
    tagTABLEINFO noted = Table(12);
    SetField(noted.zsTableNote, "slow");
    noted.nNoKibitzers = 3;
    noted.Players[2].bIsTeacher = 1;
    noted.Players[2].bIsCallTD = 1;
    view_.AddItem(zero);
    view_.AddItem(noted);
    // Table 12's label joins number and note with " - "; table 0's label and zero counts come out
    // empty.
    EXPECT_THAT(Column(SI_TABLE), ElementsAre("12 - slow", ""));
    EXPECT_THAT(Column(SI_TDCALL), ElementsAre(" ", " "));
    EXPECT_THAT(Column(SI_SOUTH), ElementsAre("S12", "S0"));
    // Image 4 is the call-director image, which wins over the teacher flag as the PlayerImage test
    // shows.
    EXPECT_EQ(view_.rows()[0].cells[SI_SOUTH].image, 4);
    // Table 0 is the only rated row and the only one with a Y; its board of 0 becomes F where
    // table 12 shows 1.
    EXPECT_THAT(Column(SI_GAME_STATE), ElementsAre(" N ", " Y "));
    EXPECT_THAT(Column(SI_NUMBER_KIBITZERS), ElementsAre("3", ""));
    EXPECT_THAT(Column(SI_BOARD), ElementsAre("1", "F"));
    EXPECT_THAT(Column(SI_ROUND), ElementsAre("", "2"));
    EXPECT_THAT(Column(SI_NOTE), ElementsAre("slow", ""));
}

// Director view, so the state column holds state names.
TEST_F(GenericViewTest, ModifyLeavesTheLabelAndCallMark) {
    Create(false, false, true);
    tagTABLEINFO item = Table(3);
    item.bIsTDCalled = 1;
    view_.AddItem(item);
    // The second record clears the call flag and changes note and North; ModifyItem takes the name
    // and state but keeps the label and the call mark.
    item.bIsTDCalled = 0;
    item.nGameState = 1;
    SetField(item.zsTableNote, "new");
    SetField(item.Players[0].zsName, "moved");
    view_.ModifyItem(item);
    EXPECT_THAT(Column(SI_TABLE), ElementsAre("3"));
    EXPECT_THAT(Column(SI_TDCALL), ElementsAre("!"));
    EXPECT_THAT(Column(SI_NORTH), ElementsAre("moved"));
    EXPECT_THAT(Column(SI_GAME_STATE), ElementsAre("playing"));
    // SetTDCall and SetGameState do change them; state 7 has no text.
    view_.SetTDCall(3, false);
    view_.SetGameState(3, 7);
    EXPECT_THAT(Column(SI_TDCALL), ElementsAre(" "));
    EXPECT_THAT(Column(SI_GAME_STATE), ElementsAre(""));
    // A second removal of the same key fails.
    EXPECT_EQ(view_.RemoveItem(3), S_OK);
    EXPECT_EQ(view_.RemoveItem(3), E_FAIL);
}

TEST_F(GenericViewTest, SectionLabelsSelectTheLastTableOfTheirSection) {
    Create(false, false, false);
    view_.AddItem(Table(1));
    for (auto [table, section] : {std::pair{2, "A2"}, {3, "B1"}, {4, "A2"}, {5, ""}}) {
        tagTABLEINFO item = Table(table);
        SetField(item.zsSectionName, section);
        view_.AddItem(item);
    }
    // Top first the rows are tables 5, 4, 3, 2, 1, so table 2's A2 label sits in row 3.
    EXPECT_THAT(Column(SI_TABLE), ElementsAre("", "A2", "B1", "A2", "1"));
    for (int row = 0; row < 5; ++row) {
        view_.OnClick(row, SI_TABLE);
    }
    // Both A2 rows pick table 4, the later of the two with that label; the empty label picks table
    // 5 and the label "1" picks table 0, all with round 0.
    EXPECT_THAT(selected_,
                ElementsAre(Picked{5, 0, SI_TABLE}, Picked{4, 0, SI_TABLE}, Picked{3, 0, SI_TABLE},
                            Picked{4, 0, SI_TABLE}, Picked{0, 0, SI_TABLE}));
}

// Section names with accented letters take more bytes than characters: a click finds the table
// of a name of more than 19 bytes, and sorting reads a name's first letter whole and the number
// after it.
TEST_F(GenericViewTest, SectionNamesAreReadInCharactersNotBytes) {
    Create(false, false, false);
    // Windows-1252 on the wire: "É2 Génévé Nördé", "É10 Génévé Nörd", "Àrles".
    const std::string e_acute = "\xC9";  // a letter right before a digit needs its own literal
    const std::pair<int32_t, std::string> sections[] = {
        {11, e_acute + "2 G\xE9n\xE9v\xE9 N\xF6rd\xE9"},
        {12, e_acute + "10 G\xE9n\xE9v\xE9 N\xF6rd"},
        {13, "\xC0rles"}};
    for (const auto& [table, section] : sections) {
        tagTABLEINFO item = Table(table);
        SetField(item.zsSectionName, section);
        view_.AddItem(item);
    }
    // The middle label must pass 19 bytes in UTF-8 for the click below to test the long case.
    ASSERT_GT(Column(SI_TABLE)[1].size(), 19u);
    for (int row = 0; row < 3; ++row) {
        view_.OnClick(row, SI_TABLE);
    }
    EXPECT_THAT(selected_, ElementsAre(Picked{13, 0, SI_TABLE}, Picked{12, 0, SI_TABLE},
                                       Picked{11, 0, SI_TABLE}));
    // Sorting puts the 2 section before the 10 section, so the number is read as a number.
    view_.OnColumnClick(SI_TABLE);
    EXPECT_THAT(Column(SI_TABLE),
                ElementsAre("\u00C0rles", "\u00C92 G\u00E9n\u00E9v\u00E9 N\u00F6rd\u00E9",
                            "\u00C910 G\u00E9n\u00E9v\u00E9 N\u00F6rd"));
}

TEST_F(GenericViewTest, ClicksSelectLabelsCallsAndSeatsOnly) {
    // Director view with rounds; table 8, called, is added last and so sits on row 0.
    Create(false, true, true);
    tagTABLEINFO called = Table(8, 3);
    called.bIsTDCalled = 1;
    view_.AddItem(Table(9, 3));
    view_.AddItem(called);
    // Every column of both rows is clicked; only the label, the call mark of the called table and
    // the four seats report, in column order, with round 3.
    for (int column = 0; column < GenericView::kColumnCount; ++column) {
        view_.OnClick(0, column);
        view_.OnClick(1, column);
    }
    // Rows past the end or below 0 report nothing.
    view_.OnClick(2, SI_TABLE);
    view_.OnClick(-1, SI_TABLE);
    EXPECT_THAT(selected_,
                ElementsAre(Picked{8, 3, SI_TABLE}, Picked{9, 3, SI_TABLE}, Picked{8, 3, SI_TDCALL},
                            Picked{8, 3, SI_WEST}, Picked{9, 3, SI_WEST}, Picked{8, 3, SI_NORTH},
                            Picked{9, 3, SI_NORTH}, Picked{8, 3, SI_EAST}, Picked{9, 3, SI_EAST},
                            Picked{8, 3, SI_SOUTH}, Picked{9, 3, SI_SOUTH}));

    // Without rounds shown, the reported round is 0 even for a table in round 3.
    GenericView no_rounds;
    std::vector<int32_t> rounds;
    no_rounds.Create(
        {false, false, false, [&](int32_t, int32_t round, SUBITEM) { rounds.push_back(round); }});
    no_rounds.AddItem(Table(8, 3));
    no_rounds.OnClick(0, SI_NORTH);
    EXPECT_THAT(rounds, ElementsAre(0));
}

// A room whose rows tie in every column somewhere.
std::vector<tagTABLEINFO> SortingRoom() {
    struct Row {
        int table;
        const char* section;
        bool called;
        const char* west;
        int state;
        int kibitzers;
    };
    // Sections, call flags, West names in mixed case, states and kibitzer counts each repeat in
    // some pair of rows.
    const Row rows[] = {
        {1, "A10", false, "bob", 1, 2}, {2, "B1", true, "Alice", 0, 0},
        {3, "A2", false, "carl", 2, 2}, {4, "A10", true, "alice", 1, 11},
        {5, "B1", false, "Bob", 0, 3},
    };
    std::vector<tagTABLEINFO> room;
    for (const Row& row : rows) {
        tagTABLEINFO item = Table(row.table);
        SetField(item.zsSectionName, row.section);
        item.bIsTDCalled = row.called;
        SetField(item.Players[3].zsName, row.west);
        item.nGameState = row.state;
        item.nNoKibitzers = row.kibitzers;
        room.push_back(item);
    }
    return room;
}

TEST_F(GenericViewTest, EveryColumnSortsStablyAndTheSameWayEachTime) {
    struct Case {
        int column;
        std::vector<int32_t> keys;  // top first
    };
    // Rows stand 5, 4, 3, 2, 1 before each sort; ties keep that order.
    const Case cases[] = {
        {SI_TABLE, {3, 4, 1, 5, 2}},             // A2, A10, A10, B1, B1
        {SI_TDCALL, {4, 2, 5, 3, 1}},            // "!" first
        {SI_WEST, {4, 2, 5, 1, 3}},              // case folded
        {SI_NORTH, {1, 2, 3, 4, 5}},             // N1 to N5
        {SI_GAME_STATE, {5, 2, 4, 1, 3}},        // bidding, playing, waiting
        {SI_NUMBER_KIBITZERS, {2, 3, 1, 5, 4}},  // by number: 0 (empty), 2, 2, 3, 11
        {SI_NOTE, {5, 4, 3, 2, 1}},              // all empty: nothing moves
    };
    // Each case starts a fresh view with the same five rows, so the prior order is always 5 to 1;
    // a second click on the same column must leave the order as it is, so a column click never
    // reverses.
    for (const Case& c : cases) {
        GenericView view;
        view.Create({false, false, true, {}});
        for (const tagTABLEINFO& item : SortingRoom()) {
            view.AddItem(item);
        }
        view.OnColumnClick(c.column);
        std::vector<int32_t> keys;
        for (const GenericView::Row& row : view.rows()) {
            keys.push_back(row.key);
        }
        EXPECT_EQ(keys, c.keys) << "column " << c.column;
        view.OnColumnClick(c.column);
        std::vector<int32_t> again;
        for (const GenericView::Row& row : view.rows()) {
            again.push_back(row.key);
        }
        EXPECT_EQ(again, keys) << "column " << c.column << " sorts the same way twice";
    }
}

// Names arrive in Windows-1252: texts sort with every letter of it folded, and section labels
// by the first character's Windows-1252 byte.
TEST_F(GenericViewTest, TextsSortAsTheirWindows1252Bytes) {
    // Each case adds Windows-1252 texts to West names, or to section names for the label column,
    // clicks that column once and reads the cells back as UTF-8.
    struct Case {
        int column;
        std::vector<std::string> cp1252;  // added in this order
        std::vector<std::string> sorted;  // top first
    };
    // A letter or digit right after an escape is an escape too: \x61 "a", \x62 "b", \x31 "1".
    const Case cases[] = {
        {SI_WEST, {"\xE9\x61", "\xC9z"}, {"\u00E9a", "\u00C9z"}},
        {SI_WEST, {"\x8A\x62", "\x9A\x61", "Zed"}, {"Zed", "\u0161a", "\u0160b"}},
        {SI_WEST, {"\xFF\x62", "\x9F\x61"}, {"\u0178a", "\u00FFb"}},
        {SI_TABLE, {"\xC0\x31", "\x8A\x31", "Z1"}, {"Z1", "\u01601", "\u00C01"}},
    };
    for (const Case& c : cases) {
        GenericView view;
        view.Create({false, false, false, {}});
        int32_t table = 1;
        for (const std::string& text : c.cp1252) {
            tagTABLEINFO item = Table(table++);
            if (c.column == SI_TABLE) {
                SetField(item.zsSectionName, text);
            } else {
                SetField(item.Players[3].zsName, text);
            }
            view.AddItem(item);
        }
        view.OnColumnClick(c.column);
        std::vector<std::string> texts;
        for (const GenericView::Row& row : view.rows()) {
            texts.push_back(row.cells[c.column].text);
        }
        EXPECT_EQ(texts, c.sorted) << "column " << c.column;
    }
}

// After SetSpades(true) the title is ELO and clearing the flag does not bring DAR back; a director
// view keeps State.
TEST_F(GenericViewTest, SpadesRenamesTheRatingColumnOnlyWhenSet) {
    Create(false, false, false);
    view_.SetSpades(true);
    view_.SetSpades(false);
    EXPECT_EQ(view_.columns()[SI_GAME_STATE].title, "ELO");
    GenericView director;
    director.Create({false, false, true, {}});
    director.SetSpades(true);
    EXPECT_EQ(director.columns()[SI_GAME_STATE].title, "State");
}

// Each case sets one flag and the next one down the list, so the expected image is that of the
// first; with no flag the image is -1.
TEST(GenericViewTextsTest, PlayerImageTakesTheFirstFlagThatApplies) {
    struct Case {
        uint8_t tagPlayer::*flag;
        uint8_t tagPlayer::*also;
        int image;
    };
    const Case cases[] = {
        {&tagPlayer::bIsCallTD, &tagPlayer::bIsTeacher, 4},
        {&tagPlayer::bIsTeacher, &tagPlayer::bIsHelper, 5},
        {&tagPlayer::bIsHelper, &tagPlayer::bIsQLWorker, 6},
        {&tagPlayer::bIsQLWorker, &tagPlayer::bIsFriend, 7},
        {&tagPlayer::bIsFriend, &tagPlayer::bIsUndesirable, 0},
        {&tagPlayer::bIsUndesirable, &tagPlayer::bIsTopPlayer, 1},
        {&tagPlayer::bIsTopPlayer, &tagPlayer::bIsNewComer, 3},
        {&tagPlayer::bIsNewComer, &tagPlayer::bIsNewComer, 8},
    };
    for (const Case& c : cases) {
        tagPlayer seat = Seat("x");
        seat.*c.flag = 1;
        seat.*c.also = 1;
        EXPECT_EQ(PlayerImage(seat), c.image);
    }
    EXPECT_EQ(PlayerImage(Seat("x")), -1);
    // FormatNumber gives an empty text for 0 and "-3" for -3.
    EXPECT_EQ(FormatNumber(0), "");
    EXPECT_EQ(FormatNumber(-3), "-3");
}

}  // namespace
}  // namespace roomgrid
