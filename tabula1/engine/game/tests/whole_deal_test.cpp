#include "tabula1/engine/game/game_c.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tabula1/engine/game/testing/game_fixtures.h"

namespace game_test {
namespace {

// Whole deals played through the game session from the server's messages and the user's own
// requests. The user sits South; each seat holds one suit (see game_fixtures.h).
class WholeDealTest : public GameFixture {
  protected:
    // One card of `seat`: the user's own through PlayCard (unless the user is dummy), the others
    // as received messages.
    void Play(Direction seat, int32_t rank) {
        const int32_t card = CardOf(seat, rank);
        if (seat == table_.direction && !user_is_dummy_) {
            ASSERT_EQ(game_->PlayCard(Card(card)), 0) << "own card " << card;
        } else {
            ASSERT_EQ(Receive(CardMessage(seat, card)), 0) << "card " << card;
        }
    }

    // Thirteen tricks: `first` leads the first, `winner` every later one; trick n takes each
    // seat's card of rank n + 2.
    void PlayDeal(Direction first, Direction winner) {
        for (int32_t trick = 0; trick < 13; ++trick) {
            const Direction leader = trick == 0 ? first : winner;
            for (int32_t step = 0; step < 4; ++step) {
                Play(RotateDirection(leader, step), trick + 2);
            }
        }
    }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(gui_.calls.begin(), gui_.calls.end(), line));
    }
    Lines Tail(size_t count) const {
        return Lines(gui_.calls.end() - static_cast<long>(count), gui_.calls.end());
    }
    bool user_is_dummy_ = false;

    std::vector<int32_t> SentTypes() const {
        std::vector<int32_t> types;
        for (const Bytes& message : table_.sent) {
            types.push_back(message[0] + 256 * message[1]);
        }
        return types;
    }
};

// Board 2: East deals, North-South are vulnerable. North bids 6S and takes all thirteen tricks
// while the user is dummy.
TEST_F(WholeDealTest, BridgeBoardFromDealToScore) {
    Start();
    ReceiveAll({BoardMessage(2, 702), BidMessage(East, engine::kCallPass, 0, false, "", 702)});
    ASSERT_EQ(game_->AddBid(BidSeq(engine::kCallPass, 0, false, "", 702)), 0);
    ReceiveAll({BidMessage(South, engine::kCallPass, 0, false, "", 702),
                BidMessage(West, engine::kCallPass, 0, false, "", 702),
                BidMessage(North, 4, 6, true, "to play", 702),
                BidMessage(East, engine::kCallPass, 0, false, "", 702)});
    ASSERT_EQ(game_->AddBid(BidSeq(engine::kCallPass, 0, false, "", 702)), 0);
    ReceiveAll({BidMessage(South, engine::kCallPass, 0, false, "", 702),
                BidMessage(West, engine::kCallPass, 0, false, "", 702)});
    EXPECT_EQ(
        gui_.calls,
        (Lines{"StartGame()", "AddBid(East,P)", "SetBidDirection(South)", "AddBid(South,P)",
               "SetBidDirection(West)", "Send(601)", "AddBid(West,P)", "SetBidDirection(North)",
               "AddBid(North,6S!)", "SetBidDirection(East)", "AddBid(East,P)",
               "SetBidDirection(South)", "AddBid(South,P)", "SetBidDirection(West)", "Send(601)",
               "AddBid(West,P)", "SetLeader(East,South)"}));
    EXPECT_EQ(game_->GetDummy(), South);
    gui_.calls.clear();

    user_is_dummy_ = true;
    PlayDeal(East, North);
    EXPECT_EQ(Count("ShowDummy(South)"), 1);
    for (int tricks = 1; tricks <= 13; ++tricks) {
        EXPECT_EQ(Count("UpdateTrickScore(North," + std::to_string(tricks) + ")"), 1);
    }
    EXPECT_EQ(Tail(4),
              (Lines{"UpdateTrickScore(North,13)", "ShowScore(6S,North,1,NS 1460 EW -1460)",
                     "AddCard(West,13)", "SetCurrentDirection(North)"}));
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{601, 601}));
    EXPECT_TRUE(game_->GetScore().IsScored());
}

