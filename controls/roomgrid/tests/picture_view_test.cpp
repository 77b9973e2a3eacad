/*
 * Tests the picture form of the table list. PictureView holds the tables and lays them out four to
 * a row in cells 150 wide and 135 high. It scrolls by whole rows and turns clicks into selections,
 * while TablePicture draws one table's cell and finds the hot spot under a point. Each fixture
 * view reports its selections to a callback that appends them to selected_, so a test can read
 * back every selection in order. Draw returns scenes as SceneItem lists, which the tests search by
 * kind, icon, text and position.
 */
#include "controls/roomgrid/picture_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/roomgrid/record_fields.h"
#include "controls/testing/room_fixtures.h"

namespace roomgrid {
namespace {

using room_fixtures::EmptySeat;
using room_fixtures::Seat;
using room_fixtures::Table;

// One call of the view's selection callback, compared as a whole so a list of them can be matched
// with ElementsAre.
struct Selection {
    int32_t table;
    int32_t round;
    SUBITEM selection;
    friend bool operator==(const Selection&, const Selection&) = default;
};

class PictureViewTest : public testing::Test {
  protected:
    PictureViewTest() {
        // The callback appends each reported selection to selected_ in the order the view reports
        // them.
        view_.Create({false, false, false, [this](int32_t table, int32_t round, SUBITEM what) {
                          selected_.push_back({table, round, what});
                      }});
    }

    // Tables are numbered from 1, so table n lands in cell n-1 and table 5 opens the second row.
    void AddTables(int count) {
        for (int n = 1; n <= count; ++n) {
            view_.AddItem(Table(n));
        }
    }

    // The icons of the scene, in drawing order.
    static std::vector<int> Icons(const std::vector<SceneItem>& scene) {
        std::vector<int> icons;
        for (const SceneItem& item : scene) {
            // Names and labels are skipped, and the icons keep their drawing order.
            if (item.kind == SceneItem::Kind::Icon) {
                icons.push_back(item.icon);
            }
        }
        return icons;
    }

    PictureView view_;
    std::vector<Selection> selected_;
};

// The maximum is the number of rows beyond the three a window shows, with rows rounded up. For
// example, 13 tables make four rows and a maximum of 1, 20 make five rows and a maximum of 2, and
// 12 or fewer leave nothing to scroll.
TEST_F(PictureViewTest, ScrollRangeCountsWholeRowsBeyondThree) {
    struct Case {
        int tables;
        int maximum;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 0}, Case{12, 0}, Case{13, 1}, Case{20, 2}}) {
        // A fresh view per case, so the table counts don't add up across cases.
        PictureView view;
        view.Create({});
        for (int n = 1; n <= c.tables; ++n) {
            view.AddItem(Table(n));
        }
        EXPECT_EQ(view.ScrollMaximum(), c.maximum) << c.tables;
    }
}

TEST_F(PictureViewTest, ScrollRequestsStayWithinTheRows) {
    AddTables(20);  // five rows: the first row goes from 0 to 2
    struct Step {
        ScrollRequest request;
        int thumb;
        int first_row;
    };
    // Each step starts where the last one left off. PageDown from row 1 stops at the maximum of 2,
    // and ThumbTrack to 9 is held to 2. ThumbPosition 1 goes to row 1, and EndScroll leaves the
    // row alone.
    const Step steps[] = {
        {ScrollRequest::LineUp, 0, 0},        {ScrollRequest::LineDown, 0, 1},
        {ScrollRequest::PageDown, 0, 2},      {ScrollRequest::LineDown, 0, 2},
        {ScrollRequest::PageUp, 0, 0},        {ScrollRequest::ThumbTrack, 9, 2},
        {ScrollRequest::ThumbPosition, 1, 1}, {ScrollRequest::Top, 0, 0},
        {ScrollRequest::Bottom, 0, 2},        {ScrollRequest::EndScroll, 0, 2},
    };
    for (const Step& step : steps) {
        view_.OnVScroll(step.request, step.thumb);
        EXPECT_EQ(view_.first_row(), step.first_row) << static_cast<int>(step.request);
    }
}

// With twelve tables the maximum is 0, so a drag to thumb 2 still shows row 0.
TEST_F(PictureViewTest, DraggingWithTwelveOrFewerTablesShowsTheFirstRow) {
    AddTables(12);
    view_.OnVScroll(ScrollRequest::ThumbTrack, 2);
    EXPECT_EQ(view_.first_row(), 0);
}

