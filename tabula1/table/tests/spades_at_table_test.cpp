#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/deal_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

constexpr int32_t kBet = 4;

// A spades table with the user at South; the boards are dealt by North, so North and East bet
// before the user.
class SpadesAtTableTest : public DealFixture {
  protected:
    void SitAtSpades(int flags = 0) {
        Sit(South, static_cast<int16_t>(flags), Game::kSpades);
        Receive(game_test::BoardMessage());
    }
    void BetsBeforeTheUser() {
        ReceiveAll({game_test::BidMessage(North, kBet, 3), game_test::BidMessage(East, kBet, 5)});
    }
    // The levels of the bets sent.
    std::vector<int32_t> SentBets() const {
        std::vector<int32_t> bets;
        for (const Bytes& bet : SentOf(601)) {
            EXPECT_EQ(Field(bet, 45), kBet);
            bets.push_back(Field(bet, 49));
        }
        return bets;
    }
    TableC& Session() { return *table_->core().Session(); }
};

// Spades and hearts tables open without the convention-card button and with no cards of a pass;
// the spades hand plays one card at a time (1), a hearts hand is set by its deal. A bridge table
// keeps the button.
TEST_F(SpadesAtTableTest, SpadesAndHeartsOpenWithoutTheConventionCardButton) {
    for (const Game game : {Game::kSpades, Game::kHearts, Game::kBridge}) {
        SCOPED_TRACE(static_cast<int>(game));
        view_.controls[table::kCc].shown = true;
        HandAt(table::kBottom).passing.clear();
        OpenTable(0, game);
        const bool bridge = game == Game::kBridge;
        EXPECT_EQ(view_.Shown(table::kCc), bridge);
        const std::vector<std::string> passing =
            bridge ? std::vector<std::string>{}
                   : std::vector<std::string>{game == Game::kSpades ? "1,0,0,0" : "0,0,0,0"};
        EXPECT_EQ(HandAt(table::kBottom).passing, passing);
    }
}

// Each seat shows its bet on its plate: "?" before the bet, "N" for nil, "DN" for double nil;
// the two-character texts start 4 pixels further left.
TEST_F(SpadesAtTableTest, TheBetsShowAtTheSeats) {
    Sit(South, 0, Game::kSpades);
    const table::SeatRecord& west =
        table_->core().seats()[table_->core().seat_map().PositionOf(West)];
    struct Case {
        int bet;
        const char* text;
        int dx;
    };
    for (const Case c :
         {Case{-1, "?", 23}, {0, "N", 23}, {7, "7", 23}, {13, "13", 19}, {14, "DN", 19}}) {
        table_->core().parts().spades.StoreSpadesBet(West, c.bet);
        table_->ShowSpadesBets();
        std::vector<OnPaintItemData> shown;
        for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
            if (item.anchor == west.second_count_position) {
                shown.push_back(item);
            }
        }
        ASSERT_EQ(shown.size(), 1u) << c.bet;
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].picture, west.second_count_picture);
        EXPECT_EQ(shown[0].dx, c.dx);
        EXPECT_EQ(shown[0].dy, 11);
    }
}

// Outside tournaments the player first chooses: "Show Cards" reveals the hand, and a bet turn
// that came before the choice brings the bet box once it is made.
TEST_F(SpadesAtTableTest, ShowingTheCardsThenBettingThroughTheBetBox) {
    SitAtSpades();
    EXPECT_TRUE(show_cards_window_.shown);
    EXPECT_FALSE(bet_box_window_.shown);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 0);
    BetsBeforeTheUser();
    Fire(table::kYourTurnTimer);
    EXPECT_FALSE(bet_box_window_.shown);
    EXPECT_TRUE(table_->core().parts().spades.bet_box_waiting());

    show_cards_.OnShowCardsChosen();
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 1);
    EXPECT_FALSE(show_cards_window_.shown);
    Fire(table::kYourTurnTimer);
    EXPECT_TRUE(bet_box_window_.shown);
    EXPECT_TRUE(table_->core().parts().auction.bid_box_shown());

    sent_.clear();
    bet_box_.OnBidSelected(0, 4, 0, 0);
    EXPECT_THAT(SentBets(), ElementsAre(4));
    EXPECT_FALSE(bet_box_window_.shown);
    EXPECT_TRUE(bet_box_window_.messages.empty());
}

// "Double NIL" before the turn reveals the hand and only hides the choice; at the turn the
// double-nil bet is made without the bet box.
TEST_F(SpadesAtTableTest, DoubleNilIsBetAtTheTurn) {
    SitAtSpades();
    show_cards_.OnDoubleNilChosen();
    EXPECT_TRUE(table_->core().parts().spades.double_nil_chosen());
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 1);
    EXPECT_FALSE(Armed(table::kYourTurnTimer));

    BetsBeforeTheUser();
    sent_.clear();
    Fire(table::kYourTurnTimer);
    EXPECT_THAT(SentBets(), ElementsAre(14));
    EXPECT_FALSE(bet_box_window_.shown);
}

// Tournament rooms show the cards at once; automatic play bets 3 through the bet box.
TEST_F(SpadesAtTableTest, TournamentsShowTheCardsAndAutomaticPlayBetsThree) {
    SitAtSpades(table::kTournamentRoom);
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 1);
    BetsBeforeTheUser();
    Fire(table::kYourTurnTimer);
    EXPECT_TRUE(bet_box_window_.shown);

    SitAtSpades(table::kAutomaticPlay);
    BetsBeforeTheUser();
    sent_.clear();
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(SentBets(), ElementsAre(3));
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_TRUE(table_->core().parts().spades.own_cards_shown());
}

