/*
 * Tests the spades part of a table against a fake table context, with fake show-cards and bet-box
 * dialogs that record their calls as text. Each test drives the part's methods, then checks those
 * calls, the fake view's timers and the session's totals. Bets are stored by compass direction and
 * read back by screen position once the seats are turned. A bet turn waits for the show-cards
 * choice, and a game total of 510 resets the totals and marks the final sheet due.
 */
#include "tabula1/table/spades_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "testing/log_capture.h"

namespace {

using testing::ElementsAre;

// Each override appends its name, so a test can compare the whole sequence of calls; Show writes
// its flag through std::to_string, as "Show(0)" or "Show(1)".
class FakeShowCards : public dialogs::ShowCardsBox {
  public:
    std::vector<std::string> calls;

    void Init(TableC*) override { calls.push_back("Init"); }
    void BidDoubleNil() override { calls.push_back("BidDoubleNil"); }
    void Show(bool shown) override { calls.push_back("Show(" + std::to_string(shown) + ")"); }
};

// Of a chosen bet only the level is kept, so choosing 4 records "Bet(4)".
class FakeBetBox : public dialogs::SpadesBetBox {
  public:
    std::vector<std::string> calls;

    void Init(TableC*) override { calls.push_back("Init"); }
    void OnShowCards() override { calls.push_back("OnShowCards"); }
    void OnBidSelected(int16_t, int16_t level, int16_t, int16_t) override {
        calls.push_back("Bet(" + std::to_string(level) + ")");
    }
    void Show(bool shown) override { calls.push_back("Show(" + std::to_string(shown) + ")"); }
};

class SpadesPartTest : public testing::Test {
  protected:
    // The fakes are set in the context's dialogs before any test runs, so the part reaches them
    // through the context.
    SpadesPartTest() {
        table_.dialogs.show_cards = &show_cards_;
        table_.dialogs.spades_bet_box = &bet_box_;
    }

    FakeShowCards show_cards_;
    FakeBetBox bet_box_;
    table::FakeTableContext table_;
    // Declared after table_ so that the reference binds to a context that is already built.
    table::SpadesPart& spades_ = table_.parts().spades;
};

TEST_F(SpadesPartTest, BetsArriveByDirectionAndAreKeptByScreenPosition) {
    // East sits at the bottom.
    table_.seats_by_position.Rotate(East);
    spades_.StoreSpadesBet(East, 4);
    spades_.StoreSpadesBet(North, 0);
    spades_.StoreSpadesBet(engine::kNoSeat, 9);
    EXPECT_EQ(spades_.BetAtPosition(table::kBottom), 4);
    EXPECT_EQ(spades_.BetAtPosition(table_.seats_by_position.PositionOf(North)), 0);
    // Positions outside 0 to 3 read as -1, the same value an empty seat has after ClearBets.
    for (const int outside : {-1, 4}) {
        EXPECT_EQ(spades_.BetAtPosition(outside), -1);
    }
    spades_.ClearBets();
    EXPECT_EQ(spades_.BetAtPosition(table::kBottom), -1);
}

TEST_F(SpadesPartTest, TheBetTurnWaitsForTheChoiceWhichBringsTheBetBoxOnce) {
    spades_.ShowBetTurn();
    EXPECT_TRUE(spades_.bet_box_waiting());
    EXPECT_FALSE(table_.parts().auction.bid_box_shown());
    // Before the choice no turn timer is armed, so the bet box cannot open yet.
    EXPECT_EQ(table_.view.timers.count(table::kYourTurnTimer), 0u);

    testing_support::LogCapture log;
    spades_.SetShowCards();
    EXPECT_THAT(
        log.Records(),
        testing::Contains(testing::AllOf(
            testing::Field(&LogRecord::level, DebugNotice),
            testing::Field(&LogRecord::text, "Tabula -  SetShowCards, ShowCardsDlg - hide "))));
    EXPECT_THAT(show_cards_.calls, ElementsAre("Show(0)"));
    // The choice arms the turn timer at 500, bringing back the turn that was waiting.
    EXPECT_EQ(table_.view.timers[table::kYourTurnTimer], 500);
    EXPECT_FALSE(spades_.bet_box_waiting());
    spades_.ShowBetTurn();
    EXPECT_THAT(bet_box_.calls, ElementsAre("OnShowCards"));
    EXPECT_TRUE(table_.parts().auction.bid_box_shown());

    // Without a board the choice is not kept for the next deal.
    table_.view.timers.clear();
    // With no board dealt, StartDeal drops the earlier show-cards choice.
    spades_.StartDeal();
    EXPECT_FALSE(spades_.own_cards_shown());
    spades_.SetDoubleNil();
    EXPECT_EQ(table_.view.timers.count(table::kYourTurnTimer), 0u);
    spades_.ShowBetTurn();
    // Choosing double nil makes the next turn bet through the show-cards box, and the bet box is
    // not called again.
    EXPECT_THAT(show_cards_.calls, ElementsAre("Show(0)", "Show(0)", "BidDoubleNil"));
}

TEST_F(SpadesPartTest, AGameAt500StartsTheTotalsAgainAndItsFinalSheetIsDueOnce) {
    TableC& session = table_.OpenSession();
    session.SetSpadesTotalNS(480);
    session.SetSpadesTotalEW(120);
    spades_.CheckSpadesGameEnd();
    EXPECT_FALSE(spades_.final_sheet_due());

    session.SetSpadesTotalNS(510);
    session.GetSpadesBagsNS() = 4;
    spades_.CheckSpadesGameEnd();
    // Here 510 passes the game end and sets totals and bags back to 0, where 480 did not.
    EXPECT_TRUE(spades_.final_sheet_due());
    EXPECT_EQ(session.GetSpadesTotalNS(), 0);
    EXPECT_EQ(session.GetSpadesTotalEW(), 0);
    EXPECT_EQ(session.GetSpadesBagsNS(), 0);
    EXPECT_EQ(table_.view.timers[table::kMainWorkTimer], 500);
    // No sheets dialog: the final sheet stays due.
    spades_.RunSpadesFinalSheet();
    EXPECT_TRUE(spades_.final_sheet_due());
}

}  // namespace
