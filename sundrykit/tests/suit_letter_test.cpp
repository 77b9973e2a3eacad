/*
 * Checks that 0 to 3 give C, D, H and S and that any other number gives "?".
 */
#include "sundrykit/suit_letter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SuitLetter, NamesTheFourSuitsAndNothingElse) {
    const std::pair<int, std::string> cases[] = {
        {0, "C"}, {1, "D"}, {2, "H"}, {3, "S"}, {4, "?"}, {-1, "?"}, {99, "?"},
    };
    for (const auto& [suit, letter] : cases) {
        EXPECT_EQ(SuitLetter(suit), letter) << suit;
    }
}

}  // namespace
