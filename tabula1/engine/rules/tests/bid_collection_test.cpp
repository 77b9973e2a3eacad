/*
 * Tests BidCollection through calls written as short text. They check the refusal text for each
 * illegal call, logging of a refused call, completion, contract and declarer, and the next bidder
 * and lowest open call. They also cover spades and hearts modes, growth past twenty calls, indexed
 * get and set, and taking back a call. Table-driven cases build a fresh Logging and BidCollection
 * each; the fixture shares one pair.
 */
#include "tabula1/engine/rules/bid_collection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/log_capture.h"

namespace engine {
namespace {

// Parses "P 1H X XX 3NT" into calls.
std::vector<BidSeq> Calls(const std::string& text) {
    // Words are split on whitespace. P, X and XX become the special calls at level 0. Any other
    // word takes its first character as the level and the rest as the strain: C, D, H and S give
    // codes 1 to 4 and anything else 5, so "3NT" is code 5 at level 3.
    std::vector<BidSeq> calls;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (word == "P") {
            calls.emplace_back(engine::kCallPass, 0, false, "", 1);
        } else if (word == "X") {
            calls.emplace_back(engine::kCallDouble, 0, false, "", 1);
        } else if (word == "XX") {
            calls.emplace_back(engine::kCallRedouble, 0, false, "", 1);
        } else {
            const std::string strain = word.substr(1);
            const int32_t code = strain == "C"   ? 1
                                 : strain == "D" ? 2
                                 : strain == "H" ? 3
                                 : strain == "S" ? 4
                                                 : 5;
            calls.emplace_back(code, word[0] - '0', false, "", 1);
        }
    }
    return calls;
}

// `log_` is declared before `auction_` so it is built first, as `auction_` is constructed from it.
class BidCollectionTest : public ::testing::Test {
  protected:
    // Adds every call, failing the test when one is refused.
    void Bid(const std::string& text) {
        for (const BidSeq& call : Calls(text)) {
            // An ASSERT in a void helper ends only this helper, not the calling test.
            ASSERT_TRUE(auction_.AddBid(call)) << call.ToString() << " in " << text;
        }
    }

