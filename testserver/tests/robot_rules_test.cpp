/*
 * Checks the robots' rule set case by case: opening, overcalling and raising in the auction, the
 * Spades bet, the three cards passed in Hearts, and the card played in each edition. Hands are
 * written as text and turned into card numbers by Hand, and auctions are built call by call by
 * Auction. Each case's SCOPED_TRACE names the rule it checks.
 */
#include "testserver/robot_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cardnumbers/card_number.h"
#include "tabula1/engine/rules/call_codes.h"

namespace {

// "S:AK2 H:Q43 D:KJ5 C:A432": the cards of each suit by rank, T for the ten.
std::vector<Card> Hand(const std::string& text) {
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "CDHS";
    std::vector<Card> cards;
    std::istringstream suits(text);
    std::string suit;
    while (suits >> suit) {
        // The suit's first letter picks its index in "CDHS", so clubs are 0 and spades 3.
        const auto suit_index = static_cast<int32_t>(kSuits.find(suit[0]));
        // Starting at 2 skips the suit letter and its colon.
        for (size_t at = 2; at < suit.size(); ++at) {
            // Card numbers run from 1: clubs take 1 to 13 and spades 40 to 52, so "C:2" becomes
            // 0*13+0+1 = 1 and "S:A" becomes 3*13+12+1 = 52.
            cards.emplace_back(suit_index * 13 + static_cast<int32_t>(kRanks.find(suit[at])) + 1);
        }
    }
    return cards;
}

// The auction of board 1 (North deals) with `calls` made in order ("1H", "P").
BidCollection Auction(Logging& log, const std::vector<std::string>& calls) {
    BidCollection auction(log);
    for (const std::string& text : calls) {
        // A pass carries level 0. A bid takes its strain from the second letter's place in "CDHSN"
        // plus one and its level from the digit, so "1H" becomes strain 3 at level 1.
        const BidSeq call =
            text == "P" ? BidSeq(engine::kCallPass, 0, false, {}, 1)
                        : BidSeq(static_cast<int32_t>(std::string("CDHSN").find(text[1])) + 1,
                                 text[0] - '0', false, {}, 1);
        // Every call in a case must be accepted, or the auction the robot sees is not the one the
        // case describes.
        EXPECT_TRUE(auction.AddBid(call)) << text;
    }
    return auction;
}

TEST(RobotRules, CallsByTheShortRuleSet) {
    struct Case {
        const char* what;
        const char* hand;
        std::vector<std::string> calls;
        const char* expected;
    };
    // North deals; the robot sits where the calls so far leave the turn.
    const std::vector<Case> cases = {
        {"15 to 17 balanced opens 1NT", "S:AK2 H:Q43 D:KJ5 C:A432", {}, "1NT"},
        {"20 balanced opens its longest suit", "S:AK2 H:KQ3 D:KJ5 C:A432", {}, "1C"},
        {"12 points open the longest suit", "S:AQ432 H:K43 D:Q5 C:J32", {}, "1S"},
        {"of two as long the higher", "S:AQ43 H:K432 D:Q5 C:J32", {}, "1S"},
        {"11 points pass", "S:AQ432 H:K43 D:Q5 C:432", {}, "P"},
        {"an overcall at the one level", "S:AQ432 H:K43 D:Q5 C:J32", {"1D"}, "1S"},
        {"no opening once the one level is gone", "S:AQ432 H:K43 D:Q5 C:J32", {"3D"}, "P"},
        {"three hearts and 6 points raise", "S:432 H:K43 D:Q543 C:J32", {"1H", "P"}, "2H"},
        {"two hearts do not", "S:5432 H:K4 D:Q543 C:J32", {"1H", "P"}, "P"},
        {"5 points do not", "S:432 H:K43 D:J543 C:J32", {"1H", "P"}, "P"},
        {"a raise over a bid in between", "S:432 H:K43 D:Q543 C:J32", {"1H", "2C"}, "2H"},
        {"no raise above the four level", "S:432 H:K43 D:Q543 C:J32", {"4H", "P"}, "P"},
        {"no second bid", "S:AQ432 H:K43 D:Q5 C:J32", {"1S", "P", "2S", "P"}, "P"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Logging log;
        const BidCollection auction = Auction(log, each.calls);
        // The robot's seat is North rotated once for each call already made, so with "1H", "P" it
        // sits two steps from North.
        const auto seat = RotateDirection(North, static_cast<int32_t>(each.calls.size()));
        EXPECT_EQ(testserver::Call(Hand(each.hand), auction, seat, North, 1).ToString(),
                  each.expected);
    }
}

// A partner of -1 means no partner's bet is given. 0 is a bet of nil and 14 is a bet of double
// nil. The second case shows the cap: the same hand bets 7 alone but 13 - 10 = 3 beside a
// partner's 10. The sixth shows that a nil hand bets 1 when the partner already bet nil.
TEST(RobotRules, BetsCountSureTricksNilAndDoubleNil) {
    struct Case {
        const char* what;
        const char* hand;
        int32_t partner;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"aces, guarded kings and long spades", "S:AK5432 H:A2 D:K2 C:432", -1, 7},
        {"the partner's bet leaves less", "S:AK5432 H:A2 D:K2 C:432", 10, 3},
        {"a queen counts with two more", "S:Q32 H:Q2 D:97652 C:876", -1, 1},
        {"no trick and no spade above the ten: nil", "S:T43 H:Q2 D:J9765 C:876", -1, 0},
        {"nothing above the nine: double nil", "S:943 H:82 D:97652 C:876", -1, 14},
        {"no nil beside the partner's", "S:T43 H:Q2 D:J9765 C:876", 0, 1},
        {"a spade honour is a trick's chance", "S:J43 H:Q2 D:T9765 C:876", -1, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(testserver::Bet(Hand(each.hand), each.partner), each.expected);
    }
}

TEST(RobotRules, PassesTheThreeHighestCards) {
    // The three highest cards are an ace, a king and a queen, each in a different suit.
    const std::vector<Card> hand = Hand("S:Q32 H:A2 D:97652 C:K76");
    // The passed cards come out highest rank first, whatever their suit: the ace of hearts, then
    // the king of clubs, then the queen of spades.
    EXPECT_EQ(testserver::PassedCards(hand),
              (std::array<int32_t, 3>{Hand("H:A")[0].GetValue(), Hand("C:K")[0].GetValue(),
                                      Hand("S:Q")[0].GetValue()}));
}

TEST(RobotRules, PlaysTheLowestCardTheRulesAllow) {
    using testserver::PlayState;
    struct Case {
        const char* what;
        const char* hand;
        // The state gives the edition, the suit led (kNoSuit when the robot leads), whether this
        // is the first trick, and whether the key suit is broken. The bridge cases set only the
        // first two fields.
        PlayState state;
        const char* expected;
    };
    // Builds a Hearts state from the suit led, the first-trick flag and the broken flag.
    const auto hearts = [](int32_t lead, bool first, bool broken) {
        return PlayState{engine::Edition::Game::kHearts, lead, first, broken};
    };
    const std::vector<Case> cases = {
        {"bridge follows suit low",
         "S:AK2 H:Q43 D:KJ5 C:A432",
         {engine::Edition::Game::kBridge, engine::kHearts},
         "H:3"},
        {"bridge without the suit discards low",
         "S:AK2 H:Q43 D:KJ5",
         {engine::Edition::Game::kBridge, engine::kClubs},
         "S:2"},
        {"spades leads no spade before they are broken",
         "S:2 H:Q43 D:KJ5",
         {engine::Edition::Game::kSpades, engine::kNoSuit, false, false},
         "H:3"},
        {"spades leads a spade once broken",
         "S:2 H:Q43 D:KJ5",
         {engine::Edition::Game::kSpades, engine::kNoSuit, false, true},
         "S:2"},
        {"hearts leads the two of clubs", "S:2 H:Q43 C:K2", hearts(engine::kNoSuit, true, false),
         "C:2"},
        {"no points on the first trick", "S:QA H:Q43 D:5", hearts(engine::kClubs, true, false),
         "S:A"},
        {"then the queen of spades goes", "S:QA H:Q43 D:5", hearts(engine::kClubs, false, false),
         "S:Q"},
        {"else the highest heart", "S:A H:Q43 D:5", hearts(engine::kClubs, false, false), "H:Q"},
        {"no heart led before they are broken", "S:5 H:2", hearts(engine::kNoSuit, false, false),
         "S:5"},
        {"a heart led once broken", "S:5 H:2", hearts(engine::kNoSuit, false, true), "H:2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The chosen card's number is compared with the one built from the expected text.
        EXPECT_EQ(testserver::CardToPlay(Hand(each.hand), each.state),
                  Hand(each.expected)[0].GetValue());
    }
}

}  // namespace