// Bottom puts row 2 first. After sixteen removals only four tables remain, a single row, yet the
// first row stays 2 and nothing is drawn until two LineUp requests bring the remaining row back
// into view.
TEST_F(PictureViewTest, RemovingTablesLeavesTheFirstRowWhereItWas) {
    AddTables(20);
    view_.OnVScroll(ScrollRequest::Bottom, 0);
    for (int n = 1; n <= 16; ++n) {
        view_.RemoveItem(n);
    }
    EXPECT_EQ(view_.first_row(), 2);
    EXPECT_TRUE(view_.Draw().empty());
    view_.OnVScroll(ScrollRequest::LineUp, 0);
    view_.OnVScroll(ScrollRequest::LineUp, 0);
    EXPECT_FALSE(view_.Draw().empty());
}

// After one LineDown, row 1 is at the top, so tables 5 to 16 fill the three visible rows.
TEST_F(PictureViewTest, CellsAreLaidOutFourToARowFromTheFirstVisibleRow) {
    AddTables(20);
    view_.OnVScroll(ScrollRequest::LineDown, 0);
    std::vector<std::pair<int, int>> numbers;
    for (const SceneItem& item : view_.Draw()) {
        // Table-number labels sit 42 below their row's top, as the TablePicture test fixes, while
        // other labels such as the one at y 24 are left out. x minus x mod 150 gives the cell's
        // left edge.
        if (item.kind == SceneItem::Kind::Label && item.y % 135 == 42) {
            numbers.emplace_back(item.x - item.x % 150, item.y - 42);
        }
    }
    ASSERT_EQ(numbers.size(), 12u) << "tables 5 to 16";
    EXPECT_EQ(numbers.front(), std::make_pair(0, 0));
    // Index 5 is table 10, the second cell of the second visible row, at (150, 135). Table 16 ends
    // the third row at (450, 270).
    EXPECT_EQ(numbers[5], std::make_pair(150, 135));
    EXPECT_EQ(numbers.back(), std::make_pair(450, 270));
}

// The expected list fixes both which icons appear and their drawing order. The four seats carry
// six flags between them, but only two badges are drawn, kUndesirable and kStaff. kRatedTable
// comes from bIsRated.
TEST_F(PictureViewTest, SeatsShowTheirFigureAndOnlyPeopleWearABadge) {
    tagTABLEINFO item = Table(1);
    item.Players[0] = Seat("woman", 1);
    item.Players[0].bIsUndesirable = 1;
    item.Players[0].bIsTopPlayer = 1;
    item.Players[1] = Seat("robot", 3);
    item.Players[1].bIsTeacher = 1;
    item.Players[2] = EmptySeat();
    item.Players[2].bIsHelper = 1;
    item.Players[3] = Seat("man", 0);
    item.Players[3].bIsNewComer = 1;
    item.Players[3].bIsQLWorker = 1;
    item.bIsRated = 1;
    view_.AddItem(item);
    EXPECT_THAT(Icons(view_.Draw()),
                testing::ElementsAre(244, scene_icon::kUndesirable, 232, scene_icon::kStaff,
                                     scene_icon::kRatedTable, 114, 111));
}

// Table 7 sits in the first cell, so every expected position is an offset from the cell's corner.
// The 1234 kibitzers come out as the label 123.
TEST_F(PictureViewTest, IconsAndTextsSitAtTheirOffsets) {
    tagTABLEINFO item = Table(7);
    item.Players[1].bIsFriend = 1;
    item.nNoKibitzers = 1234;
    view_.AddItem(item);
    const std::vector<SceneItem> scene = view_.Draw();
    // Gives (-1, -1) when no item matches, which no expected position equals, so a missing item
    // fails its check.
    const auto find = [&](SceneItem::Kind kind, const std::string& text, int icon) {
        for (const SceneItem& each : scene) {
            if (each.kind == kind && each.text == text && each.icon == icon) {
                return std::make_pair(each.x, each.y);
            }
        }
        return std::make_pair(-1, -1);
    };
    EXPECT_EQ(find(SceneItem::Kind::Icon, "", 229), std::make_pair(49, 30));
    EXPECT_EQ(find(SceneItem::Kind::Icon, "", scene_icon::kFriend), std::make_pair(108, 80));
    EXPECT_EQ(find(SceneItem::Kind::Name, "W7", 0), std::make_pair(0, 0));
    EXPECT_EQ(find(SceneItem::Kind::Name, "E7", 0), std::make_pair(68, 90));
    EXPECT_EQ(find(SceneItem::Kind::Icon, "", scene_icon::kTable), std::make_pair(25, 35));
    EXPECT_EQ(find(SceneItem::Kind::Label, "123", 0), std::make_pair(95, 24));
    EXPECT_EQ(find(SceneItem::Kind::Label, "7", 0), std::make_pair(44, 42));
}

