/*
 * Tests the table's players part on a seated fake table, where the fake view records message
 * boxes, timers and control states, answers boxes from a queue and can run code while a box is
 * open. Timer callbacks are called directly rather than waited for, so each test drives the order
 * of events itself. The tests cover: the dummy being asked to play for a declarer who has left; a
 * money-room dummy taking over without being asked; the exit from a money session; how a robot is
 * named in player details; and which role icons are shown.
 */
#include "tabula1/table/players_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/seated_fake_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kDeclarerGone = table::kDeclarerGoneTimer;
const std::string kQuestion =
    "MessageBox(,Declarer has been disconected, would you like to play instead of him ?)";

// The fixture seats the user and plays an auction so that North is declarer and South, the user,
// is dummy.
class PlayersPartTest : public table_test::SeatedFakeFixture {
  protected:
    // North declares one spade; the user is South, the dummy.
    void DeclarerNorthLeft(std::array<std::string, 4> seats, Direction robot = engine::kNoSeat) {
        // An empty name leaves that seat empty; `robot` marks which seat a robot holds.
        Sit(South, seats, robot);
        using namespace game_test;
        // A board, then one spade by North and three passes, which ends the auction with North as
        // declarer.
        for (const auto& message :
             {BoardMessage(), BidMessage(North, engine::kStrainSpades, 1),
              BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
              BidMessage(West, engine::kCallPass, 0)}) {
            Receive(message);
        }
        ASSERT_EQ(table_.Game()->GetDummy(), South);
        // Clearing the sent list lets later checks count only what the timer handler sends.
        table_.sent.clear();
        // The timer is armed at 500 ms so a test can tell whether the handler kills it or re-arms
        // it.
        table_.view.SetTimer(kDeclarerGone, 500);
    }
    bool Armed(int timer) { return table_.view.timers.count(timer) != 0; }

    table::PlayersPart& players_ = table_.parts().players;
};

// No asks again in 30 seconds; Yes plays the declarer's hand; a declarer back, a watcher or the
// all-hands option ask nothing. The timer never runs on by itself.
TEST_F(PlayersPartTest, TheDummyIsAskedToPlayForAGoneDeclarer) {
    DeclarerNorthLeft({"", "cat", "", "eve"});
    // The queued answers are taken in order by the boxes the handler opens.
    table_.view.answers = {table::TableView::kNo};
    players_.OnDeclarerGoneTimer();
    EXPECT_THAT(table_.view.lines, ElementsAre(kQuestion));
    // No re-arms the timer for 30000 ms, so the question comes back later.
    EXPECT_EQ(table_.view.timers[kDeclarerGone], 30000);
    EXPECT_TRUE(table_.sent.empty());

    table_.view.answers = {table::TableView::kYes};
    players_.OnDeclarerGoneTimer();
    EXPECT_EQ(table_.view.lines.size(), 2u);
    EXPECT_FALSE(Armed(kDeclarerGone));
    EXPECT_EQ(table_.sent.size(), 1u);
    EXPECT_TRUE(table_.Session()->GetDummyInsteadDeclarerFlag());

    // With all hands already seen, the handler asks nothing; the line count below stays at 2.
    table_.deal.all_hands_seen = true;
    players_.OnDeclarerGoneTimer();
    table_.deal.all_hands_seen = false;
    // Reseating with "bob" at North stands for the declarer being back, so no question is asked.
    DeclarerNorthLeft({"bob", "cat", "", "eve"});
    players_.OnDeclarerGoneTimer();
    EXPECT_EQ(table_.view.lines.size(), 2u);
    // The handler disarms the timer even when it asks nothing.
    EXPECT_FALSE(Armed(kDeclarerGone));
    EXPECT_TRUE(table_.sent.empty());
}

// A question answered after the table has changed acts on nothing.
TEST_F(PlayersPartTest, AnAnswerAfterTheTableChangedIsDropped) {
    DeclarerNorthLeft({"", "cat", "", "eve"});
    table_.view.answers = {table::TableView::kYes};
    // Reseating while the box is open changes the table, so the Yes answer must send nothing.
    table_.view.during_box = [this] { Sit(North); };
    players_.OnDeclarerGoneTimer();
    EXPECT_TRUE(table_.sent.empty());
    EXPECT_FALSE(Armed(kDeclarerGone));
}

