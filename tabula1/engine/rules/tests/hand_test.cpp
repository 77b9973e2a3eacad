/*
 * Tests Hand, a seat's cards: sorting by a suit order string, loading from a HandCardsSt record,
 * the play rules of bridge, spades and hearts, and a single-step undo. Each test builds hands from
 * card values and reads them back through GetCards, whose slots past the cards held read as 0. A
 * refused play or record must leave the hand as it was, and the log lines it writes are checked
 * through LogCapture.
 */
#include "tabula1/engine/rules/hand.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/rules/tests/card_values.h"
#include "testing/log_capture.h"

namespace {

using engine_test::C;
using engine_test::D;
using engine_test::H;
using engine_test::S;

// Fills the record's slots in the order given and counts the cards it places, with no checks of
// its own.
HandCardsSt Record(std::initializer_list<int32_t> cards) {
    HandCardsSt record;
    for (int32_t card : cards) {
        record.cards[static_cast<size_t>(record.count++)] = card;
    }
    return record;
}

// Collects every slot GetCards returns, so empty slots show up as trailing zeros.
std::vector<int32_t> Values(const Hand& hand) {
    std::vector<int32_t> values;
    for (const Card& card : hand.GetCards()) {
        values.push_back(card.GetValue());
    }
    return values;
}

class HandTest : public ::testing::Test {
  protected:
    // "SHCD" is the default order: spades, hearts, clubs, diamonds.
    Hand Make(std::initializer_list<int32_t> cards, const char* order = "SHCD") {
        return Hand(log_, Record(cards), order);
    }

