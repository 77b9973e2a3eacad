/*
 * Tests the bet-box model. A table of cases either sets a legal bet or refreshes, then checks one
 * button's availability against the bet it reports. Two further tests check the starting state and
 * the picture list.
 */
#include "controls/betpad/bet_box_model.h"

#include <gtest/gtest.h>

namespace betpad {
namespace {

struct BetCase {
    const char* name;
    std::optional<short> legal_bet;  // none: Refresh
    int button;
    std::optional<BetCodes> reported;
};

class BetClickTest : public testing::TestWithParam<BetCase> {};

TEST_P(BetClickTest, ReportsAvailableBetsOnly) {
    const BetCase& c = GetParam();
    BetBoxModel box;
    // The limit is lowered first, so that the Refresh cases prove Refresh raises it back to 13.
    box.SetLegalBet(2);
    if (c.legal_bet) {
        box.SetLegalBet(*c.legal_bet);
    } else {
        box.Refresh();
    }
    // Availability must agree with whether a bet is reported, which keeps IsAvailable and Click
    // consistent with each other.
    EXPECT_EQ(box.IsAvailable(c.button), c.reported.has_value());
    EXPECT_EQ(box.Click(c.button), c.reported);
}

// A legal bet of -1 leaves even nil unavailable, since 200 minus 200 is 0, which is above -1. A
// legal bet of 0 still leaves nil open.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetClickTest,
    testing::Values(BetCase{"FourUpToFour", 4, 204, BetCodes{0, 4, 0, 0}},
                    BetCase{"FiveAboveFour", 4, 205, std::nullopt},
                    BetCase{"ThirteenAboveFour", 4, 213, std::nullopt},
                    BetCase{"NilUnderFour", 4, 200, BetCodes{0, 0, 1, 0}},
                    BetCase{"NilUnderZero", 0, 200, BetCodes{0, 0, 1, 0}},
                    BetCase{"NilUnderNegative", -1, 200, std::nullopt},
                    BetCase{"ThirteenAfterRefresh", std::nullopt, 213, BetCodes{0, 13, 0, 0}},
                    BetCase{"OneAfterRefresh", std::nullopt, 201, BetCodes{0, 1, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(BetBoxModelTest, AllBetsAvailableAtFirst) {
    BetBoxModel box;
    EXPECT_EQ(box.highest_legal_bet(), 13);
    // Ids 199 and 214 fall outside 0 to 13 once 200 is subtracted, so Click refuses them even with
    // every bet open.
    EXPECT_EQ(box.Click(199), std::nullopt);
    EXPECT_EQ(box.Click(214), std::nullopt);
}

TEST(BetBoxModelTest, PicturesOfEveryBet) {
    const std::vector<BetPictures> pictures = BetBoxModel::Pictures();
    ASSERT_EQ(pictures.size(), 14u);
    EXPECT_EQ(pictures[0].key, 200);
    EXPECT_EQ(pictures[0].normal, 253);
    EXPECT_EQ(pictures[0].not_available, 269);
    for (int bet = 1; bet <= 13; ++bet) {
        EXPECT_EQ(pictures[bet].key, 200 + bet);
        // For example, bet 5 must map to pictures 244 and 260.
        EXPECT_EQ(pictures[bet].normal, 239 + bet);
        EXPECT_EQ(pictures[bet].not_available, 255 + bet);
    }
}

}  // namespace
}  // namespace betpad
