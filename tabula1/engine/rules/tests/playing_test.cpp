/*
 * Tests Playing, which gathers cards into thirteen tricks, decides each trick's winner under a
 * trump suit or none, and reports through out-parameters a state code, the seat due next and both
 * sides' trick totals. Other tests cover loading from a PlayRecord, card times, one-card undo
 * across trick ends, hearts points (including one side taking them all) and trick totals set by
 * claim. Init must come first: without a seat due, no card is accepted.
 */
#include "tabula1/engine/rules/playing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/rules/tests/card_values.h"

namespace {

using engine_test::C;
using engine_test::D;
using engine_test::H;
using engine_test::S;

class PlayingTest : public ::testing::Test {
  protected:
    // AddCard writes through the state, seat and side totals, so the fixture keeps them as members
    // that start at -1.
    int32_t Play(int32_t value) { return play_.AddCard(Card(value), state_, seat_, ns_, ew_); }

    // Plays the whole deal: North leads a spade each trick and the others discard, so North
    // wins all thirteen tricks.
    void PlayNorthWinsAll() {
        // There is no trump. Each round North plays a spade, East a heart, South a diamond and
        // West a club, so the spade always wins.
        ASSERT_TRUE(play_.Init(North, engine::kNoSuit));
        for (int32_t rank = 2; rank <= 14; ++rank) {
            for (int32_t card : {S(rank), H(rank), D(rank), C(rank)}) {
                ASSERT_EQ(Play(card), engine::kSuccess);
            }
        }
    }