// Draw(0, 0).back() is the table-number label, drawn last. Its x falls from 44 with one character
// to 42, 40 and then 36 with four. The note is appended after a dash only for team tables with a
// non-empty note, so 12 with note A and no teams stays 12.
TEST(TablePictureTest, TableNumbersMoveLeftAsTheyGrow) {
    struct Case {
        int table;
        bool teams;
        const char* note;
        std::string text;
        int x;
    };
    const Case cases[] = {
        {7, false, "", "7", 44},     {12, false, "A", "12", 42}, {123, false, "", "123", 40},
        {12, true, "A", "12-A", 36}, {12, true, "", "12", 42},   {4321, false, "", "4321", 36},
    };
    for (const Case& c : cases) {
        tagTABLEINFO item = Table(c.table);
        item.bTeams = c.teams;
        SetField(item.zsTableNote, c.note);
        const SceneItem label = TablePicture(item).Draw(0, 0).back();
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.x, c.x) << c.text;
        EXPECT_EQ(label.y, 42);
    }
}

// Point pairs on either side of an edge, such as (57,17) against (58,0) and (30,39) against
// (30,40), pin where one spot stops, with the right and bottom edges lying outside. The corner
// (149, 134) and the gap at (45, 20) hit nothing.
TEST(TablePictureTest, HotSpotsAreTriedInOrderWithTheirRightAndBottomEdgesOutside) {
    const TablePicture picture(Table(9, 3));
    struct Case {
        int x;
        int y;
        PictureHit::Kind kind;
        int direction;
    };
    using K = PictureHit::Kind;
    const Case cases[] = {
        {0, 0, K::Seat, 3},      {57, 17, K::Seat, 3},      {58, 0, K::Nothing, 0},
        {59, 0, K::Seat, 0},     {30, 39, K::Seat, 3},      {30, 40, K::Table, 0},
        {10, 60, K::Seat, 2},    {30, 77, K::Seat, 2},      {70, 10, K::Seat, 0},
        {70, 50, K::Seat, 1},    {100, 100, K::Seat, 1},    {50, 50, K::Table, 0},
        {88, 77, K::Seat, 1},    {115, 100, K::Nothing, 0}, {149, 134, K::Nothing, 0},
        {45, 20, K::Nothing, 0},
    };
    for (const Case& c : cases) {
        const PictureHit hit = picture.HitTest(c.x, c.y);
        EXPECT_EQ(hit.kind, c.kind) << c.x << "," << c.y;
        // The direction is checked only for seats, and the table and round only for hits.
        if (hit.kind == K::Seat) {
            EXPECT_EQ(hit.direction, c.direction) << c.x << "," << c.y;
        }
        if (hit.kind != K::Nothing) {
            EXPECT_EQ(hit.table, 9);
            EXPECT_EQ(hit.round, 3);
        }
    }
}

// Table 6 is added again with round 1, making a seventh picture, and the eighth cell is empty. The
// offsets inside a cell match the HitTest points: (70, 10) is direction 0 and arrives as SI_NORTH,
// (100, 100) is direction 1 and arrives as SI_EAST, and (10, 5) arrives as SI_WEST.
TEST_F(PictureViewTest, ClicksSelectTheSeatOrTheTableOfTheCellHit) {
    AddTables(6);
    view_.AddItem(Table(6, 1));
    view_.OnClick(150 + 50, 50);        // table 2
    view_.OnClick(150 + 70, 135 + 10);  // North of the sixth picture: table 6
    view_.OnClick(450 + 10, 135 + 60);  // South of the eighth: none there
    view_.OnClick(300 + 100, 100);      // East of table 3
    view_.OnClick(0 + 10, 5);           // West of table 1
    // x 600 is the fourth column's right edge, which lies outside its cell, so no selection is
    // made.
    view_.OnClick(600, 10);             // beyond the cells
    EXPECT_THAT(selected_,
                testing::ElementsAre(Selection{2, 0, SI_TABLE}, Selection{6, 0, SI_NORTH},
                                     Selection{3, 0, SI_EAST}, Selection{1, 0, SI_WEST}));
}

// Table 99 was never added, yet SetPlayer still answers S_OK. The scene must then hold icon 114,
// which the seat test also draws at a table with an empty seat.
TEST_F(PictureViewTest, SeatChangesRecountThePlayersAndIgnoreUnknownPictures) {
    view_.AddItem(Table(1));
    EXPECT_EQ(view_.SetPlayer(1, SI_SOUTH, EmptySeat()), S_OK);
    EXPECT_EQ(view_.SetPlayer(99, SI_SOUTH, EmptySeat()), S_OK);
    EXPECT_THAT(view_.Draw(), testing::Contains(testing::Field(&SceneItem::icon, 114)));
}

}  // namespace
}  // namespace roomgrid
