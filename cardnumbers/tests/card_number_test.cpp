/*
 * Checks the engine's card numbers at each suit's two and ace and just outside 1 to 52. It also
 * checks that the controls' cards 0 to 51 follow the same suit and rank order.
 */
#include "cardnumbers/card_number.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CardNumber, SuitRankAndTheControlsCard) {
    const struct {
        int32_t value;
        int32_t suit;
        int32_t rank;
    } cases[] = {
        {1, kClubs, 2},   {13, kClubs, 14},  {14, kDiamonds, 2}, {26, kDiamonds, 14},
        {27, kHearts, 2}, {39, kHearts, 14}, {40, kSpades, 2},   {52, kSpades, 14},
        {0, kNoSuit, 0},  {53, kNoSuit, 0},  {-1, kNoSuit, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SuitOfCardValue(c.value), c.suit) << c.value;
        EXPECT_EQ(RankOfCardValue(c.value), c.rank) << c.value;
        // The round trip holds even for 0, 53 and -1, because both conversions only add or
        // subtract 1.
        EXPECT_EQ(CardValueOfControlCard(ControlCardOfValue(c.value)), c.value) << c.value;
    }
    // The controls order their cards the same way from 0: suit = card / 13, rank = card % 13.
    for (int32_t card = 0; card < 52; ++card) {
        const int32_t value = CardValueOfControlCard(card);
        // For example, card 27 is value 28, which gives suit 27 / 13 = 2 (hearts) and rank 27 % 13
        // + 2 = 3.
        EXPECT_EQ(SuitOfCardValue(value), card / 13) << card;
        EXPECT_EQ(RankOfCardValue(value), card % 13 + 2) << card;
    }
}

}  // namespace
}  // namespace engine