    Logging log_;
    Playing play_{log_};
    int32_t state_ = -1;
    Direction seat_ = North;
    int32_t ns_ = -1;
    int32_t ew_ = -1;
};

struct WinnerCase {
    const char* label;
    int32_t trump;
    Direction leader;
    std::vector<int32_t> cards;  // in playing order
    Direction winner;
};

// Each case is one trick from a fresh Playing, with cards listed from the leader clockwise.
TEST_F(PlayingTest, TrickWinners) {
    const WinnerCase cases[] = {
        {"a small trump beats the ace led",
         engine::kSpades,
         North,
         {H(14), S(2), H(5), H(6)},
         East},
        {"a higher trump beats it", engine::kSpades, North, {H(14), S(2), S(3), H(6)}, South},
        {"a discard never wins", engine::kNoSuit, West, {D(2), C(14), D(5), D(13)}, South},
        {"the highest of the lead suit", engine::kNoSuit, East, {C(9), C(10), C(14), C(13)}, West},
        {"the leader keeps it", engine::kHearts, South, {D(14), D(2), C(14), S(14)}, South},
        {"a trump led wins over side suits",
         engine::kClubs,
         North,
         {C(2), D(14), H(14), S(14)},
         North},
        {"the highest trump of several", engine::kDiamonds, East, {S(14), D(3), D(9), D(4)}, West},
    };
    for (const WinnerCase& c : cases) {
        Logging log;
        Playing play(log);
        ASSERT_TRUE(play.Init(c.leader, c.trump)) << c.label;
        int32_t state = 0;
        Direction seat = North;
        int32_t ns = 0;
        int32_t ew = 0;
        for (int32_t card : c.cards) {
            ASSERT_EQ(play.AddCard(Card(card), state, seat, ns, ew), engine::kSuccess) << c.label;
        }
        // After the fourth card the returned seat is the winner, who also leads the next trick.
        // The lead suit resets to kNoSuit.
        EXPECT_EQ(state, Playing::kTrickComplete) << c.label;
        EXPECT_EQ(seat, c.winner) << c.label;
        Direction winner;
        ASSERT_TRUE(play.GetTrick(0)->GetWinner(winner)) << c.label;
        EXPECT_EQ(winner, c.winner) << c.label;
        EXPECT_EQ(play.GetNextPlayer(), c.winner) << c.label;
        EXPECT_EQ(play.GetTricksOf(c.winner), 1) << c.label;
        EXPECT_EQ(IsNorthSouth(c.winner) ? ns : ew, 1) << c.label;
        EXPECT_EQ(play.GetTrick(1)->GetLeader(), c.winner) << c.label;
        EXPECT_EQ(play.GetLeadSuit(), engine::kNoSuit) << c.label;
    }
}

TEST_F(PlayingTest, StatesAndSeatsThroughATrick) {
    ASSERT_TRUE(play_.Init(West, engine::kNoSuit));
    EXPECT_TRUE(play_.IsBeforeFirstCard());
    ASSERT_EQ(Play(D(2)), engine::kSuccess);
    EXPECT_EQ(state_, Playing::kFirstCardOfDeal);
    // The returned seat is the next to play: after West leads, North.
    EXPECT_EQ(seat_, North);
    EXPECT_EQ(play_.GetLeadSuit(), engine::kDiamonds);
    EXPECT_EQ(play_.GetTrick(0)->GetCardTime(West), 0);
    ASSERT_EQ(Play(D(3)), engine::kSuccess);
    EXPECT_EQ(state_, Playing::kCardInTrick);
    ASSERT_EQ(Play(D(4)), engine::kSuccess);
    ASSERT_EQ(Play(D(5)), engine::kSuccess);
    EXPECT_EQ(state_, Playing::kTrickComplete);
    // South's D(5) is the highest diamond, so South wins the trick and is returned.
    EXPECT_EQ(seat_, South);
    ASSERT_EQ(Play(H(5)), engine::kSuccess);
    // The first card of the second trick gives kFirstCardOfTrick, not kFirstCardOfDeal.
    EXPECT_EQ(state_, Playing::kFirstCardOfTrick);
    EXPECT_EQ(seat_, West);
}

// A card's time counts from the deal's first card: a start time ahead of the clock counts as
// none, and one before the calendar is refused with the record.
TEST_F(PlayingTest, CardTimesCountFromAStartTimeThatIsNeverAheadOrNegative) {
    PlayRecord record;
    // The record holds one diamond from North in the first trick, with East due next.
    record.next_player = East;
    record.lead_suit = engine::kDiamonds;
    record.tricks[0].cards[North] = D(2);
    record.tricks[0].leader = North;
    record.tricks[0].next = East;
    record.start_time = INT32_MAX;
    ASSERT_TRUE(play_.SetFromRecord(record));
    ASSERT_EQ(Play(D(3)), engine::kSuccess);
    // A start time later than now gives a card time of 0.
    EXPECT_EQ(play_.GetTrick(0)->GetCardTime(East), 0);

    record.start_time = -400000000;
    EXPECT_FALSE(play_.SetFromRecord(record));
    // The refused record leaves East's card where it was.
    EXPECT_EQ(play_.GetTrick(0)->GetCard(East), Card(D(3)));
}

TEST_F(PlayingTest, ThirteenthCardEndsThePlayAndAFourteenthIsRefused) {
    PlayNorthWinsAll();
    EXPECT_EQ(state_, Playing::kPlayComplete);
    EXPECT_EQ(seat_, North);
    EXPECT_EQ(ns_, 13);
    EXPECT_TRUE(play_.IsFinished());
    // Trick indexes outside 0 to 12 give no trick.
    EXPECT_EQ(play_.GetTrick(13), nullptr);
    EXPECT_EQ(play_.GetTrick(-1), nullptr);
    // A card after the thirteenth trick is refused, and the state stays kPlayComplete.
    EXPECT_EQ(Play(S(3)), engine::kPlayIsFull);
    EXPECT_EQ(state_, Playing::kPlayComplete);
    EXPECT_EQ(play_.GetTricksNS(), 13);
}

// Undoing the fourth card reopens the trick: the trick number, the winner's tally and the lead
// suit go back to how they were before it.
TEST_F(PlayingTest, UndoAfterACompleteTrickTakesBackItsFourthCard) {
    ASSERT_TRUE(play_.Init(North, engine::kNoSuit));
    for (int32_t card : {S(2), S(3), S(14), S(4)}) {
        ASSERT_EQ(Play(card), engine::kSuccess);
    }
    ASSERT_EQ(play_.GetTricksOf(South), 1);
    Direction last_seat = North;
    Card last_card;
    ASSERT_TRUE(play_.GetLastCard(last_seat, last_card));
    EXPECT_EQ(last_seat, West);
    EXPECT_EQ(last_card, Card(S(4)));
    ASSERT_TRUE(play_.UndoCard());
    EXPECT_EQ(play_.GetTrickNumber(), 0);
    EXPECT_EQ(play_.GetTricksNS(), 0);
    EXPECT_EQ(play_.GetTricksOf(South), 0);
    EXPECT_EQ(play_.GetLeadSuit(), engine::kSpades);
    EXPECT_EQ(play_.GetNextPlayer(), West);
    EXPECT_EQ(play_.GetTrick(0)->GetCardCount(), 3);
    Direction winner;
    EXPECT_FALSE(play_.GetTrick(0)->GetWinner(winner));
    // The ace of spades is still the highest card in the trick, so South wins again.
    ASSERT_EQ(Play(S(5)), engine::kSuccess);
    EXPECT_EQ(seat_, South);
    EXPECT_EQ(play_.GetTricksOf(South), 1);
}

TEST_F(PlayingTest, UndoAfterTheLastCardAndUndoOfTheFirst) {
    PlayNorthWinsAll();
    Direction last_seat = North;
    Card last_card;
    ASSERT_TRUE(play_.GetLastCard(last_seat, last_card));
    EXPECT_EQ(last_seat, West);
    ASSERT_TRUE(play_.UndoCard());
    EXPECT_FALSE(play_.IsFinished());
    // Undoing the last card reopens the thirteenth trick and takes North's tally back to 12.
    EXPECT_EQ(play_.GetTrickNumber(), 12);
    EXPECT_EQ(play_.GetTricksNS(), 12);
    EXPECT_EQ(play_.GetTricksOf(North), 12);
    EXPECT_EQ(play_.GetNextPlayer(), West);
    EXPECT_EQ(play_.GetLeadSuit(), engine::kSpades);

    Logging log;
    Playing fresh(log);
    EXPECT_FALSE(fresh.UndoCard());
    ASSERT_TRUE(fresh.Init(East, engine::kNoSuit));
    int32_t state = 0;
    Direction seat = North;
    int32_t ns = 0;
    int32_t ew = 0;
    ASSERT_EQ(fresh.AddCard(Card(H(3)), state, seat, ns, ew), engine::kSuccess);
    // Undoing the first card restores the empty start: no lead suit, and the leader due.
    ASSERT_TRUE(fresh.UndoCard());
    EXPECT_EQ(fresh.GetLeadSuit(), engine::kNoSuit);
    EXPECT_EQ(fresh.GetNextPlayer(), East);
    EXPECT_TRUE(fresh.IsBeforeFirstCard());
    // With no cards left, neither undo nor the last-card query can succeed.
    EXPECT_FALSE(fresh.UndoCard());
    EXPECT_FALSE(fresh.GetLastCard(last_seat, last_card));
}

TEST_F(PlayingTest, NoCardIsTakenWithoutASeatDue) {
    // A hearts deal whose dealer is unknown never starts.
    EXPECT_FALSE(play_.Init(static_cast<Direction>(-1), engine::kNoSuit));
    EXPECT_EQ(play_.GetNextPlayer(), -1);
    // A card is refused while no seat is due.
    EXPECT_EQ(Play(C(2)), engine::kIllegalPlay);
    EXPECT_TRUE(play_.IsBeforeFirstCard());
    ASSERT_TRUE(play_.Init(North, engine::kNoSuit));
    // Card value 0 is refused, and play still waits for the first card.
    EXPECT_EQ(Play(0), engine::kIllegalPlay);
    EXPECT_TRUE(play_.IsBeforeFirstCard());
}

TEST_F(PlayingTest, HeartsPointsAndTakingThemAll) {
    ASSERT_TRUE(play_.Init(North, engine::kNoSuit));
    // North wins the first trick with the diamond ace and collects a heart and the queen of
    // spades, 1+13=14. East wins the second with the three of diamonds and collects two hearts.
    for (int32_t card : {D(14), H(2), S(12), C(3), D(2), D(3), H(4), H(5)}) {
        ASSERT_EQ(Play(card), engine::kSuccess);
    }
    std::array<int32_t, 4> points{};
    play_.CalcHeartsPoints(points);
    // Points are indexed by seat.
    EXPECT_EQ(points, (std::array<int32_t, 4>{14, 2, 0, 0}));

    Logging log;
    Playing all(log);
    ASSERT_TRUE(all.Init(North, engine::kNoSuit));
    int32_t state = 0;
    Direction seat = North;
    int32_t ns = 0;
    int32_t ew = 0;
    for (int32_t rank = 2; rank <= 14; ++rank) {
        // North wins every trick with a diamond and so takes all 26 points; the totals show the
        // other three seats with 26 each and North with 0.
        for (int32_t card : {D(rank), H(rank), S(rank), C(rank)}) {
            ASSERT_EQ(all.AddCard(Card(card), state, seat, ns, ew), engine::kSuccess);
        }
    }
    points = {};
    all.CalcHeartsPoints(points);
    EXPECT_EQ(points, (std::array<int32_t, 4>{0, 26, 26, 26}));
}

TEST_F(PlayingTest, ClaimsGiveTheOtherSideTheRest) {
    ASSERT_TRUE(play_.Init(North, engine::kNoSuit));
    for (int32_t card : {S(14), S(2), S(3), S(4)}) {
        ASSERT_EQ(Play(card), engine::kSuccess);
    }
    // North won the first trick, so a claim of 9 for East-West leaves North-South the remaining 4.
    play_.SetEWTricksByClaim(9);
    EXPECT_EQ(play_.GetTricksEW(), 9);
    EXPECT_EQ(play_.GetTricksNS(), 4);
    play_.SetNSTricksByClaim(3);
    play_.SetEWTricksByClaim(12);
    // After North-South claim 3, an East-West claim of 12 leaves the totals at 10 and 3.
    EXPECT_EQ(play_.GetTricksEW(), 10);
    EXPECT_EQ(play_.GetTricksNS(), 3);
    // A claim of INT32_MAX changes nothing.
    play_.SetNSTricksByClaim(INT32_MAX);
    EXPECT_EQ(play_.GetTricksNS(), 3);
    EXPECT_EQ(play_.GetTricksEW(), 10);
    play_.SetTricksOf(East, 5);
    // Seat 7 is out of range, and the call leaves North's single trick as it was.
    play_.SetTricksOf(7, 5);
    int32_t n = 0;
    int32_t s = 0;
    int32_t e = 0;
    int32_t w = 0;
    play_.GetTricksByDirection(n, s, e, w);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e, 5);
}

}  // namespace
