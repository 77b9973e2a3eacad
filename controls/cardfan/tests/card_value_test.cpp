/*
 * Checks that CardValue maps engine values 1 to 52 onto suits 0 to 3 in runs of thirteen, and that
 * 0 and 53 give suit 4.
 */
#include "controls/cardfan/card_value.h"

#include <gtest/gtest.h>

namespace cardfan {
namespace {

TEST(CardValue, SuitsByTheEngineValue) {
    const std::pair<int, int> cases[] = {{1, 0},  {13, 0}, {14, 1}, {26, 1}, {27, 2},
                                         {39, 2}, {40, 3}, {52, 3}, {0, 4},  {53, 4}};
    for (const auto& [value, suit] : cases) {
        EXPECT_EQ(CardValue(value).Suit(), suit) << "value " << value;
    }
}

}  // namespace
}  // namespace cardfan
