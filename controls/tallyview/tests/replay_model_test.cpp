/*
 * Tests ReplayModel, the state behind a replay view: the seat rotation from the bottom direction,
 * hand layout and dummy arrangement, result and commentary texts, the per-trick play list, and the
 * Spades and Hearts panels. Each test builds a fresh model, drives it through its setters, and
 * reads back derived texts or screen values, so the expected strings fix exact spacing and
 * separators. Setters answer S_OK or E_INVALIDARG, and several checks show that a refused value is
 * still stored while the state derived from the last accepted value stays in force.
 */
#include "controls/tallyview/replay_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using tallyview::LaidCard;
using tallyview::PlayRecord;
using tallyview::ReplayModel;
using testing::ElementsAre;

// A hand text from card values.
std::string Hand(std::initializer_list<int> values) {
    // Each value becomes one char, so card code 1 becomes '\x01'; the model reads a hand as one
    // byte per card.
    std::string text;
    for (const int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

// Clubs 2-4, diamonds 2-4, hearts 2-4, spades 2-5: four runs in that order.
const std::string kFourSuits = Hand({1, 2, 3, 14, 15, 16, 27, 28, 29, 40, 41, 42, 43});

// Collects the indices of laid cards flagged gap_before, so breaks after the third, sixth and
// ninth card yield {3, 6, 9}.
std::vector<int> Gaps(const std::vector<LaidCard>& laid) {
    std::vector<int> gaps;
    for (size_t at = 0; at < laid.size(); ++at) {
        if (laid[at].gap_before) {
            gaps.push_back(static_cast<int>(at));
        }
    }
    return gaps;
}

TEST(ReplayModelTest, TheRotationPlacesHandsDealerAndVulnerability) {
    ReplayModel model;
    // With bottom 0 the screen slots map in order to directions 0 to 3, and dealer 3 then lands on
    // screen slot 1.
    ASSERT_EQ(model.SetBottom(0), S_OK);
    EXPECT_EQ(model.DirectionAt(ReplayModel::kBottom), 0);
    EXPECT_EQ(model.DirectionAt(ReplayModel::kLeft), 1);
    EXPECT_EQ(model.DirectionAt(ReplayModel::kTop), 2);
    EXPECT_EQ(model.DirectionAt(ReplayModel::kRight), 3);
    ASSERT_EQ(model.SetDealer(3), S_OK);
    EXPECT_EQ(model.ScreenDealer(), 1);
    model.SetVulnerability(1);
    EXPECT_EQ(model.ScreenVulnerability(), 1);

    // With bottom 1, vulnerability codes 1 and 2 swap on screen while 0 and 3 keep their values;
    // the loop checks each pair.
    ASSERT_EQ(model.SetBottom(1), S_OK);
    for (const auto& [given, shown] : {std::pair{0, 0}, {1, 2}, {2, 1}, {3, 3}}) {
        model.SetVulnerability(static_cast<int16_t>(given));
        EXPECT_EQ(model.ScreenVulnerability(), shown) << given;
    }

    // Refused values are stored, but the rotation and the dealer in force stay.
    EXPECT_EQ(model.SetBottom(5), E_INVALIDARG);
    // bottom() returns the refused 5 while DirectionAt still uses the last accepted bottom, 1.
    EXPECT_EQ(model.bottom(), 5);
    EXPECT_EQ(model.DirectionAt(ReplayModel::kBottom), 1);
    // East at the bottom puts the West dealer at the top.
    EXPECT_EQ(model.ScreenDealer(), 0);
    // A dealer out of range sits in no slot: the board panel shows it at the bottom.
    EXPECT_EQ(model.SetDealer(-1), E_INVALIDARG);
    EXPECT_EQ(model.dealer(), -1);
    EXPECT_EQ(model.ScreenDealer(), 2);
}

TEST(ReplayModelTest, EverySeatArgumentIsRangeChecked) {
    ReplayModel model;
    // The three values test both bounds and the largest int16 value, and every seat-taking setter
    // refuses each of them.
    for (const int seat : {-1, 4, 32767}) {
        EXPECT_EQ(model.SetName(seat, "x"), E_INVALIDARG);
        EXPECT_EQ(model.SetMark(seat, 1), E_INVALIDARG);
        EXPECT_EQ(model.SetHand(seat, kFourSuits), E_INVALIDARG);
        EXPECT_EQ(model.SetMade(seat, 3, 4), E_INVALIDARG);
        EXPECT_EQ(model.SetPassedCards(seat, 1, 2, 3), E_INVALIDARG);
    }
    // A mark outside 0 to 3 changes nothing.
    EXPECT_EQ(model.SetMark(2, 9), S_OK);
    EXPECT_EQ(model.mark(2), ReplayModel::kNoMark);
    // Card codes outside 1 to 52 are not laid out.
    ASSERT_EQ(model.SetHand(2, Hand({1, 60, 2})), S_OK);
    EXPECT_EQ(model.LaidOut(ReplayModel::kBottom).size(), 2u);
}

TEST(ReplayModelTest, HandsAreLaidOutWithAGapBeforeEachNewSuit) {
    ReplayModel model;
    // The four runs of kFourSuits give suit changes before positions 3, 6 and 9.
    ASSERT_EQ(model.SetHand(2, kFourSuits), S_OK);
    const std::vector<LaidCard> laid = model.LaidOut(ReplayModel::kBottom);
    ASSERT_EQ(laid.size(), 13u);
    // LaidCard.card is zero-based: card code 1 is laid as card 0.
    EXPECT_EQ(laid[0].card, 0);
    EXPECT_THAT(Gaps(laid), ElementsAre(3, 6, 9));
    // This hand has no diamonds (four clubs, four hearts, five spades), so gaps fall only at 4 and
    // 8 and the void adds no extra gap.
    ASSERT_EQ(model.SetHand(2, Hand({1, 2, 3, 4, 27, 28, 29, 30, 40, 41, 42, 43, 44})), S_OK);
    EXPECT_THAT(Gaps(model.LaidOut(ReplayModel::kBottom)), ElementsAre(4, 8));
}

TEST(ReplayModelTest, TheDummyIsArrangedForTheTrumpOnlyAfterTheResult) {
    struct Case {
        std::string result;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"4C= S", {40, 14, 1, 27}}, {"4D= S", {27, 1, 14, 40}},  {"4H= S", {14, 1, 27, 40}},
        {"4S= S", {1, 14, 27, 40}}, {"3NT= S", {1, 14, 27, 40}},
    };
    for (const Case& c : cases) {
        ReplayModel model;
        // Before any result no dummy is known, so the hand is stored exactly as given.
        ASSERT_EQ(model.SetHand(0, kFourSuits), S_OK);
        EXPECT_EQ(model.hand(0), kFourSuits) << "put before the result";
        // AddResult takes the result text, score, result number, mode letter, adjusted flag and
        // adjustment reason; declarer S makes seat 0 dummy.
        ASSERT_EQ(model.AddResult(c.result, 420, 5, 'I', 0, ""), S_OK);
        EXPECT_EQ(model.dummy(), 0) << c.result;
        // Setting the hand again now that seat 0 is dummy reorders its suit runs by the trump; for
        // a clubs contract the runs come out spades, diamonds, clubs, hearts.
        ASSERT_EQ(model.SetHand(0, kFourSuits), S_OK);
        const std::string hand = model.hand(0);
        ASSERT_EQ(hand.size(), 13u);
        std::vector<int> firsts;
        for (size_t at = 0; at < hand.size(); ++at) {
            // (code - 1) / 13 is the suit index of a card, so code 29 gives index 2; a new index
            // starts a run, recorded by its lowest code, 27 here.
            if (at == 0 || (hand[at] - 1) / 13 != (hand[at - 1] - 1) / 13) {
                firsts.push_back((hand[at] - 1) / 13 * 13 + 1);
            }
        }
        EXPECT_EQ(firsts, c.order) << c.result;
    }
    // A void leaves an empty run; a text in no suit order is left as it is.
    ReplayModel model;
    // Declarer N makes seat 2 the dummy.
    ASSERT_EQ(model.AddResult("4H= N", 0, 0, 'M', 0, ""), S_OK);
    EXPECT_EQ(model.dummy(), 2);
    ASSERT_EQ(model.SetHand(2, Hand({1, 2, 27, 40})), S_OK);
    // For a hearts contract the hearts run moves first and clubs follows; the missing diamonds
    // leave nothing between them.
    EXPECT_EQ(model.hand(2), Hand({27, 1, 2, 40}));
    // Suits that switch back and forth form no single order of runs, so the text is kept
    // unchanged.
    ASSERT_EQ(model.SetHand(2, Hand({1, 14, 1, 14, 1})), S_OK);
    EXPECT_EQ(model.hand(2), Hand({1, 14, 1, 14, 1}));
}

TEST(ReplayModelTest, ResultLines) {
    ReplayModel model;
    ASSERT_EQ(model.AddResult("4S+1 S", 450, 7, 'I', 0, ""), S_OK);
    // line1 joins result text and score with a space; line2 starts with a newline, then the result
    // number and " IMP" for mode 'I'.
    EXPECT_EQ(model.line1(), "4S+1 S 450");
    EXPECT_EQ(model.line2(), "\n7 IMP");

    ReplayModel adjusted;
    ASSERT_EQ(adjusted.AddResult("3NT-1 E", -100, -3, 'M', 1, "slow play"), S_OK);
    // Adjusted flag 1 prefixes "Adjusted: "; mode 'M' gives " %", and the reason follows in
    // parentheses after a newline, with a leading comma before the number.
    EXPECT_EQ(adjusted.line1(), "Adjusted: 3NT-1 E -100");
    EXPECT_EQ(adjusted.line2(), ", -3 %\n(slow play) ");
    // Declarer E makes seat 3 the dummy.
    EXPECT_EQ(adjusted.dummy(), 3);

    ReplayModel money;
    // In money play each result drops its declarer letter, and a second result's line is appended
    // to the first with no separator.
    money.SetMoneyPlay(true, false, 2, false);
    ASSERT_EQ(money.AddResult("4S+1 S", 450, 7, 'I', 0, ""), S_OK);
    ASSERT_EQ(money.AddResult("All pass", 0, 0, 'I', 0, ""), S_OK);
    EXPECT_EQ(money.line1(), "4S+1  450All pass 0");

    ReplayModel refused;
    // Empty text with mode 'X' is refused yet still written: line1 is " 0", line2 carries no unit,
    // and no dummy is set.
    EXPECT_EQ(refused.AddResult("", 0, 2, 'X', 0, ""), E_INVALIDARG);
    EXPECT_EQ(refused.line1(), " 0");
    EXPECT_EQ(refused.line2(), "\n2 ");
    EXPECT_EQ(refused.dummy(), -1);
}

TEST(ReplayModelTest, ThePlayListHasARowPerTrickAndStarsTheWinner) {
    ReplayModel model;
    for (int16_t n = 0; n < 8; ++n) {
        // Eight cards of suit 3 from seats 0 to 3 in turn fill two tricks; card 5 has rank 12 and
        // third field 1, so it shows as "QS*".
        ASSERT_EQ(model.AddCard({static_cast<int16_t>(n == 5 ? 12 : 2 + n), 3,
                                 static_cast<int16_t>(n == 5 ? 1 : 0), static_cast<int16_t>(n % 4),
                                 0, 0}),
                  S_OK);
    }
    ASSERT_EQ(model.play_rows().size(), 2u);
    EXPECT_THAT(model.play_rows()[0], ElementsAre("1", "2S", "3S", "4S", "5S"));
    EXPECT_THAT(model.play_rows()[1], ElementsAre("2", "6S", "QS*", "8S", "9S"));
    // Filling up to 52 cards yields 13 rows; a 53rd card is refused and the count stays at 52.
    for (int n = 8; n < 52; ++n) {
        ASSERT_EQ(model.AddCard({14, 0, 0, static_cast<int16_t>(n % 4), 0, 0}), S_OK);
    }
    EXPECT_EQ(model.AddCard({14, 0, 0, 0, 0, 0}), E_INVALIDARG);
    EXPECT_EQ(model.play_rows().size(), 13u);
    EXPECT_EQ(model.cards().size(), 52u);

    // A card of no seat keeps its place in its trick, in no column.
    ReplayModel early;
    // The seat-7 card is refused yet still counts as the first card of trick one, so the next
    // three complete that trick and the seat-0 card opens trick two.
    EXPECT_EQ(early.AddCard({14, 3, 1, 7, 0, 0}), E_INVALIDARG);
    for (int16_t seat = 1; seat < 4; ++seat) {
        ASSERT_EQ(early.AddCard({2, 0, 0, seat, 0, 0}), S_OK);
    }
    ASSERT_EQ(early.AddCard({3, 0, 0, 0, 0, 0}), S_OK);
    EXPECT_THAT(early.play_rows()[0], ElementsAre("1", "", "2C", "2C", "2C"));
    EXPECT_THAT(early.play_rows()[1], ElementsAre("2", "3C", "", "", ""));
}

TEST(ReplayModelTest, CommentaryCarriesTheNameKnownWhenItIsSet) {
    ReplayModel model;
    model.SetCommentary("Early");
    // With no commentator set, the signature line is appended with an empty name.
    EXPECT_EQ(model.commentary(), "Early\r\n  Name of commentator  - ");
    model.SetCommentator("Vera");
    model.SetCommentary("Good lead");
    EXPECT_EQ(model.commentary(), "Good lead\r\n  Name of commentator  - Vera");
    // Empty commentary gives an empty text, with no signature line.
    model.SetCommentary("");
    EXPECT_EQ(model.commentary(), "");
}

TEST(ReplayModelTest, SpadesPanels) {
    ReplayModel model;
    model.SetSpades();
    const int bids[4] = {0, 14, 7, 12};
    for (int seat = 0; seat < 4; ++seat) {
        // SetMade takes the seat, the made count, then the bid: bid 0 shows as "N" and bid 14 as
        // "DN". The panel lists North (seat 0), South (2), East (1), West (3).
        ASSERT_EQ(model.SetMade(seat, seat + 1, bids[seat]), S_OK);
    }
    // Arguments are bonuses NS and EW, bags NS and EW, scores NS and EW, then penalties NS and EW.
    model.SetSpadesScores(10, 20, 3, 4, 150, -80, 0, -100);
    ReplayModel::SpadesPanel panel = model.Spades();
    EXPECT_EQ(panel.bids,
              "          Bid - Made:\rNorth :   N      1\rSouth :   7      3\r"
              "East    : DN      2\rWest  : 12      4\r");
    EXPECT_EQ(panel.scores, " Scores: \r\rNorth-South : 150\rEast-West : -80\r");
    EXPECT_EQ(panel.bonuses, " Bonus: \r\rNorth-South : 10\rEast-West : 20\r");
    EXPECT_EQ(panel.penalties, " Penalty: \r\rNorth-South : 0\rEast-West : -100\r");
    EXPECT_EQ(panel.bags, " Bags: \r\rNorth-South : 3\rEast-West : 4\r");

    // With these values both the penalty and the bag panels come out empty.
    model.SetSpadesScores(10, 20, -1, -1, 150, -80, 0, 0);
    EXPECT_EQ(model.Spades().penalties, "");
    EXPECT_EQ(model.Spades().bags, "");

    // In money play seats are relabelled from the viewer: seat 1 is "You", seat 3 "Partner", seat
    // 0 "RHO", seat 2 "LHO", and the You-Partner pair reports the East-West figures.
    model.SetMoneyPlay(true, false, 1, false);
    panel = model.Spades();
    EXPECT_EQ(panel.bids,
              "            Bid - Made:\r   RHO  :   N      1\r   You  : DN      2\r"
              "   LHO  :   7      3\rPartner : 12      4\r");
    EXPECT_EQ(panel.bonuses, " Bonus: \r\rYou-Partner : 20\r LHO - RHO : 10\r");
    EXPECT_EQ(panel.scores, " Scores: \r\rYou-Partner : -80\r LHO - RHO : 150\r");
}

TEST(ReplayModelTest, HeartsPassedCards) {
    ReplayModel model;
    model.SetHearts();
    EXPECT_EQ(model.PassedCards(), "Cards were not passed in this hand.");
    EXPECT_EQ(model.PassArrow(), 0);
    // Passed card codes run from 1 ("2C") to 52 ("AS"); 26 is "AD".
    ASSERT_EQ(model.SetPassedCards(0, 1, 26, 52), S_OK);
    EXPECT_EQ(model.passed_cards(0), "2C; AD; AS");
    // Codes 0 and 53 give empty names, but their separators are kept; 9 is "10C".
    ASSERT_EQ(model.SetPassedCards(1, 0, 9, 53), S_OK);
    EXPECT_EQ(model.passed_cards(1), "; 10C; ");
    // Each pass direction 0 to 2 gives its own arrow value, as listed.
    for (const auto& [direction, arrow] : {std::pair{0, 231}, {1, 229}, {2, 230}}) {
        model.SetPassDirection(direction);
        EXPECT_EQ(model.PassArrow(), arrow);
    }
    // The list runs North, East, South, West, and seats with no passed cards show an empty entry.
    EXPECT_EQ(model.PassedCards(),
              "       Passed cards:\rNorth  : 2C; AD; AS\rEast    : ; 10C; \rSouth : \rWest  : \r");
    // A direction out of range is stored: the cards passed show, under no arrow.
    model.SetPassDirection(7);
    EXPECT_EQ(model.pass_direction(), 7);
    EXPECT_EQ(model.PassArrow(), 0);
    EXPECT_THAT(model.PassedCards(), testing::StartsWith("       Passed cards:\r"));
}

TEST(ReplayModelTest, TheBoardPanelByEdition) {
    ReplayModel model;
    ASSERT_EQ(model.SetBottom(1), S_OK);
    model.SetVulnerability(1);
    model.SetBoardId(12);
    // The panel rotates vulnerability as ScreenVulnerability does: with bottom 1, code 1 shows as
    // 2.
    EXPECT_EQ(model.Panel().vulnerability, 2);
    model.SetMoneyPlay(true, false, 1, false);
    // money_mode follows the second SetMoneyPlay argument.
    EXPECT_EQ(model.Panel().money_mode, 0);
    model.SetMoneyPlay(true, true, 1, false);
    EXPECT_EQ(model.Panel().money_mode, 1);
    model.SetSpades();
    // Spades forces the panel's vulnerability to 0 but keeps the board id.
    EXPECT_EQ(model.Panel().vulnerability, 0);
    EXPECT_EQ(model.Panel().board_id, 12);
}

}  // namespace
