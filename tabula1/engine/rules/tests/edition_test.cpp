/*
 * Tests Edition::Of, which turns a set of interface flags into a game and a mask of option bits.
 */
#include "tabula1/engine/rules/edition.h"

#include <gtest/gtest.h>

namespace {

using engine::Edition;

// Each flag an interface gives lands on its own room; spades wins over hearts.
TEST(Edition, OfReadsEachFlag) {
    using Game = Edition::Game;
    const struct {
        Edition::Flags flags;
        Edition expected;
    } cases[] = {
        {{}, Edition(Game::kBridge, 0)},
        {{.spades = true, .hearts = true}, Edition(Game::kSpades, 0)},
        {{.hearts = true, .money = true}, Edition(Game::kHearts, Edition::kMoney)},
        {{.rubber = true}, Edition(Game::kBridge, Edition::kRubber)},
        {{.tournament = true, .teaching = true},
         Edition(Game::kBridge, Edition::kTournament | Edition::kTeaching)},
        {{.spades = true, .vugraph = true}, Edition(Game::kSpades, Edition::kVugraph)},
    };
    // An empty flag set gives bridge with no options; game flags pick the game, and every other
    // flag adds its own option bit.
    for (const auto& c : cases) {
        EXPECT_EQ(Edition::Of(c.flags), c.expected);
    }
}

}  // namespace
