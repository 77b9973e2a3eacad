/*
 * Tests FeedReplay, which pushes one played game, with the user's name and seat and its edition,
 * into a replay object. RecordingReplay keeps every call as a name plus a comma-joined argument
 * line. Order() gives the sequence of names and Of(name) gives the argument lines of one method.
 * Each test builds its source from the Bridge fixture and changes one part. It then checks what
 * the feed turned that part into: bridge, money play, result lines, clamping, spades, hearts and a
 * play stopped early.
 */
#include "tabula1/dialogs/replay/replay_feed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tabula1/dialogs/tests/recording_replay.h"
#include "tabula1/dialogs/tests/replay_fixtures.h"
#include "tabula1/engine/rules/call_codes.h"
#include "testing/log_capture.h"

namespace dialogs {

namespace {

using dialogs_test::Bridge;
using dialogs_test::RecordingReplay;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class ReplayFeedTest : public testing::Test {
  protected:
    // Returns FeedReplay's bool as it is, so every test asserts it before reading the recorder.
    bool Feed(const ReplaySource& source) { return FeedReplay(*replay_, source, log_); }

    Logging log_;
    // A new recorder for each test; it never forgets a call, so a test that feeds twice clears
    // calls in between.
    com::ComPtr<RecordingReplay> replay_ = com::MakeObject<RecordingReplay>();
};

// One fixed sequence: table flags, the four seats with names and flags, board data, then bids,
// cards, result and hands, with Refresh last.
TEST_F(ReplayFeedTest, ABridgeDealIsFedInItsFixedOrder) {
    ASSERT_TRUE(Feed(Bridge()));
    EXPECT_THAT(
        replay_->Order(),
        ElementsAre("SetMoneyPlay", "put_Player", "put_FlagPlayer", "put_Player", "put_FlagPlayer",
                    "put_Player", "put_FlagPlayer", "put_Player", "put_FlagPlayer",
                    "put_Vunerability", "put_BoardID", "put_CommentatorBoard", "put_CommentryBoard",
                    "put_DealerDirection", "put_BottomHandDirection", "AddBid", "AddCard",
                    "AddResult", "put_Hand", "Refresh"));
    EXPECT_THAT(replay_->Of("SetMoneyPlay"), ElementsAre("0,0,2,0"));
    // Seats go in index order and carry seat_names; the user is Sam at index 2.
    EXPECT_THAT(replay_->Of("put_Player"), ElementsAre("0,Nora", "1,Eli", "2,Sam", "3,Wendy"));
    EXPECT_THAT(replay_->Of("put_FlagPlayer"), ElementsAre("0,0", "1,1", "2,2", "3,3"));
    EXPECT_THAT(replay_->Of("put_Vunerability"), ElementsAre("0"));
    // The fixture's board_id is 4711, yet 1 arrives here: the board number is what gets fed.
    EXPECT_THAT(replay_->Of("put_BoardID"), ElementsAre("1"));
    // Vera comes from the board's second_text, not from its commentary.
    EXPECT_THAT(replay_->Of("put_CommentatorBoard"), ElementsAre("Vera"));
    // The commentary is stored with escaped suit tags (&lt;s&gt;), which ReplaceSuitTags turns
    // into S and H.
    EXPECT_THAT(replay_->Of("put_CommentryBoard"), ElementsAre("Lead the S then H"));
    EXPECT_THAT(replay_->Of("put_DealerDirection"), ElementsAre("0"));
    // The bottom hand is the user's own direction, South, which is index 2.
    EXPECT_THAT(replay_->Of("put_BottomHandDirection"), ElementsAre("2"));
    // The call (5,1) becomes "5,1,1"; the third field is the flag WholeDeal sets when the bid code
    // is 5.
    EXPECT_THAT(replay_->Of("AddBid"), ElementsAre("5,1,1", "0,0,0", "0,0,0", "0,0,0"));
    // 52 cards, trick by trick, each with its winner and leader marks and its time.
    const std::vector<std::string> cards = replay_->Of("AddCard");
    ASSERT_EQ(cards.size(), 52u);
    // North's first card is fixture card 1, and its first field comes out as 2; the last field is
    // its time, 0*10+0.
    EXPECT_EQ(cards[0], "2,0,1,0,1,0");
    EXPECT_EQ(cards[1], "2,1,0,1,0,1");
    // West's last card is fixture card 52, whose first field comes out as 14; the time is trick 12
    // * 10 + seat 3 = 123.
    EXPECT_EQ(cards[51], "14,3,0,3,0,123");
    // 1NT by North with thirteen tricks; South's side result truncated toward zero.
    EXPECT_THAT(replay_->Of("AddResult"), ElementsAre("1NT+6 N,210,7,I,0,"));
    // The result line above reads: contract with declarer, ns_score 210, ns_result 7.9 cut to 7,
    // scoring mode I, adjusted flag 0, and an empty comment.
    const std::vector<std::string> hands = replay_->Of("put_Hand");
    ASSERT_EQ(hands.size(), 4u);
    // In the board's order, from the ace down.
    EXPECT_EQ(hands[0], "0,13 12 11 10 9 8 7 6 5 4 3 2 1");
    EXPECT_EQ(hands[3], "3,52 51 50 49 48 47 46 45 44 43 42 41 40");
}

// With money set, only the user's own seat gets a name and a flag, while all 52 cards still go in.
TEST_F(ReplayFeedTest, MoneyPlayNamesOnlyTheOwnSeatAndDropsNothingElse) {
    ReplaySource source = Bridge();
    source.edition = engine::Edition::Of({.money = true, .tournament = true});
    ASSERT_TRUE(Feed(source));
    EXPECT_THAT(replay_->Of("SetMoneyPlay"), ElementsAre("1,1,2,0"));
    EXPECT_THAT(replay_->Of("put_Player"), ElementsAre("2,Sam"));
    EXPECT_THAT(replay_->Of("put_FlagPlayer"), ElementsAre("2,2"));
    EXPECT_EQ(replay_->Of("AddCard").size(), 52u);
}

TEST_F(ReplayFeedTest, ResultLinesOfAPassedOutAndAnAdjustedBoard) {
    ReplaySource passed = Bridge({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    passed.own_direction = East;
    // Seen from East, the score and result come from the East-West side: ew_score -210 and
    // ew_result -7.9 cut to -7.
    ASSERT_TRUE(Feed(passed));
    EXPECT_THAT(replay_->Of("AddResult"), ElementsAre("All pass,-210,-7,I,0,"));

    replay_->calls.clear();
    ReplaySource adjusted = Bridge();
    adjusted.game.has_adjusted_score = true;
    adjusted.game.adjusted_contract = Contract(engine::kStrainNoTrump, 3, 9, engine::kUndoubled);
    adjusted.game.adjusted_declarer = East;
    adjusted.game.adjusted_comment = "slow play";
    ASSERT_TRUE(Feed(adjusted));
    // The adjusted contract and declarer replace the played ones: 9 tricks at level 3 gives "3NT=
    // E". The fifth field turns to 1 and the comment is appended.
    EXPECT_THAT(replay_->Of("AddResult"), ElementsAre("3NT= E,210,7,I,1,slow play"));
}

// The side's result is the server's double: beyond the replay's 16 bits it is the nearest
// value there, not a wrapped one, and a value that is no number is 0.
TEST_F(ReplayFeedTest, AResultOutOfRangeIsClampedAndNoNumberIsZero) {
    struct Case {
        double result;
        const char* line;
    };
    for (const Case& c :
         {Case{1e10, "1NT+6 N,210,32767,I,0,"}, Case{-40000.5, "1NT+6 N,210,-32768,I,0,"},
          Case{std::nan(""), "1NT+6 N,210,0,I,0,"}}) {
        replay_->calls.clear();
        ReplaySource source = Bridge();
        source.game.ns_result = c.result;
        ASSERT_TRUE(Feed(source));
        EXPECT_THAT(replay_->Of("AddResult"), ElementsAre(c.line)) << c.result;
    }
}

TEST_F(ReplayFeedTest, ASpadesDealFeedsBetsMadesAndTheHandScore) {
    // Spades bets arrive as bid code 4, with the bet as the level; 14 is the double nil.
    ReplaySource source = Bridge({{4, 3}, {4, 0}, {4, 4}, {4, 14}});
    source.edition = engine::Edition(engine::Edition::Game::kSpades, 0);
    source.game.tricks_by_seat = {4, 0, 5, 4};
    ASSERT_TRUE(Feed(source));
    const std::vector<std::string> order = replay_->Order();
    ASSERT_EQ(order.front(), "SetSpades");
    // Spades puts the mades and the hand score between the bids and the cards.
    EXPECT_THAT(std::vector<std::string>(order.end() - 7, order.end()),
                ElementsAre("AddBid", "put_Mades", "put_SpadesScores", "AddCard", "AddResult",
                            "put_Hand", "Refresh"));
    // Each line is seat, tricks taken and bet, for example West with 4 taken against a bet of 14.
    EXPECT_THAT(replay_->Of("put_Mades"), ElementsAre("0,4,3", "1,0,0", "2,5,4", "3,4,14"));
    // North-South bid 7 and took 9: 70 and 2 bags; East made its nil (bonus 100), West failed
    // its double nil (penalty 200).
    const std::vector<std::string> scores = replay_->Of("put_SpadesScores");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0], "0,100,2,0,72,-100,0,-200");

    // A tournament or money table scores the hand without bags, a rubber table too, and both
    // bag values are -1.
    for (const engine::Edition::Flags flags :
         {engine::Edition::Flags{.spades = true, .tournament = true},
          engine::Edition::Flags{.spades = true, .money = true, .rubber = true},
          engine::Edition::Flags{.spades = true, .rubber = true, .tournament = true}}) {
        replay_->calls.clear();
        source.edition = engine::Edition::Of(flags);
        ASSERT_TRUE(Feed(source));
        EXPECT_THAT(replay_->Of("put_SpadesScores"), ElementsAre("0,100,-1,-1,208,-40,0,0"))
            << flags.money << flags.rubber << flags.tournament;
    }
}

TEST_F(ReplayFeedTest, AHeartsDealFeedsPointsAndPassesButNoResult) {
    ReplaySource source = Bridge({});
    source.edition = engine::Edition(engine::Edition::Game::kHearts, 0);
    HeartsGameAdditionalInfoSt passes;
    passes.value = 1;
    for (int seat = 0; seat < 4; ++seat) {
        passes.passed[seat].direction = seat;
        passes.passed[seat].cards = {seat * 13 + 1, seat * 13 + 2, seat * 13 + 13};
    }
    source.hearts_info = passes;
    ASSERT_TRUE(Feed(source));
    EXPECT_EQ(replay_->Order().front(), "SetHearts");
    EXPECT_THAT(replay_->Of("AddResult"), IsEmpty());
    EXPECT_THAT(replay_->Of("AddBid"), IsEmpty());
    // North took every heart and the queen of spades: 26 to each of the others.
    EXPECT_THAT(replay_->Of("AddHeartsScore"), ElementsAre("0,0", "1,26", "2,26", "3,26"));
    EXPECT_THAT(replay_->Of("AddHeartsPassDirection"), ElementsAre("1"));
    EXPECT_THAT(replay_->Of("AddHeartsPassCards"),
                ElementsAre("0,1,2,13", "1,14,15,26", "2,27,28,39", "3,40,41,52"));
    EXPECT_EQ(replay_->Order().back(), "Refresh");

    replay_->calls.clear();
    // With value 3, the direction is still fed but no pass cards are.
    source.hearts_info->value = 3;
    ASSERT_TRUE(Feed(source));
    EXPECT_THAT(replay_->Of("AddHeartsPassDirection"), ElementsAre("3"));
    EXPECT_THAT(replay_->Of("AddHeartsPassCards"), IsEmpty());
}

// Trick 2 is cut short: two cards played, zeros for the rest and no winner.
TEST_F(ReplayFeedTest, APlayStoppedEarlyFeedsOnlyTheCardsPlayed) {
    ReplaySource source = Bridge();
    source.game.play.trick_number = 1;
    source.game.play.ns_tricks = 1;
    TrickRecord& second = source.game.play.tricks[1];
    second.cards = {2, 15, 0, 0};
    second.winner = -1;
    ASSERT_TRUE(Feed(source));
    const std::vector<std::string> cards = replay_->Of("AddCard");
    // 4 cards from the first trick plus the 2 played ones make 6; the zero cards are skipped.
    ASSERT_EQ(cards.size(), 6u);
    // Fixture card 2 gives a first field of 3. The winner mark is 0 because the winner is -1, and
    // the time is 1*10+0.
    EXPECT_EQ(cards[4], "3,0,0,0,1,10");
}

TEST(SuitTags, EachTagBecomesItsLetter) {
    // Only the escaped form is replaced; a literal "<s>" stays as it is.
    EXPECT_EQ(ReplaceSuitTags("&lt;s&gt;&lt;s&gt; and &lt;c&gt;&lt;d&gt;"), "SS and CD");
    EXPECT_EQ(ReplaceSuitTags("no tags <s>"), "no tags <s>");
}

}  // namespace

}  // namespace dialogs
