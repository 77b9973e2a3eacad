#include "tabula1/table/leave_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(LeaveRulesTest, JoinRejectedTexts) {
    EXPECT_EQ(table::JoinRejectedText("bob", 1), "bob  is sorry but can not play with you");
    EXPECT_EQ(table::JoinRejectedText("bob", 3),
              "Sorry, you can not join the table because it has been closed");
    EXPECT_EQ(table::JoinRejectedText("bob", 7),
              "You can not play at this table right now because you have already played or "
              "kibitzed the hand they are playing.");
}

TEST(LeaveRulesTest, LeaveNotices) {
    struct Case {
        bool money, tournament, robot;
        const char* seat_name;
        int reason;
        const char* notice;
    };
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
        facts.name = "bob";
        facts.seat_name = c.seat_name;
        facts.reason = c.reason;
        EXPECT_EQ(table::LeaveNotice(facts), c.notice);
    }
}

TEST(LeaveRulesTest, KibitzerNotices) {
    EXPECT_EQ(table::KibitzerEnteredNotice("td", true, true),
              "Tournament Director td entered table");
    EXPECT_EQ(table::KibitzerEnteredNotice("tom", false, true), "Teacher tom entered table");
    EXPECT_EQ(table::KibitzerEnteredNotice("kim", false, false), "Kibitzer kim entered table");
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
        int mode, left, dummy;
        bool offered;
    };
    const Case cases[] = {
        {1, 0, -1, true}, {3, 0, -1, false}, {3, 0, 2, true},   {1, 2, 2, true},
        {2, 0, 2, false}, {0, 0, -1, false}, {5, 0, -1, false}, {6, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.left << " " << c.dummy);
        EXPECT_EQ(table::OffersSeat(c.mode, c.left, c.dummy), c.offered);
    }
}

TEST(LeaveRulesTest, ChatIsBlockedWhenAnOpponentGoesAndItsPartnerSeatIsNotAPerson) {
    // Seated South: West and East are the opponents.
    EXPECT_TRUE(table::BlocksChat(0, 2, 3, true));
    EXPECT_TRUE(table::BlocksChat(0, 2, 1, true));
    EXPECT_FALSE(table::BlocksChat(0, 2, 3, false));
    EXPECT_FALSE(table::BlocksChat(0, 2, 0, true));
    // Watching North: East and West.
    EXPECT_TRUE(table::BlocksChat(1, 2, 1, true));
    EXPECT_FALSE(table::BlocksChat(1, 2, 2, true));
    // Not yet watching: the own direction; watching all: no reference seat.
    EXPECT_TRUE(table::BlocksChat(6, 0, 1, true));
    EXPECT_FALSE(table::BlocksChat(5, 0, 1, true));
    EXPECT_FALSE(table::BlocksChat(5, 0, 3, true));
}

TEST(LeaveRulesTest, DeclarerGoneDelayAndExitPages) {
    EXPECT_EQ(table::DeclarerGoneDelay(false, false), 500);
    EXPECT_EQ(table::DeclarerGoneDelay(false, true), 500);
    EXPECT_EQ(table::DeclarerGoneDelay(true, false), 45000);
    EXPECT_EQ(table::DeclarerGoneDelay(true, true), 0);
    EXPECT_EQ(table::ExitPagePath(false, 4), "prizes/base/moneyfinished.asp");
    EXPECT_EQ(table::ExitPagePath(true, 5), "spades/base/cong10.asp");
    EXPECT_EQ(table::ExitPagePath(false, 6), "prizes/base/dupplayer.asp");
    EXPECT_EQ(table::ExitPagePath(false, 2), "");
}

}  // namespace