    Logging log_;
};

TEST_F(HandTest, SortsBySuitOrderThenRankDown) {
    // Cards sort by the order's suits first, then by rank from high to low within each suit.
    Hand hand = Make({C(5), H(2), H(14)});
    EXPECT_EQ(Values(hand),
              (std::vector<int32_t>{H(14), H(2), C(5), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    hand.SetSuitOrder("CDHS");
    EXPECT_EQ(Values(hand)[0], C(5));
    // A suit the order does not name comes first.
    hand.SetSuitOrder("HC");
    // Spades and diamonds are not named in "HC", so they come before hearts and clubs, with spades
    // ahead of diamonds.
    Hand mixed = Make({S(3), H(9), C(4), D(10)}, "HC");
    EXPECT_EQ(Values(mixed),
              (std::vector<int32_t>{S(3), D(10), H(9), C(4), 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(HandTest, SetFromRecordKeepsTheOrderAndRefusesAnOutOfRangeRecord) {
    Hand hand(log_, "SHCD");
    // The record's order is kept: clubs stay first, though "SHCD" would sort them last.
    ASSERT_TRUE(hand.SetFromRecord(Record({C(2), S(14), H(3)})));
    EXPECT_EQ(Values(hand)[0], C(2));
    EXPECT_EQ(hand.GetCardCount(), 3);

    HandCardsSt lying = Record({C(2)});
    // The count claims more cards than the record holds or a hand may have.
    lying.count = 14;
    testing_support::LogCapture capture;
    EXPECT_FALSE(hand.SetFromRecord(lying));
    EXPECT_TRUE(capture.Contains("SetFromRecord - Refused record: hand count 14 out of range"));
    // The refused record leaves the earlier three cards in place.
    EXPECT_EQ(hand.GetCardCount(), 3);

    // A card value above 52 is refused.
    HandCardsSt bad_card = Record({C(2), 60});
    EXPECT_FALSE(hand.SetFromRecord(bad_card));
    HandCardsSt bad_slot = Record({C(2)});
    // A last played index of 13 is past the end of the hand and is refused.
    bad_slot.last_index = 13;
    EXPECT_FALSE(hand.SetFromRecord(bad_slot));
    EXPECT_EQ(Values(hand)[0], C(2));
}

struct PlayCase {
    const char* label;
    std::vector<int32_t> cards;
    int32_t card;
    int32_t lead_suit;
    bool spades_mode;
    bool spades_broken;
    int32_t expected;
};

// Each case loads a fresh hand and plays one card. The last two flags matter only in spades mode:
// whether spades count as broken, and whether spades rules apply at all.
TEST_F(HandTest, BridgeAndSpadesPlayRules) {
    const std::vector<int32_t> thirteen = {S(2), S(3), S(4), S(5), H(6),  H(7), H(8),
                                           D(2), D(3), D(4), C(9), C(10), C(11)};
    // In spades mode a spade may not be led until spades are broken, unless the hand holds nothing
    // else. Trumping with a spade on a void is always allowed.
    const PlayCase cases[] = {
        {"follows suit", thirteen, D(3), engine::kDiamonds, false, false, engine::kSuccess},
        {"discards while holding the lead suit", thirteen, S(2), engine::kDiamonds, false, false,
         engine::kIllegalPlay},
        {"discards when void",
         {S(2), H(6)},
         S(2),
         engine::kDiamonds,
         false,
         false,
         engine::kSuccess},
        {"leads anything in bridge", thirteen, S(2), engine::kNoSuit, false, false,
         engine::kSuccess},
        {"card not held", thirteen, S(14), engine::kNoSuit, false, false, engine::kCardNotInHand},
        {"no card is never held", {S(2)}, 0, engine::kNoSuit, false, false, engine::kCardNotInHand},
        {"spade lead before spades are broken", thirteen, S(2), engine::kNoSuit, true, false,
         engine::kIllegalPlay},
        {"spade lead once broken", thirteen, S(2), engine::kNoSuit, true, true, engine::kSuccess},
        {"spade lead holding only spades",
         {S(2), S(9)},
         S(9),
         engine::kNoSuit,
         true,
         false,
         engine::kSuccess},
        {"spade trumping a void",
         {S(2), H(6)},
         S(2),
         engine::kDiamonds,
         true,
         false,
         engine::kSuccess},
    };
    for (const PlayCase& c : cases) {
        Hand hand(log_, "SHCD");
        HandCardsSt record;
        for (int32_t card : c.cards) {
            record.cards[static_cast<size_t>(record.count++)] = card;
        }
        ASSERT_TRUE(hand.SetFromRecord(record));
        const std::vector<int32_t> before = Values(hand);
        EXPECT_EQ(hand.PlayCard(Card(c.card), c.lead_suit, c.spades_mode, c.spades_broken),
                  c.expected)
            << c.label;
        // A legal play removes the card and records it as the last played card; a refused one
        // changes neither the cards nor the count.
        if (c.expected == engine::kSuccess) {
            EXPECT_EQ(hand.GetCardCount(), record.count - 1) << c.label;
            EXPECT_EQ(hand.GetLastPlayedCard(), Card(c.card)) << c.label;
        } else {
            EXPECT_EQ(Values(hand), before) << c.label;
            EXPECT_EQ(hand.GetCardCount(), record.count) << c.label;
        }
    }
}

// Every refusal logs the one line: the suit led when another card of it is held, none named
// otherwise, and the suit of the card played.
TEST_F(HandTest, RefusalIsLoggedWithTheLeadSuitFound) {
    Hand hand = Make({S(2), D(4)});
    testing_support::LogCapture capture;
    EXPECT_EQ(hand.PlayCard(Card(S(2)), engine::kDiamonds, false, false), engine::kIllegalPlay);
    EXPECT_TRUE(capture.Contains(
        "PlayCard - Illegal play - found lead suit Diamonds when playing card suit Spades"));
    // The exit line logs the numeric result code.
    EXPECT_TRUE(capture.Contains("PlayCard - End. result = -2147454970"));

    struct Case {
        const char* label;
        std::function<engine::ResultCode()> play;
        const char* line;
    };
    // Each closure builds its own hand, so every refusal is logged from a clean start.
    const Case cases[] = {
        {"a spade led before spades are broken",
         [this] {
             return Make({S(2), S(5), D(4)}).PlayCard(Card(S(2)), engine::kNoSuit, true, false);
         },
         "PlayCard - Illegal play - found lead suit Spades when playing card suit Spades"},
        {"a heart led before hearts are broken",
         [this] {
             // Hearts refusals leave the lead suit blank in the log line, hence the double space.
             return Make({H(4), D(5)}).HeartsPlayCard(Card(H(4)), engine::kNoSuit, false, false);
         },
         "HeartsPlayCard - Illegal play - found lead suit  when playing card suit Hearts"},
        {"a heart in the first trick",
         [this] {
             return Make({H(4), D(5)}).HeartsPlayCard(Card(H(4)), engine::kClubs, false, true);
         },
         "HeartsPlayCard - Illegal play - found lead suit  when playing card suit Hearts"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture refusal;
        EXPECT_EQ(c.play(), engine::kIllegalPlay) << c.label;
        EXPECT_TRUE(refusal.Contains(c.line)) << c.label;
    }
}

// The lead test looks at the cards left at that moment: after the heart goes, only spades remain,
// so a spade may be led unbroken.
TEST_F(HandTest, SpadeLeadStaysLegalWhenOnlySpadesAreLeftAfterPlay) {
    Hand hand = Make({S(2), S(9), H(6)});
    ASSERT_EQ(hand.PlayCard(Card(H(6)), engine::kHearts, true, false), engine::kSuccess);
    EXPECT_EQ(hand.PlayCard(Card(S(9)), engine::kNoSuit, true, false), engine::kSuccess);
}

struct HeartsCase {
    const char* label;
    std::vector<int32_t> cards;
    int32_t card;
    int32_t lead_suit;
    bool hearts_broken;
    bool first_trick;
    int32_t expected;
};

// For HeartsPlayCard the flags are whether hearts are broken and whether this is the first trick.
// The first lead must be the two of clubs. On the first trick no heart and no queen of spades may
// be discarded, unless the hand holds only such cards.
TEST_F(HandTest, HeartsPlayRules) {
    const HeartsCase cases[] = {
        {"first lead is the two of clubs",
         {C(2), C(9), H(4)},
         C(2),
         engine::kNoSuit,
         false,
         true,
         engine::kSuccess},
        {"first lead of another club",
         {C(2), C(9), H(4)},
         C(9),
         engine::kNoSuit,
         false,
         true,
         engine::kIllegalPlay},
        {"first lead of a card not held",
         {C(9)},
         C(2),
         engine::kNoSuit,
         false,
         true,
         engine::kCardNotInHand},
        {"void in clubs may not discard a heart on the first trick",
         {H(4), D(5)},
         H(4),
         engine::kClubs,
         false,
         true,
         engine::kIllegalPlay},
        {"nor the queen of spades",
         {S(12), D(5)},
         S(12),
         engine::kClubs,
         false,
         true,
         engine::kIllegalPlay},
        {"a diamond is fine", {H(4), D(5)}, D(5), engine::kClubs, false, true, engine::kSuccess},
        {"only points left on the first trick",
         {H(4), S(12)},
         S(12),
         engine::kClubs,
         false,
         true,
         engine::kSuccess},
        {"must follow clubs",
         {C(5), D(5)},
         D(5),
         engine::kClubs,
         false,
         true,
         engine::kIllegalPlay},
        {"heart lead before hearts are broken",
         {H(4), D(5)},
         H(4),
         engine::kNoSuit,
         false,
         false,
         engine::kIllegalPlay},
        {"heart lead once broken",
         {H(4), D(5)},
         H(4),
         engine::kNoSuit,
         true,
         false,
         engine::kSuccess},
        {"heart lead holding only hearts",
         {H(4), H(9)},
         H(4),
         engine::kNoSuit,
         false,
         false,
         engine::kSuccess},
        {"heart discard later on",
         {H(4), D(5)},
         H(4),
         engine::kClubs,
         false,
         false,
         engine::kSuccess},
        {"queen of spades led later",
         {S(12), D(5)},
         S(12),
         engine::kNoSuit,
         false,
         false,
         engine::kSuccess},
    };
    // Only a legal play reduces the count by one.
    for (const HeartsCase& c : cases) {
        Hand hand(log_, "SHCD");
        HandCardsSt record;
        for (int32_t card : c.cards) {
            record.cards[static_cast<size_t>(record.count++)] = card;
        }
        ASSERT_TRUE(hand.SetFromRecord(record));
        EXPECT_EQ(hand.HeartsPlayCard(Card(c.card), c.lead_suit, c.hearts_broken, c.first_trick),
                  c.expected)
            << c.label;
        EXPECT_EQ(hand.GetCardCount(), record.count - (c.expected == engine::kSuccess ? 1 : 0))
            << c.label;
    }
}

// Undo puts the played card back in its old slot, so the order matches the state before the play.
TEST_F(HandTest, UndoPlayRestoresTheOrderOnceOnly) {
    Hand hand = Make({S(14), S(10), H(7), C(3), D(9)});
    const std::vector<int32_t> before = Values(hand);
    ASSERT_EQ(hand.PlayCard(Card(H(7)), engine::kNoSuit, false, false), engine::kSuccess);
    EXPECT_EQ(hand.GetCardCount(), 4);
    EXPECT_TRUE(hand.UndoPlay());
    EXPECT_EQ(Values(hand), before);
    EXPECT_EQ(hand.GetCardCount(), 5);
    // Undo restores the card but keeps it recorded as the last played card.
    EXPECT_EQ(hand.GetLastPlayedCard(), Card(H(7)));
    // A second undo would hold the card twice.
    EXPECT_FALSE(hand.UndoPlay());
    EXPECT_EQ(Values(hand), before);
}

TEST_F(HandTest, UndoPlayRefusesWhenNothingWasPlayed) {
    Hand empty(log_, "SHCD");
    EXPECT_FALSE(empty.UndoPlay());
    EXPECT_EQ(empty.GetCardCount(), 0);

    // A full hand whose record names a last played card cannot take it back.
    HandCardsSt record =
        Record({S(2), S(3), S(4), S(5), S(6), S(7), S(8), S(9), S(10), S(11), S(12), S(13), S(14)});
    record.last_played = H(2);
    record.last_index = 3;
    Hand full(log_, record, "SHCD");
    EXPECT_FALSE(full.UndoPlay());
    EXPECT_EQ(full.GetCardCount(), 13);
}

// CopyFrom carries the last play across, so the copy can undo a play it never made.
TEST_F(HandTest, CopyFromTakesCardsAndLastPlay) {
    Hand source = Make({S(14), H(7)});
    ASSERT_EQ(source.PlayCard(Card(H(7)), engine::kNoSuit, false, false), engine::kSuccess);
    Hand copy(log_, "SHCD");
    copy.CopyFrom(source);
    EXPECT_EQ(Values(copy), Values(source));
    EXPECT_TRUE(copy.UndoPlay());
    // The undone heart joins the ace of spades, giving two cards.
    EXPECT_EQ(copy.GetCardCount(), 2);
}

}  // namespace