// In a money room the dummy takes over without a question once a robot holds the seat or it is
// still empty; a human back keeps it.
TEST_F(PlayersPartTest, AMoneyDummyTakesOverFromARobotOrAnEmptySeat) {
    table_.edition.SetRoom(engine::Edition::kMoney, true);
    // A robot holds North, so the money-room takeover needs no question.
    DeclarerNorthLeft({"robot1", "cat", "", "eve"}, North);
    // Undo is disabled first, so the check below shows that the takeover enabled it.
    table_.view.Enable(table::kUndo, false);
    players_.OnDeclarerGoneTimer();
    EXPECT_THAT(table_.view.lines,
                ElementsAre("MessageBox(Quillory,Your partner is disconnected. You have now become "
                            "the declarer. Please play the hand.)"));
    // The dummy plays for the declarer: the Undo button is his.
    EXPECT_TRUE(table_.view.controls[table::kUndo].enabled);
    EXPECT_TRUE(table_.Session()->GetDummyInsteadDeclarerFlag());
    EXPECT_EQ(table_.sent.size(), 1u);
    EXPECT_FALSE(Armed(kDeclarerGone));

    // A human back at North keeps the seat: no box is shown and nothing is sent.
    DeclarerNorthLeft({"bob", "cat", "", "eve"});
    table_.view.lines.clear();
    players_.OnDeclarerGoneTimer();
    EXPECT_TRUE(table_.view.lines.empty());
    EXPECT_TRUE(table_.sent.empty());
}

// A money session's end opens its exit page at once and leaves half a second later.
TEST_F(PlayersPartTest, TheEndOfAMoneySessionLeavesAfterItsExitPage) {
    table_.edition.SetRoom(engine::Edition::kMoney, true);
    Sit(South);
    // Leaving a money session opens a Browser page at once and delays the real exit with a 500 ms
    // timer.
    players_.PlayerLeftTable("3-12", South, engine::LeftMoneySessionFirst);
    ASSERT_EQ(table_.lines.size(), 1u);
    EXPECT_THAT(table_.lines[0], testing::StartsWith("Browser("));
    EXPECT_EQ(table_.view.timers[table::kMoneyExitTimer], 500);
    EXPECT_FALSE(table_.parts().leaving.ending().exiting());
    EXPECT_NE(table_.Session(), nullptr);

    // Calling the money timer's handler stands in for the timer firing; only then does the table
    // exit and drop its session.
    table_.parts().money.OnMoneyTimer(table::kMoneyExitTimer);
    EXPECT_TRUE(table_.parts().leaving.ending().exiting());
    EXPECT_EQ(table_.Session(), nullptr);
}

TEST_F(PlayersPartTest, ARobotIsNamedRobotOnlyAtABridgeMoneyTable) {
    struct Case {
        engine::Edition::Game game;
        bool money;
        std::string shown;
    };
    // Only a bridge table in a money room names a robot "Robot" and blanks its full name.
    const Case cases[] = {{engine::Edition::Game::kBridge, true, "Robot"},
                          {engine::Edition::Game::kBridge, false, "robot1"},
                          {engine::Edition::Game::kSpades, true, "robot1"},
                          {engine::Edition::Game::kHearts, true, "robot1"}};
    Sit(South, {"robot1", "cat", "", "eve"}, North);
    const Player& robot = *table_.Session()->GetPlayer(North);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + std::to_string(static_cast<int>(c.game)));
        // The edition is swapped for each case while the same robot stays seated.
        table_.edition = engine::Edition(c.game, c.money ? unsigned{engine::Edition::kMoney} : 0u);
        const dialogs::PlayerDetails details = players_.DetailsOf(robot, false, North);
        EXPECT_EQ(details.user_name, c.shown);
        EXPECT_EQ(details.full_name.empty(), c.shown == "Robot");
    }
}

TEST_F(PlayersPartTest, TheRoleIconsShowForEverySeat) {
    Sit(South, {"bob", "cat", "", ""});
    const table::SeatRecord& north = table_.seat_records[table_.seat_map().PositionOf(North)];
    const table::SeatRecord& west = table_.seat_records[table_.seat_map().PositionOf(West)];
    // West is empty, so `ShowRoleIcons` must hide its icon even though it was shown beforehand.
    table_.view.Show(west.role_icon, true);
    players_.ShowRoleIcons();
    EXPECT_TRUE(table_.view.Shown(north.role_icon));
    EXPECT_NE(table_.view.controls[north.role_icon].picture, 0);
    EXPECT_FALSE(table_.view.Shown(west.role_icon));
}

}  // namespace
