/*
 * Tests TrickCardModel: what drawing() yields for a new, cleared, set and hidden card, and which
 * cell face() picks. A face's cell is (card % 13) x 52 across and (card / 13) x 67 down.
 */
#include "controls/cardfan/trick_card_model.h"

#include <gtest/gtest.h>

namespace cardfan {
namespace {

using Drawing = TrickCardModel::Drawing;

TEST(TrickCardModel, ShowsNothingThenTheEmptyCardThenAFace) {
    TrickCardModel trick;
    EXPECT_EQ(trick.drawing(), Drawing::Nothing);
    trick.Clear();
    EXPECT_EQ(trick.card(), TrickCardModel::kEmptyCard);
    EXPECT_EQ(trick.drawing(), Drawing::EmptyCard);
    trick.SetTrickCard(51);
    EXPECT_EQ(trick.drawing(), Drawing::Face);
    EXPECT_EQ(trick.face(), (FaceCell{12 * 52, 3 * 67, 52, 67}));  // the ace of spades
    trick.SetTrickCard(14);
    EXPECT_EQ(trick.face(), (FaceCell{52, 67, 52, 67}));  // the three of diamonds
}

TEST(TrickCardModel, HidingKeepsTheCard) {
    TrickCardModel trick;
    trick.SetTrickCard(0);
    trick.ShowCtrl(false);
    EXPECT_EQ(trick.drawing(), Drawing::Nothing);
    EXPECT_EQ(trick.card(), 0);
    trick.ShowCtrl(true);
    EXPECT_EQ(trick.drawing(), Drawing::Face);
}

TEST(TrickCardModel, NumbersThatAreNoCardShowNothing) {
    TrickCardModel trick;
    // Neither -1 nor values outside 0 to 51 show anything, and the empty-card state is lost once
    // another number is set.
    for (int16_t card : {-1, -2, 52, 1000}) {
        trick.SetTrickCard(card);
        EXPECT_EQ(trick.drawing(), Drawing::Nothing) << card;
    }
}

}  // namespace
}  // namespace cardfan