// Board 1 in spades: North bets 4, East 3, the user nil, West 2; North ruffs the first trick and
// draws every trick with its spades.
TEST_F(WholeDealTest, SpadesHandFromBetsToTotals) {
    Start(true, false);
    ReceiveAll({BoardMessage(1, 800), BidMessage(North, 4, 4, false, "", 800),
                BidMessage(East, 4, 3, false, "", 800)});
    ASSERT_EQ(game_->AddBid(BidSeq(4, 0, false, "", 800)), 0);
    ReceiveAll({BidMessage(South, 4, 0, false, "", 800), BidMessage(West, 4, 2, false, "", 800)});
    EXPECT_EQ(gui_.bets, (std::array<int, 4>{4, 3, 0, 2}));
    EXPECT_EQ(Count("SetLeader(East,South)"), 1);
    // A bet the window no longer knows is taken from the auction.
    gui_.bets[East] = -1;

    PlayDeal(East, North);
    EXPECT_EQ(Tail(3), (Lines{"ShowScore(4S,North,3,NS 149 EW -50)", "AddCard(West,13)",
                              "SetCurrentDirection(North)"}));
    EXPECT_EQ(game_->GetScore().GetNSBonus(), 100);
    EXPECT_EQ(game_->GetScore().GetNSBags(), 9);
    EXPECT_EQ(table_.bags_ns, 9);
    ASSERT_EQ(table_.spades_hands.size(), 1u);
    const SpadesHandRecord& hand = table_.spades_hands[0];
    EXPECT_EQ(hand.bets, (std::array<int16_t, 4>{4, 3, 0, 2}));
    EXPECT_EQ(hand.tricks, (std::array<int16_t, 4>{13, 0, 0, 0}));
    EXPECT_EQ(hand.board_number, 1);
    EXPECT_EQ(table_.spades_total_ns, 149);
    EXPECT_EQ(table_.spades_total_ew, -50);
    // The user's first card goes before spades are broken; every later one is followed by 338.
    std::vector<int32_t> expected = {601, 602};
    for (int trick = 1; trick < 13; ++trick) {
        expected.insert(expected.end(), {602, 338});
    }
    EXPECT_EQ(SentTypes(), expected);
}

// Hearts after every player has passed: West holds the clubs, leads and takes every trick, so it
// takes all 26 points and the others score 26 each.
TEST_F(WholeDealTest, HeartsHandFromPassingToPoints) {
    Start(false, true);
    ReceiveAll({PassStatusMessage(2, true, true), BoardMessage(5, 900)});
    EXPECT_EQ(gui_.calls, Lines{"StartGame()"});
    EXPECT_EQ(game_->GetHeartsPassDirection(), 2);

    PlayDeal(West, West);
    EXPECT_EQ(Tail(6),
              (Lines{"UpdateTrickScore(West,13)", "ShowScore(-,West,13,NS 0 EW 0)",
                     "AddCard(South,26)", "SetCurrentDirection(West)", "Send(602)", "Send(338)"}));
    EXPECT_EQ(game_->GetScore().GetHeartsPoints(West), 0);
    EXPECT_EQ(game_->GetScore().GetHeartsPoints(North), 26);
    ASSERT_EQ(table_.hearts_hands.size(), 1u);
    EXPECT_EQ(table_.hearts_hands[0].board_number, 5);
    EXPECT_EQ(table_.hearts_totals, (std::array<int32_t, 4>{26, 26, 26, 0}));
    // East's hearts broke the suit before the user's first card.
    std::vector<int32_t> expected;
    for (int trick = 0; trick < 13; ++trick) {
        expected.insert(expected.end(), {602, 338});
    }
    EXPECT_EQ(SentTypes(), expected);
}

}  // namespace
}  // namespace game_test
