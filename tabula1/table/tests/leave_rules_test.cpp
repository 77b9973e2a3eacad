/*
 * Checks the table's leave and join rules as fixed inputs against exact expected outputs. The
 * rules covered are refusal texts, leave and kibitzer notices, whether a vacated seat is offered,
 * when chat is blocked, the declarer-gone delay and the exit page path. The two larger tests are
 * table-driven: each row sets the inputs, and SCOPED_TRACE labels any failure with that row.
 */
#include "tabula1/table/leave_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(LeaveRulesTest, JoinRejectedTexts) {
    // The expected strings are compared whole, so any change in spacing or wording of a refusal
    // text fails here.
    EXPECT_EQ(table::JoinRejectedText("bob", 1), "bob  is sorry but can not play with you");
    EXPECT_EQ(table::JoinRejectedText("bob", 3),
              "Sorry, you can not join the table because it has been closed");
    EXPECT_EQ(table::JoinRejectedText("bob", 7),
              "You can not play at this table right now because you have already played or "
              "kibitzed the hand they are playing.");
}

TEST(LeaveRulesTest, LeaveNotices) {
    // One row per notice: the money, tournament and robot flags, the seat label, a reason code and
    // the exact expected text.
    struct Case {
        bool money, tournament, robot;
        const char* seat_name;
        int reason;
        const char* notice;
    };
    // Money rows with the robot flag give "<seat> Robot", with "You" becoming "Your". Money reason
    // 1 adds the 45-second robot wait unless the tournament flag is set. Non-money rows name
    // "Player bob", and reason 5 yields an empty notice.
    const Case cases[] = {
        {true, false, true, "You", 0, "Your Robot has left the table"},
        {true, false, true, "LHO", 1, "LHO Robot has left the table"},
        {true, false, false, "RHO", 1,
         "RHO was disconnected. A robot will join in 45 seconds, if he is not back"},
        {true, true, false, "RHO", 1, "RHO was disconnected."},
        {true, false, false, "Partner", 2, "Partner has left the table"},
        {false, false, false, "", 0, "Player bob has left the table"},
        {false, true, false, "", 1,
         "Player bob was disconnected, the director is searching for a substitute. Please wait "
         "..."},
        {false, false, false, "", 1, "Player bob was disconnected"},
        {false, false, false, "", 2, "Player bob was ejected from the table"},
        {false, false, false, "", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        table::LeaveFacts facts;
        facts.money = c.money;
        facts.tournament = c.tournament;
        facts.robot = c.robot;
        // The name is the same in every row, but only the non-money notices show it.
        facts.name = "bob";
        facts.seat_name = c.seat_name;
        facts.reason = c.reason;
        EXPECT_EQ(table::LeaveNotice(facts), c.notice);
    }
}

TEST(LeaveRulesTest, KibitzerNotices) {
    // The second flag gives "Tournament Director", otherwise the third gives "Teacher", otherwise
    // "Kibitzer".
    EXPECT_EQ(table::KibitzerEnteredNotice("td", true, true),
              "Tournament Director td entered table");
    EXPECT_EQ(table::KibitzerEnteredNotice("tom", false, true), "Teacher tom entered table");
    EXPECT_EQ(table::KibitzerEnteredNotice("kim", false, false), "Kibitzer kim entered table");
    // With the third flag false, the fourth flag drops the name and the fifth turns "left" into
    // "was ejected". With it true, the role and name are kept.
    EXPECT_EQ(table::KibitzerLeftNotice("td", "td", true, true, true),
              "Tournament Director td left table");
    EXPECT_EQ(table::KibitzerLeftNotice("tom", "", true, false, false), "Teacher tom left table");
    EXPECT_EQ(table::KibitzerLeftNotice("kim", "td", false, true, true),
              "Kibitzer was ejected from the table");
    EXPECT_EQ(table::KibitzerLeftNotice("kim", "", false, true, false), "Kibitzer left table");
    EXPECT_EQ(table::KibitzerLeftNotice("kim", "", false, false, true),
              "Kibitzer kim was ejected from the table");
    EXPECT_EQ(table::KibitzerLeftNotice("kim", "", false, false, false), "Kibitzer kim left table");
}

// A kibitzer watching the seat, or moving between declarer (North) and dummy (South).
TEST(LeaveRulesTest, SeatIsOfferedToTheWatcherOfTheSeatOrItsDeclarerPair) {
    struct Case {
        int mode;
        Direction left, dummy;
        bool offered;
    };
    // kNoSeat stands in the dummy column when no dummy applies.
    const Direction none = engine::kNoSeat;
    // Mode 1 offers the seat. Mode 3 offers North only when South is dummy. Modes 0, 2, 5 and 6
    // offer nothing in these rows.
    const Case cases[] = {
        {1, North, none, true},  {3, North, none, false},  {3, North, South, true},
        {1, South, South, true}, {2, North, South, false}, {0, North, none, false},
        {5, North, none, false}, {6, North, none, false},
    };
    for (const Case& c : cases) {
        // The trace prints mode, left seat and dummy, since the expected text alone would not tell
        // rows apart.
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.left << " " << c.dummy);
        EXPECT_EQ(table::OffersSeat(c.mode, c.left, c.dummy), c.offered);
    }
}

TEST(LeaveRulesTest, ChatIsBlockedWhenAnOpponentGoesAndItsPartnerSeatIsNotAPerson) {
    // Seated South: West and East are the opponents.
    EXPECT_TRUE(table::BlocksChat(0, South, West, true));
    EXPECT_TRUE(table::BlocksChat(0, South, East, true));
    EXPECT_FALSE(table::BlocksChat(0, South, West, false));
    EXPECT_FALSE(table::BlocksChat(0, South, North, true));
    // Watching North: East and West.
    EXPECT_TRUE(table::BlocksChat(1, South, East, true));
    EXPECT_FALSE(table::BlocksChat(1, South, South, true));
    // Not yet watching: the own direction; watching all: no reference seat.
    EXPECT_TRUE(table::BlocksChat(6, North, East, true));
    EXPECT_FALSE(table::BlocksChat(5, North, East, true));
    EXPECT_FALSE(table::BlocksChat(5, North, West, true));
}

TEST(LeaveRulesTest, DeclarerGoneDelayAndExitPages) {
    using engine::Edition;
    const Edition::Game bridge = Edition::Game::kBridge;
    // Default and tournament editions give 500, money alone gives 45000, and money with tournament
    // gives 0.
    EXPECT_EQ(table::DeclarerGoneDelay(Edition()), 500);
    EXPECT_EQ(table::DeclarerGoneDelay(Edition(bridge, Edition::kTournament)), 500);
    EXPECT_EQ(table::DeclarerGoneDelay(Edition(bridge, Edition::kMoney)), 45000);
    EXPECT_EQ(table::DeclarerGoneDelay(Edition(bridge, Edition::kMoney | Edition::kTournament)), 0);
    // The path depends on game and code together, and code 2 gives an empty path for bridge.
    EXPECT_EQ(table::ExitPagePath(bridge, 4), "prizes/base/moneyfinished.asp");
    EXPECT_EQ(table::ExitPagePath(Edition::Game::kSpades, 5), "spades/base/cong10.asp");
    EXPECT_EQ(table::ExitPagePath(Edition::Game::kHearts, 6), "prizes/base/dupplayer.asp");
    EXPECT_EQ(table::ExitPagePath(bridge, 2), "");
}

}  // namespace
