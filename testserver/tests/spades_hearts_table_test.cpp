/*
 * Tests the table server for spades and hearts by driving a TableFixture, which pairs a table with
 * a RecordingLink that stores every message sent to each player. Tests seat users, send client
 * messages through Send, and then check the recorded replies, the BoardPlay state and logged
 * violations. A refused message is checked three ways: nothing is sent to anyone, the board state
 * is unchanged, and a "Violation - " log line carries the reason. One test drives a BoardPlay
 * directly, without a table, to check the lead and follow-suit rules of each game. The helpers
 * above the tests build configs and messages, so each case only states seat, cards and board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
#include "testing/log_capture.h"
#include "testserver/deal.h"
#include "testserver/tests/table_fixture.h"

namespace testserver_test {
namespace {

// The fixture's Card makes a card message.
using PlayingCard = ::Card;

// South deals board 3; hearts passes to the left on board 1 and not at all on board 4.
constexpr int32_t kSouthDeals = 3;
constexpr int32_t kPassLeft = 1;

// The name "T1" is what the result checks expect. robots counts robot seats: the tests use 3 with
// one user and 2 with two users, so all four seats fill. first_board picks the deal, and with it
// the dealer and the pass direction.
testserver::TableConfig Config(engine::Edition::Game edition, int robots, int32_t first_board) {
    testserver::TableConfig config;
    config.table_name = "T1";
    config.robots = robots;
    config.first_board = first_board;
    config.edition = edition;
    return config;
}

// A spades bet is a call whose strain is spades and whose level is the trick count; passing
// another code such as kCallPass gives a call that is not a bet.
std::vector<uint8_t> Bet(int32_t seat, int32_t bet, int32_t board_id,
                         int32_t code = engine::kStrainSpades) {
    return Call(seat, code, bet, board_id);
}

// The refusal case with a 0 in the third slot expects "2 cards passed", so the server does not
// count a 0 as a card.
std::vector<uint8_t> PassCards(int32_t seat, std::array<int32_t, 3> cards) {
    return engine::records::Message(FuncGame_PassHeartsCards, PassHeartsCardsSt{cards, seat});
}

// Copies only the first count entries of the fixed array, so slots past count never show up; an
// empty hand gives an empty vector.
std::vector<int32_t> Cards(const HandCardsSt& hand) {
    return {hand.cards.begin(), hand.cards.begin() + hand.count};
}

bool Contains(const std::vector<int32_t>& cards, int32_t card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// A card of `cards` that `wanted` takes; 0 when there is none.
int32_t CardWhere(const std::vector<int32_t>& cards,
                  const std::function<bool(PlayingCard)>& wanted) {
    // Takes the first match in hand order, so which card is picked depends on how the deal orders
    // the hand.
    const auto found = std::find_if(cards.begin(), cards.end(),
                                    [&](int32_t card) { return wanted(PlayingCard(card)); });
    return found == cards.end() ? 0 : *found;
}

// Ann sits South with three robots on board 3, where South deals, so her bet is the first and the
// robots bet after her.
TEST(SpadesTable, AWholeBoardIsBetPlayedAndScoredForBothSides) {
    TableFixture fixture(Config(engine::Edition::Game::kSpades, 3, kSouthDeals));
    fixture.Sit("Ann", South);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    // Clears what was sent so far, so the scan below sees only the bets echoed after Ann's bet.
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Bet(South, 4, kSouthDeals));
    // The robots bet 3 each; West, left of the dealer, leads with spades as trumps.
    std::vector<int32_t> bets;
    for (const std::vector<uint8_t>& message : fixture.link.sent["Ann"]) {
        if (ReadMessageType(message) == FuncGame_AddBid) {
            const auto bet = ReadBack<BidMessageSt>(message);
            EXPECT_EQ(bet.bid, engine::kStrainSpades);
            bets.push_back(bet.level);
        }
    }
    // South, West, North, East: the robots bet by their cards, none of them nil here.
    ASSERT_EQ(bets.size(), 4u);
    EXPECT_EQ(bets[0], 4);
    for (const int32_t bet : bets) {
        EXPECT_TRUE(bet >= 1 && bet <= 13) << bet;
    }
    // Taken before play, while the first trick's leader is still set: West, left of the dealer.
    const testserver::BoardPlay& board = *fixture.table.board();
    EXPECT_EQ(board.State().play.tricks[0].leader, West);
    EXPECT_EQ(board.State().play.trump, engine::kSpades);
    // Sends each due seat's robot card from the user or robot acting for it, until no seat is due.
    fixture.PlayOut();

    ASSERT_EQ(fixture.table.boards_scored(), 1);
    const auto results =
        ReadBack<SpadesBoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.table_name, "T1");
    EXPECT_EQ(results.rows[0].players[South].user_name, "Ann");
    // A side short of its bet loses ten times it; each trick over is a point and a bag.
    const GameInfoMessageSt state = fixture.table.board()->State();
    // one is North or East, and its partner sits at one + 2. Example: bet 7 and 9 tricks gives 70
    // + 2 = 72; bet 7 and 5 tricks gives -70.
    const auto side = [&](size_t one, int32_t bet) {
        const int32_t tricks = state.tricks_by_seat[one] + state.tricks_by_seat[one + 2];
        return tricks >= bet ? 10 * bet + tricks - bet : -10 * bet;
    };
    // bets are in turn order South, West, North, East, so indexes 0 and 2 are North–South and 1
    // and 3 are East–West.
    EXPECT_EQ(results.rows[0].ns_score, side(North, bets[0] + bets[2]));
    EXPECT_EQ(results.rows[0].ew_score, side(East, bets[1] + bets[3]));

    // The dealer's partner, North, is the client's dummy and does not ask for the next board.
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    // Ann's GameOver alone is enough to start the second board.
    EXPECT_EQ(fixture.table.boards_started(), 2);
}

TEST(SpadesTable, BetsOutOfTurnOrRangeAreRefused) {
    struct Case {
        const char* what;
        std::string player;
        std::vector<uint8_t> message;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a bet out of turn", "Bob", Bet(North, 3, kSouthDeals), "not the turn of North"},
        {"a bet above 13", "Ann", Bet(South, 15, kSouthDeals), "bet 15 is out of range"},
        {"a negative bet", "Ann", Bet(South, -1, kSouthDeals), "bet -1 is out of range"},
        {"a pass", "Ann", Bet(South, 3, kSouthDeals, engine::kCallPass), "is not a bet"},
        {"a bet for another board", "Ann", Bet(South, 3, 9), "call for board 9"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case gets a fresh table, so one refused message cannot change the board seen by the
        // next case.
        TableFixture fixture(Config(engine::Edition::Game::kSpades, 2, kSouthDeals));
        fixture.Sit("Ann", South);
        fixture.Sit("Bob", North);
        fixture.Send("Ann", Bare(FuncGame_GetBoard));
        fixture.Send("Bob", Bare(FuncGame_GetBoard));
        // Cleared so the empty check below sees only what the refused message caused.
        fixture.link.sent.clear();
        testing_support::LogCapture log;
        fixture.Send(each.player, each.message);
        EXPECT_TRUE(fixture.link.sent.empty());
        // A refused bet is not counted; South's bet is still due.
        EXPECT_EQ(fixture.table.board()->CallCount(), 0);
        EXPECT_TRUE(LoggedViolation(log, each.reason));
    }

    // Partners bet at most 13 tricks together; double nil (14) counts as none.
    TableFixture fixture(Config(engine::Edition::Game::kSpades, 2, kSouthDeals));
    fixture.Sit("Ann", South);
    fixture.Sit("Bob", North);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.Send("Bob", Bare(FuncGame_GetBoard));
    fixture.Send("Ann", Bet(South, 10, kSouthDeals));
    testing_support::LogCapture log;
    // South 10 plus North 4 makes 14 tricks for North–South, which is over 13; West's robot has
    // already bet in between.
    fixture.Send("Bob", Bet(North, 4, kSouthDeals));
    EXPECT_TRUE(LoggedViolation(log, "more than 13 tricks"));
    fixture.Send("Bob", Bet(North, 3, kSouthDeals));
    // The count of 4 is South, West's robot, North's second bet and East's robot; the refused bet
    // is not counted.
    EXPECT_EQ(fixture.table.board()->CallCount(), 4);
}

// The play of a deal as the rules of each game allow it, driven without a table.
TEST(SpadesHeartsPlay, CardsTheRulesForbidAreRefused) {
    // Spades, board 2: East deals, South leads.
    testserver::BoardPlay spades(testserver::DealBoard(2), false, engine::Edition::Game::kSpades);
    // Every seat's robot call must be accepted, since Call and Play return an empty string on
    // success and a reason otherwise.
    for (int call = 0; call < 4; ++call) {
        ASSERT_EQ(spades.Call(spades.SeatDue(), spades.RobotCall()), "");
    }
    ASSERT_EQ(spades.SeatDue(), South);
    const std::vector<int32_t> south = Cards(spades.State().hands[South]);
    const int32_t spade =
        CardWhere(south, [](PlayingCard card) { return card.GetSuit() == engine::kSpades; });
    // Stops the test if South holds no spade on this deal.
    ASSERT_NE(spade, 0);
    EXPECT_NE(spades.Play(South, spade), "") << "a spade led before spades are broken";
    // After the refusal South is still due, and the robot's choice is a legal lead.
    const int32_t lead = spades.RobotCard();
    ASSERT_EQ(spades.Play(South, lead), "");
    const std::vector<int32_t> west = Cards(spades.State().hands[West]);
    const int32_t off_suit = CardWhere(
        west, [&](PlayingCard card) { return card.GetSuit() != PlayingCard(lead).GetSuit(); });
    // West must hold the led suit, or discarding would be legal and the refusal below would not
    // test anything.
    ASSERT_NE(
        CardWhere(west,
                  [&](PlayingCard card) { return card.GetSuit() == PlayingCard(lead).GetSuit(); }),
        0);
    ASSERT_NE(off_suit, 0);
    EXPECT_NE(spades.Play(West, off_suit), "") << "not following suit";

    // Hearts, board 4 (no passing): the two of clubs leads, and hearts wait until broken.
    testserver::BoardPlay hearts(testserver::DealBoard(4), false, engine::Edition::Game::kHearts);
    // Board 4 does not pass, and hearts has no auction, so even the robot's call is refused.
    ASSERT_FALSE(hearts.Passing());
    EXPECT_NE(hearts.Call(hearts.dealer(), hearts.RobotCall()), "");
    const int32_t leader = hearts.SeatDue();
    // The check relies on the dealer holding the lead on board 4's deal.
    ASSERT_EQ(leader, hearts.dealer());
    const std::vector<int32_t> first = Cards(hearts.State().hands[leader]);
    // The first card that is not the two of clubs is refused as the opening lead.
    EXPECT_NE(hearts.Play(leader, CardWhere(first,
                                            [](PlayingCard card) {
                                                return card.GetValue() != Card::kTwoOfClubs;
                                            })),
              "");
    bool heart_refused = false;
    // SeatDue turns negative when the board ends. The loop also stops once a heart lead has been
    // tried.
    while (hearts.SeatDue() >= 0 && !heart_refused) {
        const int32_t due = hearts.SeatDue();
        const GameInfoMessageSt state = hearts.State();
        const std::vector<int32_t> held = Cards(state.hands[due]);
        const int32_t heart =
            CardWhere(held, [](PlayingCard card) { return card.GetSuit() == engine::kHearts; });
        const int32_t other =
            CardWhere(held, [](PlayingCard card) { return card.GetSuit() != engine::kHearts; });
        // A heart lead is illegal only if it is a lead after the first trick, hearts are unbroken,
        // and the seat also holds another suit. For example, a seat leading trick 2 that holds
        // hearts and clubs before any heart has fallen.
        if (state.play.trick_number > 0 && state.lead_suit == engine::kNoSuit &&
            !state.suit_broken && heart != 0 && other != 0) {
            EXPECT_NE(hearts.Play(due, heart), "");
            heart_refused = true;
        }
        // The same seat is still due after the refusal, so a legal robot card moves play on.
        ASSERT_EQ(hearts.Play(due, hearts.RobotCard()), "");
    }
    EXPECT_TRUE(heart_refused) << "no lead came before hearts were broken";
}

TEST(HeartsTable, AWholeBoardWithPassingIsPlayedAndScored) {
    TableFixture fixture(Config(engine::Edition::Game::kHearts, 3, kPassLeft));
    fixture.Sit("Ann", South);
    // Clears the seating messages, so the check below sees only the replies to GetBoard.
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    const auto status =
        ReadBack<HeartsPassStatusSt>(fixture.link.Last("Ann", FuncGame_GetHeartsPassStatus));
    // The pass status reaches Ann before the board.
    EXPECT_EQ(fixture.link.TakeTypes("Ann"),
              (std::vector<int32_t>{FuncGame_GetHeartsPassStatus, FuncGame_GetBoard}));
    // Board 1 passes left with direction 0; board 2 reports 1 at the end of this test.
    EXPECT_EQ(status.pass_direction, 0);
    EXPECT_FALSE(status.passing_complete);
    EXPECT_FALSE(status.own_cards_passed);
    // The robots passed at once; the board waits for Ann.
    const BoardInfoSt dealt = fixture.table.board()->board();
    EXPECT_TRUE(fixture.table.board()->Passing());
    // No seat is due for a card while passing is open.
    EXPECT_EQ(fixture.table.board()->SeatDue(), -1);

    const std::vector<int32_t> south = Cards(dealt.hands[South]);
    // Three cards spread over the 13-card hand, at indexes 0, 5 and 12.
    const std::array<int32_t, 3> passed{south[0], south[5], south[12]};
    fixture.Send("Ann", PassCards(South, passed));
    // The robots have already passed, so Ann's pass completes the passing, and the info shows
    // every seat's passed cards.
    const auto info = ReadBack<HeartsGameAdditionalInfoSt>(
        fixture.link.Last("Ann", FuncTableC_HeartsPassingRobotInfo));
    EXPECT_EQ(info.passed[South].cards, passed);
    EXPECT_TRUE(ReadBack<HeartsPassStatusSt>(fixture.link.Last("Ann", FuncGame_GetHeartsPassStatus))
                    .passing_complete);
    // Kept before TakeTypes clears the record.
    const std::vector<uint8_t> board_message = fixture.link.Last("Ann", FuncGame_GetBoard);
    // The cards passed, the news that all have passed, the board after; then the robots play.
    const std::vector<int32_t> types = fixture.link.TakeTypes("Ann");
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ(std::vector<int32_t>(types.begin(), types.begin() + 3),
              (std::vector<int32_t>{FuncTableC_HeartsPassingRobotInfo, FuncGame_GetHeartsPassStatus,
                                    FuncGame_GetBoard}));
    BoardInfoSt after;
    std::string problem;
    // Given the bytes after the BaseCommSt::kSize header, unlike ReadBack, which hands over the
    // whole message.
    ASSERT_TRUE(
        BoardInfoSt::Read(std::span(board_message).subspan(BaseCommSt::kSize), after, problem))
        << problem;
    // Passing left: South's cards go to West, East's come to South.
    const std::vector<int32_t> west = Cards(after.hands[West]);
    const std::vector<int32_t> now_south = Cards(after.hands[South]);
    for (size_t index = 0; index < passed.size(); ++index) {
        EXPECT_TRUE(Contains(west, passed[index]));
        EXPECT_FALSE(Contains(now_south, passed[index]));
        // Passing left, East's pass lands in South's hand.
        EXPECT_TRUE(Contains(now_south, info.passed[East].cards[index]));
    }
    // Three cards out and three in leave 13.
    EXPECT_EQ(now_south.size(), 13u);

    // The holder of the two of clubs leads.
    int32_t holder = North;
    // Seats are scanned upward from North. The loop ends because some hand holds the two of clubs.
    while (!Contains(Cards(after.hands[static_cast<size_t>(holder)]), Card::kTwoOfClubs)) {
        ++holder;
    }
    EXPECT_EQ(fixture.table.board()->State().play.tricks[0].leader, holder);
    fixture.PlayOut();
    ASSERT_EQ(fixture.table.boards_scored(), 1);
    const auto results =
        ReadBack<HeartsBoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
    EXPECT_EQ(results.board_number, kPassLeft);
    EXPECT_EQ(results.table_name, "T1");
    const std::array<int32_t, 4> points = fixture.table.board()->HeartsPoints();
    const int32_t total = points[0] + points[1] + points[2] + points[3];
    // 26 in the usual case. 78 when one seat takes every point and each of the other three is
    // given 26.
    EXPECT_TRUE(total == 26 || total == 78) << total;

    // Without a dummy, the client takes North for one: South asks, and board 2 passes right.
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    ASSERT_EQ(fixture.table.boards_started(), 2);
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    EXPECT_EQ(ReadBack<HeartsPassStatusSt>(fixture.link.Last("Ann", FuncGame_GetHeartsPassStatus))
                  .pass_direction,
              1);
}

// Hearts is played each for himself: the user across answers an undo as the robots beside do.
TEST(HeartsTable, EveryOtherPlayerAnswersAnUndo) {
    constexpr int32_t kNoPassing = 4;
    TableFixture fixture(Config(engine::Edition::Game::kHearts, 2, kNoPassing));
    fixture.Sit("Ann", South);
    fixture.Sit("Bob", North);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.Send("Bob", Bare(FuncGame_GetBoard));
    const testserver::BoardPlay& board = *fixture.table.board();
    // Actor names the user or robot acting for the due seat; robots play until South is due.
    while (board.SeatDue() != South) {
        fixture.Send(fixture.Actor(), Card(board.SeatDue(), board.RobotCard()));
    }
    // Read before South plays, so the undo names the trick South's card went to.
    const int32_t trick = board.State().play.trick_number;
    fixture.Send("Ann", Card(South, board.RobotCard()));
    fixture.link.sent.clear();
    fixture.Send("Ann", Undo(South, false, trick));
    // The request goes to Bob across the table for an answer; South's undo is not accepted yet.
    EXPECT_FALSE(fixture.link.Last("Bob", FuncGame_AcceptRejectUndo).empty());
    EXPECT_TRUE(fixture.link.Last("Ann", FuncGame_UndoAccepted).empty());

    // Bob answers from North on South's request.
    fixture.Send("Bob", engine::records::Message(FuncGame_AcceptUndo,
                                                 UndoAnswerSt{South, North, true, false}));
    EXPECT_FALSE(fixture.link.Last("Ann", FuncGame_UndoAccepted).empty());
    // South's card is taken back and South is due again.
    EXPECT_EQ(board.SeatDue(), South);
    // The whole exchange logs no violation.
    EXPECT_EQ(fixture.table.violations(), 0);
}

TEST(HeartsTable, PassesThatBreakTheRulesAreRefused) {
    // DealBoard gives the same deal the table uses for board 1, so the cases can name real cards.
    const std::vector<int32_t> south = Cards(testserver::DealBoard(kPassLeft).hands[South]);
    const std::vector<int32_t> west = Cards(testserver::DealBoard(kPassLeft).hands[West]);
    struct Case {
        const char* what;
        std::vector<uint8_t> message;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"two cards", PassCards(South, {south[0], south[1], 0}), "2 cards passed, not 3"},
        {"a card twice", PassCards(South, {south[0], south[0], south[1]}), "passed twice"},
        {"a card not held", PassCards(South, {south[0], south[1], west[0]}),
         "is not in the hand of South"},
        {"for another seat", PassCards(West, {west[0], west[1], west[2]}),
         "not theirs to pass for West"},
        {"a card while passing", Card(South, south[0]), "no card is due"},
        {"a call", Call(South, engine::kCallPass, 0, kPassLeft), "has no calls"},
    };
    // Each case gets a fresh table where the three robots have already passed and only South's
    // pass is outstanding.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TableFixture fixture(Config(engine::Edition::Game::kHearts, 3, kPassLeft));
        fixture.Sit("Ann", South);
        fixture.Send("Ann", Bare(FuncGame_GetBoard));
        fixture.link.sent.clear();
        testing_support::LogCapture log;
        fixture.Send("Ann", each.message);
        EXPECT_TRUE(fixture.link.sent.empty());
        // A refused pass leaves South unpassed.
        EXPECT_FALSE(fixture.table.board()->HasPassed(South));
        EXPECT_TRUE(LoggedViolation(log, each.reason));
    }

    TableFixture fixture(Config(engine::Edition::Game::kHearts, 2, kPassLeft));
    fixture.Sit("Ann", South);
    fixture.Sit("Bob", North);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.Send("Bob", Bare(FuncGame_GetBoard));
    // Accepted, but Bob has not passed yet, so passing stays open.
    fixture.Send("Ann", PassCards(South, {south[0], south[1], south[2]}));
    testing_support::LogCapture log;
    fixture.Send("Ann", PassCards(South, {south[3], south[4], south[5]}));
    EXPECT_TRUE(LoggedViolation(log, "South has passed already"));
    // Coming back before the others passed, Ann is told she passed and waits.
    fixture.link.TakeTypes("Ann");
    // A second GetBoard reports Ann's pass as done while others are still pending.
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    const auto status =
        ReadBack<HeartsPassStatusSt>(fixture.link.Last("Ann", FuncGame_GetHeartsPassStatus));
    EXPECT_FALSE(status.passing_complete);
    EXPECT_TRUE(status.own_cards_passed);
}

}  // namespace
}  // namespace testserver_test
