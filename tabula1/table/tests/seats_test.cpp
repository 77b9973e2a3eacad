/*
 * Tests how the table control places seats on screen and shows their state. They cover the
 * direction put at the bottom for each watching mode, and the names, letters, title, chat targets
 * and kibitzers drawn from a 400 message. They also cover the seat names of a money room, the
 * tournament round counter, and the connection lamps. The lamp pictures follow the seat map
 * through rotations and onto a newly given window. Each test calls InitTable on TableFixture,
 * drives the control by delivered messages or direct gui calls, and reads back the recorded
 * controls in view_.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/records/tests/table_fixtures.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

using SeatsTest = TableFixture;

// Name labels and direction letters by screen position.
constexpr int kDirectionLabel[4] = {238, 228, 235, 240};

TEST_F(SeatsTest, AWatcherSeesTheWatchedSeatAtTheBottom) {
    struct Case {
        engine::KibitzMode mode;
        Direction bottom;
    };
    // Watching one seat puts that seat at the bottom; watching all of them puts South there.
    const Case cases[] = {{engine::KibitzNorth, North},
                          {engine::KibitzEast, East},
                          {engine::KibitzSouth, South},
                          {engine::KibitzWest, West},
                          {engine::KibitzAll, South}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // InitTable and JoinTable run again for each case on the same fixture, so every case gets
        // its own join.
        InitTable();
        int32_t result = 0;
        table_->JoinTable("3-12", North, static_cast<int16_t>(c.mode), &result);
        table_->SetKibitzMode(c.mode);
        // The watcher's own record comes first (401); 400 then shows the table.
        ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        ASSERT_NE(table_->core().Session()->GetMyPlayer(), nullptr);
        // The player record exists only once 401 has been delivered, hence the ASSERT just before;
        // its mode is set before 400 shows the table.
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = c.mode;
        Deliver(table_test::TableInfo({"bob", "", "cat", ""}));
        EXPECT_EQ(table_->core().seat_map().DirectionAt(table::kBottom), c.bottom);
    }
}

// 400 shows the table: names at their seats, letters at the free ones, the title and the
// user line; the free seats offer Sit to a watcher.
TEST_F(SeatsTest, ShowTablePaintsTheSeats) {
    InitTable();
    table_->NewTable("3-12", 0, 0);
    // Seats North to West hold ann, bob and two free seats; kim and jo watch.
    Deliver(table_test::TableInfo({"ann", "bob", "", ""}, {"kim", "jo"}));
    EXPECT_THAT(TextsAt(table::kTitle), ElementsAre("Table: 12 in Round: 3 (unrated)"));
    EXPECT_THAT(TextsAt(table::kUserLine), ElementsAre("User: ann"));
    // ann plays North, at the bottom; bob East at the left.
    EXPECT_THAT(TextsAt(kNameLabel[table::kBottom]), ElementsAre("ann"));
    EXPECT_THAT(TextsAt(kNameLabel[table::kLeft]), ElementsAre("bob"));
    EXPECT_THAT(TextsAt(kDirectionLabel[table::kBottom]), ElementsAre("N"));
    // With ann North at the bottom and bob East at the left, the free South sits at the top and
    // West at the right, so both show letters.
    EXPECT_THAT(TextsAt(kDirectionLabel[table::kTop]), ElementsAre("S"));
    EXPECT_THAT(TextsAt(kDirectionLabel[table::kRight]), ElementsAre("W"));
    EXPECT_TRUE(view_.HasItem(table::kChatTargets, "bob"));
    EXPECT_FALSE(view_.HasItem(table::kChatTargets, "ann"));
    EXPECT_TRUE(view_.HasItem(table::kChatTargets, "Opponents"));
    // The kibitzer list comes out sorted, not in the order the message gave.
    EXPECT_EQ(view_.Items(table::kKibitzerList), (std::vector<std::string>{"jo", "kim"}));
    EXPECT_TRUE(view_.Enabled(table::kRobot));
    EXPECT_TRUE(view_.Shown(table::kRobot));
    // ann is seated, so no Sit button shows, even at a free seat.
    EXPECT_FALSE(view_.Shown(table::kSit[table::kTop]));
    EXPECT_EQ(view_.controls[table::kChatTargets].selected, "Table");
    ASSERT_NE(table_->core().ChatSession(), nullptr);
}

TEST_F(SeatsTest, MoneySeatsAreNamedFromTheUser) {
    InitTable(table::kMoneyRoom);
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "", ""}));
    // In a money room the labels are relative to the user instead of names: bottom You, left LHO,
    // top Partner, right RHO.
    EXPECT_THAT(TextsAt(kNameLabel[table::kBottom]), ElementsAre("You"));
    EXPECT_THAT(TextsAt(kNameLabel[table::kLeft]), ElementsAre("LHO"));
    EXPECT_THAT(TextsAt(kNameLabel[table::kTop]), ElementsAre("Partner"));
    EXPECT_THAT(TextsAt(kNameLabel[table::kRight]), ElementsAre("RHO"));
    EXPECT_TRUE(TextsAt(table::kTitle).empty());
    EXPECT_THAT(TextsAt(table::kTimeUsed), ElementsAre("Time used to play board:"));
}

TEST_F(SeatsTest, RoundCounterAndMinutesLeft) {
    InitTable(table::kTournamentRoom);
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "", "", ""}));
    // 125 is shown as 2 whole minutes.
    table_->core().gui()->UpdateTableRoundCounter(3, 7, 125, 3);
    EXPECT_THAT(TextsAt(table::kRoundCounter), ElementsAre("Round 3 of 7 started 2 minutes ago"));
    EXPECT_EQ(table_->core().parts().round.minutes_left(), 19);
    EXPECT_TRUE(view_.Shown(table::kTd));
    EXPECT_FALSE(view_.Enabled(table::kRobot));
    EXPECT_FALSE(view_.Shown(table::kRobot));
    // With 40 no minutes are shown and the text stops after "started ", and minutes_left stays 19
    // though the last argument went from 3 to 9.
    table_->core().gui()->UpdateTableRoundCounter(3, 7, 40, 9);
    EXPECT_THAT(TextsAt(table::kRoundCounter), ElementsAre("Round 3 of 7 started "));
    EXPECT_EQ(table_->core().parts().round.minutes_left(), 19);
}

// The lamps follow the seat map; an unknown speed keeps a valid picture.
TEST_F(SeatsTest, ConnectionLamps) {
    InitTable();
    // Turned to East, the seat map puts East at the bottom, South at the left, West at the top and
    // North at the right; the lamp checks below follow this.
    table_->RotateSeats(East);
    table_->core().gui()->SetConnectionSpeed(East, 1);
    table_->core().gui()->SetConnectionSpeed(North, 5);
    table_->core().gui()->SetConnectionSpeed(South, 2);
    // Direction 7 is no seat; the lamps checked after still show the real seats' speeds.
    table_->core().gui()->SetConnectionSpeed(static_cast<Direction>(7), 1);
    EXPECT_EQ(view_.controls[table::kLamp[table::kBottom]].picture, 464);
    EXPECT_EQ(view_.controls[table::kLamp[table::kBottom]].tool_tip, "Good Connection");
    EXPECT_EQ(view_.controls[table::kLamp[table::kRight]].picture, 462);
    EXPECT_EQ(view_.controls[table::kLamp[table::kRight]].tool_tip, "Poor Connection");
    // South's speed 2 shows 465, the same picture a seat with no report keeps.
    EXPECT_EQ(view_.controls[table::kLamp[table::kLeft]].picture, 465);
    table_->core().gui()->SetConnectionSpeed(West, 3);
    EXPECT_EQ(view_.controls[table::kLamp[table::kTop]].picture, 463);
    EXPECT_EQ(view_.controls[table::kLamp[table::kTop]].tool_tip, "Fair Connection");
}

// A seat not reported yet keeps the lamp of "Getting connection information" when another
// seat's speed arrives, and a report for no seat still moves the lamps to a new rotation.
TEST_F(SeatsTest, LampsOfSeatsNotReportedYetKeepTheirPicture) {
    InitTable();
    table_->core().gui()->SetConnectionSpeed(East, 1);
    const table::SeatMap& seats = table_->core().seat_map();
    for (const Direction direction : {North, South, West}) {
        SCOPED_TRACE(direction);
        // Only East has reported, so the other three seats keep 465.
        EXPECT_EQ(view_.controls[table::kLamp[seats.PositionOf(direction)]].picture, 465);
    }
    table_->RotateSeats(South);
    // kNoSeat updates no seat's speed but still redraws at the new rotation: East's picture moves
    // to East's new position.
    table_->core().gui()->SetConnectionSpeed(engine::kNoSeat, 1);
    EXPECT_EQ(view_.controls[table::kLamp[seats.PositionOf(East)]].picture, 464);
    EXPECT_EQ(view_.controls[table::kLamp[seats.PositionOf(North)]].picture, 465);
}

// The same speeds reported again after the seats turned move the lamps with them, and the
// table's next window is given every lamp again.
TEST_F(SeatsTest, LampsFollowANewRotationAndANewWindow) {
    InitTable();
    table_->RotateSeats(East);
    table_->core().gui()->SetConnectionSpeed(East, 1);
    table_->core().gui()->SetConnectionSpeed(North, 5);

    // After turning to North only East reports again; North's 462 comes from its earlier speed 5,
    // now drawn at North's new position.
    table_->RotateSeats(North);
    table_->core().gui()->SetConnectionSpeed(East, 1);
    const table::SeatMap& seats = table_->core().seat_map();
    EXPECT_EQ(view_.controls[table::kLamp[seats.PositionOf(East)]].picture, 464);
    EXPECT_EQ(view_.controls[table::kLamp[seats.PositionOf(East)]].tool_tip, "Good Connection");
    EXPECT_EQ(view_.controls[table::kLamp[seats.PositionOf(North)]].picture, 462);

    dialogs::TableDialogs dialogs;
    dialogs.replay = &replays_;
    table_->OnDestroy();
    gui_testing::RecordingTableView window;
    PlaceControls(window);
    table_->OnInitTable(window, dialogs);
    InitTable();
    table_->RotateSeats(North);
    table_->core().gui()->SetConnectionSpeed(East, 1);
    // North was not reported after the new window was given, so its 462 comes from the speed kept
    // from before OnDestroy.
    EXPECT_EQ(window.controls[table::kLamp[seats.PositionOf(East)]].picture, 464);
    EXPECT_EQ(window.controls[table::kLamp[seats.PositionOf(East)]].tool_tip, "Good Connection");
    EXPECT_EQ(window.controls[table::kLamp[seats.PositionOf(North)]].picture, 462);
    // The control gets view_ back before the test returns, because window is local and ends with
    // this test.
    table_->OnDestroy();
    table_->OnInitTable(view_, dialogs);
}

}  // namespace
}  // namespace table_control_test
