#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/edition.h"

// The robots' short, deterministic rules: what a robot calls, bets, passes and plays. Each
// answer depends on the robot's own cards and what the table has seen, never on chance.
namespace testserver {

// The spades bets beyond the numbers: nil and double nil.
inline constexpr int32_t kNil = 0;
inline constexpr int32_t kDoubleNil = 14;

// High-card points: ace 4, king 3, queen 2, jack 1.
int Points(std::span<const Card> hand);
// No singleton or void and at most one doubleton.
bool Balanced(std::span<const Card> hand);

// A bridge call for `seat`. A robot makes one bid at most: it raises its partner's suit with
// three cards of it and 6 points or more (one level above the partner's bid, at most the four
// level); otherwise, while its side has not bid, it opens 1NT with 15 to 17 points and a
// balanced hand, or its longest suit (the higher of two as long) at the one level with 12
// points or more. Everything else is a pass.
BidSeq Call(std::span<const Card> hand, const BidCollection& auction, Direction seat,
            Direction dealer, int32_t board_id);

// A spades bet: an ace, a king with a second card of its suit, a queen with two more, and every
// spade beyond the third each count a trick. No trick and no spade above the ten bets nil, and
// also no card above the nine double nil. `partner_bet` (-1 before the partner bets) limits the
// bet so that the two never pass thirteen tricks.
int32_t Bet(std::span<const Card> hand, int32_t partner_bet);

// Hearts: the three highest cards, the highest rank first.
std::array<int32_t, 3> PassedCards(std::span<const Card> hand);

// What the play has reached when a robot chooses its card.
struct PlayState {
    engine::Edition::Game edition = engine::Edition::Game::kBridge;
    // The suit led to the trick; engine::kNoSuit when the robot leads.
    int32_t lead_suit = 4;
    bool first_trick = false;
    // Spades (in spades) or point cards (in hearts) have been played.
    bool broken = false;
};

// The lowest card the rules allow. In hearts a robot that cannot follow suit gets rid of the
// queen of spades, else its highest heart, else its highest card.
int32_t CardToPlay(std::span<const Card> hand, const PlayState& state);

}  // namespace testserver