// A deal rebuilt for the same board (the session asks for it twice when the table fills) keeps
// the show-cards choice, and one where the user has bet hides the choice; the next board asks
// again. Clearing the table hides both boxes.
TEST_F(SpadesAtTableTest, RebuiltDealsKeepTheChoiceAndClearingHidesTheBoxes) {
    SitAtSpades();
    show_cards_.OnShowCardsChosen();
    Receive(game_test::BoardMessage());
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 1);
    Receive(game_test::BoardMessage(2, 701));
    EXPECT_TRUE(show_cards_window_.shown);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 0);

    ReceiveAll({game_test::BidMessage(North, kBet, 3, false, "", 701),
                game_test::BidMessage(East, kBet, 5, false, "", 701),
                game_test::BidMessage(South, kBet, 2, false, "", 701)});
    table_->StartGame();
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_TRUE(table_->core().parts().spades.own_cards_shown());

    SitAtSpades();
    BetsBeforeTheUser();
    show_cards_.OnShowCardsChosen();
    show_cards_window_.shown = true;
    Fire(table::kYourTurnTimer);
    ASSERT_TRUE(bet_box_window_.shown);
    table_->ClearTable(false, false);
    EXPECT_FALSE(bet_box_window_.shown);
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_FALSE(table_->core().parts().auction.bid_box_shown());
}

// The totals with their heading (none in a team match) and the bags; a table without bags
// shows none.
TEST_F(SpadesAtTableTest, TheRunningTotalsAndBags) {
    SitAtSpades();
    Session().GetOptions()->SetKind(3);
    table_->ShowSpadesTotals();
    EXPECT_TRUE(TextsAt(table::kSpadesTotalHeading).empty());
    EXPECT_THAT(TextsAt(table::kSpadesTotalNS), ElementsAre("North-South: 0"));
    EXPECT_THAT(TextsAt(table::kBagsNS), ElementsAre("0"));

    Session().GetOptions()->SetKind(0);
    Session().SetSpadesTotalNS(230);
    Session().SetSpadesTotalEW(-40);
    Session().GetSpadesBagsNS() = 3;
    Session().GetSpadesBagsEW() = -1;
    table_->ShowSpadesTotals();
    table_->ShowSpadesTotals();
    EXPECT_THAT(TextsAt(table::kSpadesTotalNS), ElementsAre("North-South: 230"));
    EXPECT_THAT(TextsAt(table::kSpadesTotalEW), ElementsAre("East-West: -40"));
    EXPECT_THAT(TextsAt(table::kSpadesTotalHeading), ElementsAre("Spades total score"));
    EXPECT_THAT(TextsAt(table::kBagsNS), ElementsAre("3"));
    EXPECT_TRUE(TextsAt(table::kBagsEW).empty());
}

// The end of a board shows its sheet, bets and tricks by North, South, East, West, closed by
// timer 90. The next deal starting meanwhile ends the game at 500: the totals and bags start
// again from 0 and the final sheet follows.
TEST_F(SpadesAtTableTest, TheBoardSheetThenTheFinalSheetAt500) {
    SitAtSpades();
    SpadesHandRecord hand;
    hand.board_number = 1;
    hand.bets = {3, 14, 0, 4};  // North, East, South, West
    hand.tricks = {6, 0, 1, 6};
    hand.ns_score = 480;
    hand.ew_score = 510;
    Session().GetSpadesHands().push_back(hand);
    Session().SetSpadesTotalNS(480);
    Session().SetSpadesTotalEW(510);
    Session().GetSpadesBagsNS() = 4;
    Logging log;
    table_->ShowScore(Contract(), North, 0, CScore(log, false));
    spades_sheets_.during = [this] {
        Fire(table::kSpadesSheetTimer);
        Receive(game_test::BoardMessage(2, 701));
        spades_sheets_.during = [this] { Fire(table::kSpadesFinalTimer); };
    };
    sent_.clear();
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(spades_sheets_.lines, ElementsAre("Board(1,3/6,0/1,14/0,4/6,480,510)", "EndBoard",
                                                  "Final(480,510)", "EndFinal"));
    EXPECT_THAT(SentTypes(), ElementsAre(313));
    EXPECT_EQ(Session().GetSpadesTotalNS(), 0);
    EXPECT_EQ(Session().GetSpadesTotalEW(), 0);
    EXPECT_EQ(Session().GetSpadesBagsNS(), 0);
    EXPECT_TRUE(Session().GetSpadesHands().empty());
    EXPECT_THAT(TextsAt(table::kSpadesTotalNS), ElementsAre("North-South: 0"));
    EXPECT_FALSE(Armed(table::kSpadesSheetTimer));
}

// Totals below 500 go on; a game that ended after the board sheet closed shows its final sheet
// at the next tick of the main work timer.
TEST_F(SpadesAtTableTest, TheFinalSheetWaitsForTheMainWorkTimer) {
    SitAtSpades();
    Session().SetSpadesTotalNS(499);
    Session().SetSpadesTotalEW(-120);
    Receive(game_test::BoardMessage(2, 701));
    EXPECT_FALSE(Armed(table::kMainWorkTimer));
    EXPECT_EQ(Session().GetSpadesTotalNS(), 499);

    Session().SetSpadesTotalNS(250);
    Session().SetSpadesTotalEW(500);
    Receive(game_test::BoardMessage(3, 702));
    EXPECT_TRUE(spades_sheets_.lines.empty());
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(spades_sheets_.lines, ElementsAre("Final(250,500)"));
    Fire(table::kMainWorkTimer);
    EXPECT_EQ(spades_sheets_.lines.size(), 1u);
}

}  // namespace
}  // namespace table_control_test