    Logging log_;
    BidCollection auction_{log_};
};

// An empty refusal means the call is legal after the auction.
struct LegalityCase {
    const char* auction;
    const char* call;
    const char* refusal;
};

// Each case checks that IsLegalBid is true exactly when GetBidRefusal is empty. In "1S P" a double
// is partner's, while in "1S P P" the doubler faces the bidder. Doubles do not raise the bar ("2S
// X" then 2NT), and repeating 2S counts as too low.
TEST(BidCollectionLegality, RefusesWithTheDocumentedTexts) {
    const LegalityCase cases[] = {
        {"", "P", ""},
        {"", "1C", ""},
        {"", "X", "Invalid bid (double on passes)"},
        {"P P", "X", "Invalid bid (double on passes)"},
        {"1S P P", "X", ""},
        {"1S P", "X", "Invalid bid (double of partner's bid)"},
        {"1S", "X", ""},
        {"1S X", "X", "Invalid bid (double on double or redouble)"},
        {"1S X XX", "X", "Invalid bid (double on double or redouble)"},
        {"", "XX", "Invalid bid (redouble on all passes)"},
        {"1S", "XX", "Invalid bid (redouble on non double bid)"},
        {"1S X", "XX", ""},
        {"1S X P", "XX", "Invalid bid (redouble on partners double)"},
        {"1S X P P", "XX", ""},
        {"1S X XX", "XX", "Invalid bid (redouble on non double bid)"},
        {"2S", "2H", "Invalid bid (rank is too low)"},
        {"2S", "2S", "Invalid bid (rank is too low)"},
        {"2S X", "2NT", ""},
        {"2C", "1NT", "Invalid bid (level is too low)"},
        {"2C P P X XX", "3C", ""},
        {"1C P P P", "1D", "Invalid bid (bidding complete)"},
        {"P P P P", "P", "Invalid bid (bidding complete)"},
    };
    for (const LegalityCase& c : cases) {
        Logging log;
        BidCollection auction(log);
        for (const BidSeq& call : Calls(c.auction)) {
            ASSERT_TRUE(auction.AddBid(call)) << c.auction;
        }
        const BidSeq call = Calls(c.call).front();
        EXPECT_EQ(auction.GetBidRefusal(call), c.refusal) << c.auction << " then " << c.call;
        EXPECT_EQ(auction.IsLegalBid(call), std::string(c.refusal).empty()) << c.auction;
    }
}

// The refused 2H logs its reason and a line with code 3 and level 2 as Calls builds them, and the
// count stays at the one stored call.
TEST_F(BidCollectionTest, IllegalCallIsLoggedAndNotStored) {
    Bid("2S");
    testing_support::LogCapture capture;
    EXPECT_FALSE(auction_.AddBid(Calls("2H").front()));
    EXPECT_TRUE(capture.Contains("Invalid bid (rank is too low)"));
    EXPECT_TRUE(capture.Contains("Invalid Bid bid=3 level=2 size=1"));
    EXPECT_EQ(auction_.GetCallCount(), 1);
}

struct ContractCase {
    const char* auction;
    Direction dealer;
    bool complete;
    Contract contract;
    // -1 means GetDeclarer must fail.
    int32_t declarer;  // -1 none
};

// The declarer is the first of the side to name the final strain: "1NT P 3NT" with West dealing
// gives West, not East, who bid 3NT. Four passes are complete with a passed-out contract but no
// declarer.
TEST(BidCollectionContract, CompletionContractAndDeclarer) {
    const ContractCase cases[] = {
        {"P P P", North, false, Contract(), -1},
        {"P P P P", East, true, Contract(Contract::kPassedOut, 0, 0, kUndoubled), -1},
        {"1C X XX P P P", South, true, Contract(kStrainClubs, 1, 0, kRedoubled), South},
        {"P 1H P 2H P 4H P P P", North, true, Contract(kStrainHearts, 4, 0, kUndoubled), East},
        {"1S X P P P", West, true, Contract(kStrainSpades, 1, 0, kDoubled), West},
        {"1S X P P XX P P P", West, true, Contract(kStrainSpades, 1, 0, kRedoubled), West},
        {"1C 1H 1S 2H P 3H P P P", North, true, Contract(kStrainHearts, 3, 0, kUndoubled), East},
        {"1NT P 3NT P P P", West, true, Contract(kStrainNoTrump, 3, 0, kUndoubled), West},
        {"P 1D P 1NT P 2D P 3NT P P P", South, true, Contract(kStrainNoTrump, 3, 0, kUndoubled),
         East},
        {"1H 2C 2H P P 3C X P P P", North, true, Contract(kStrainClubs, 3, 0, kDoubled), East},
    };
    for (const ContractCase& c : cases) {
        Logging log;
        BidCollection auction(log);
        for (const BidSeq& call : Calls(c.auction)) {
            ASSERT_TRUE(auction.AddBid(call)) << c.auction;
        }
        EXPECT_EQ(auction.IsComplete(), c.complete) << c.auction;
        Contract contract;
        EXPECT_EQ(auction.GetContract(contract), c.complete) << c.auction;
        EXPECT_EQ(contract, c.contract) << c.auction;
        // For the incomplete and passed-out cases the test expects GetDeclarer to overwrite North
        // with -1.
        Direction declarer = North;
        EXPECT_EQ(auction.GetDeclarer(c.dealer, declarer), c.declarer >= 0) << c.auction;
        EXPECT_EQ(declarer, c.declarer) << c.auction;
    }
}

// With no calls the dealer is next; after three passes from East (East, South, West) it is North.
TEST_F(BidCollectionTest, NextBidderCountsFromTheDealer) {
    EXPECT_EQ(auction_.GetNextBidder(East), East);
    Bid("P P P");
    EXPECT_FALSE(auction_.IsComplete());
    EXPECT_EQ(auction_.GetNextBidder(East), North);
}

struct NextBidCase {
    const char* auction;
    int32_t bid;
    int32_t level;
    int32_t doubling;
};

// The bid and level are the lowest call still open: after 1S it is code 5 at level 1, after 3NT
// clubs at level 4, and after "2D P" hearts at level 2. The third value is equal for "1S" and "1S
// P P", and for "1S X" and "1S X P P".
TEST(BidCollectionNextBid, LowestOpenCallAndDoubling) {
    const NextBidCase cases[] = {
        {"", 1, 1, 8},        {"P P", 1, 1, 8},  {"1S", 5, 1, 6},     {"1S P", 5, 1, 8},
        {"1S P P", 5, 1, 6},  {"1S X", 5, 1, 7}, {"1S X P", 5, 1, 8}, {"1S X P P", 5, 1, 7},
        {"1S X XX", 5, 1, 8}, {"3NT", 1, 4, 6},  {"7NT", 8, 7, 6},    {"2D P", 3, 2, 8},
    };
    for (const NextBidCase& c : cases) {
        Logging log;
        BidCollection auction(log);
        for (const BidSeq& call : Calls(c.auction)) {
            ASSERT_TRUE(auction.AddBid(call)) << c.auction;
        }
        int32_t bid = 0;
        int32_t level = 0;
        int32_t doubling = 0;
        ASSERT_TRUE(auction.GetNextPossibleBid(bid, level, doubling)) << c.auction;
        EXPECT_EQ(bid, c.bid) << c.auction;
        EXPECT_EQ(level, c.level) << c.auction;
        EXPECT_EQ(doubling, c.doubling) << c.auction;
    }
}

TEST_F(BidCollectionTest, NoNextBidOnceComplete) {
    Bid("1C P P P");
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    // A complete auction has no next bid, so the call returns false.
    EXPECT_FALSE(auction_.GetNextPossibleBid(bid, level, doubling));
}

// In spades mode any four bets are taken, 0 and 14 included, with no rank order. A fifth bet is
// refused as complete, and the declarer given back is the dealer passed in.
TEST_F(BidCollectionTest, SpadesTakesAnyFourBetsThenRefuses) {
    auction_.SetSpadesMode(true);
    for (int32_t bet : {3, 0, 14, 3}) {
        EXPECT_FALSE(auction_.IsComplete());
        ASSERT_TRUE(auction_.AddBid(BidSeq(4, bet, false, "", 1)));
    }
    EXPECT_TRUE(auction_.IsComplete());
    EXPECT_EQ(auction_.GetBidRefusal(BidSeq(4, 2, false, "", 1)), "Invalid bid (bidding complete)");
    Direction declarer = North;
    ASSERT_TRUE(auction_.GetDeclarer(South, declarer));
    EXPECT_EQ(declarer, South);
}

// Hearts mode is complete at once and has no contract. GetDeclarer fails and leaves -1 even with
// dealer -1.
TEST_F(BidCollectionTest, HeartsHasNoAuction) {
    auction_.SetHeartsMode(true);
    EXPECT_TRUE(auction_.IsComplete());
    Contract contract;
    EXPECT_FALSE(auction_.GetContract(contract));
    Direction declarer = North;
    EXPECT_FALSE(auction_.GetDeclarer(static_cast<Direction>(-1), declarer));
    EXPECT_EQ(declarer, -1);
}

// The 22 calls pass twenty, which logs the growth. Index 20 is zero-based, so it returns the
// twenty-first call, 5C.
TEST_F(BidCollectionTest, GrowsPastTwentyCalls) {
    testing_support::LogCapture capture;
    Bid("1C 1D 1H 1S 1NT 2C 2D 2H 2S 2NT 3C 3D 3H 3S 3NT 4C 4D 4H 4S 4NT 5C 5D");
    EXPECT_TRUE(capture.Contains("Growing bidding vector"));
    EXPECT_EQ(auction_.GetCallCount(), 22);
    BidSeq call;
    ASSERT_TRUE(auction_.GetBid(20, call));
    EXPECT_EQ(call.ToString(), "5C");
}

// GetBid accepts 0 up to the count minus one, so index 2 of two calls fails. The SetBid log gives
// a one-based number, and for INT32_MAX it prints 2147483648, so that number is formed wider than
// 32 bits.
TEST_F(BidCollectionTest, GetAndSetBidStayInsideTheSequence) {
    Bid("1H P");
    BidSeq call;
    EXPECT_FALSE(auction_.GetBid(-1, call));
    EXPECT_FALSE(auction_.GetBid(2, call));
    ASSERT_TRUE(auction_.GetBid(0, call));
    call.SetExplanation("five hearts");
    EXPECT_TRUE(auction_.SetBid(0, call));
    ASSERT_TRUE(auction_.GetBid(0, call));
    EXPECT_EQ(call.GetExplanation(), "five hearts");

    testing_support::LogCapture capture;
    EXPECT_FALSE(auction_.SetBid(-1, call));
    EXPECT_FALSE(auction_.SetBid(20, call));
    EXPECT_TRUE(capture.Contains("Tried to set bid number:21 There are only 20 bids"));
    EXPECT_FALSE(auction_.SetBid(INT32_MAX, call));
    EXPECT_TRUE(capture.Contains("Tried to set bid number:2147483648 There are only 20 bids"));
}

// Taking back the last pass of "1H P P P" reopens the auction with three calls, after which 2H is
// accepted.
TEST_F(BidCollectionTest, RemoveLastBidTakesBackOneCall) {
    EXPECT_FALSE(auction_.RemoveLastBid());
    Bid("1H P P P");
    ASSERT_TRUE(auction_.RemoveLastBid());
    EXPECT_FALSE(auction_.IsComplete());
    EXPECT_EQ(auction_.GetCallCount(), 3);
    Bid("2H");
}

}  // namespace
}  // namespace engine
