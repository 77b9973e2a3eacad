/*
 * Decides every robot action from its own hand and the table's state, with no randomness. Bridge
 * calls count points and suit lengths and test legality against the auction. Spades bets count
 * sure tricks, limited by the partner's bet. Hearts passes the top three cards. Card play starts
 * from the whole hand and narrows it rule by rule, never to nothing, then picks the lowest or
 * highest rank.
 */
#include "testserver/robot_rules.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "cardnumbers/card_number.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/playing.h"

namespace testserver {
namespace {

constexpr int32_t kAce = 14;
constexpr int32_t kKing = 13;
constexpr int32_t kQueen = 12;
constexpr int32_t kTen = 10;
constexpr int32_t kNine = 9;
constexpr int kOpeningPoints = 12;
constexpr int kRaisePoints = 6;
constexpr int kHighestRaise = 4;

int Length(std::span<const Card> hand, int32_t suit) {
    return static_cast<int>(std::count_if(
        hand.begin(), hand.end(), [&](const Card& card) { return card.GetSuit() == suit; }));
}

bool Holds(std::span<const Card> hand, int32_t suit, int32_t rank) {
    return std::any_of(hand.begin(), hand.end(), [&](const Card& card) {
        return card.GetSuit() == suit && card.GetRank() == rank;
    });
}

bool IsContractBid(const BidSeq& call) {
    return call.GetBid() >= engine::kStrainClubs && call.GetBid() <= engine::kStrainNoTrump;
}

// The lowest level at which `strain` may be bid now, if it is at most `highest`; 0 otherwise.
int32_t LowestLevel(const BidCollection& auction, int32_t strain, int32_t highest,
                    int32_t board_id) {
    // Tries levels from 1 upward, so the first legal level is returned; if only a level above
    // `highest` is legal, the result is 0.
    for (int32_t level = 1; level <= highest; ++level) {
        if (auction.IsLegalBid(BidSeq(strain, level, false, {}, board_id))) {
            return level;
        }
    }
    return 0;
}

bool IsPointCard(const Card& card) {
    return card.GetSuit() == engine::kHearts || card.GetValue() == Card::kQueenOfSpades;
}

}  // namespace

int Points(std::span<const Card> hand) {
    int points = 0;
    for (const Card& card : hand) {
        // Only ranks above ten count: ace 14 gives 4, king 3, queen 2, jack 1. A hand of ace, king
        // and jack gives 8.
        points += std::max(0, card.GetRank() - kTen);
    }
    return points;
}

bool Balanced(std::span<const Card> hand) {
    int doubletons = 0;
    for (int32_t suit = engine::kClubs; suit <= engine::kSpades; ++suit) {
        const int length = Length(hand, suit);
        // A void or singleton fails at once. A 4-3-3-3 hand passes, and 5-4-2-2 fails on its
        // second doubleton.
        if (length < 2) {
            return false;
        }
        doubletons += length == 2 ? 1 : 0;
    }
    return doubletons <= 1;
}

BidSeq Call(std::span<const Card> hand, const BidCollection& auction, Direction seat,
            Direction dealer, int32_t board_id) {
    const BidSeq pass(engine::kCallPass, 0, false, {}, board_id);
    const int32_t partner = RotateDirection(seat, 2);
    std::optional<BidSeq> partners_bid;
    for (int32_t index = 0; index < auction.GetCallCount(); ++index) {
        BidSeq call;
        // The dealer makes call 0 and each later call moves one seat round, so call 5 with dealer
        // North is by East if RotateDirection turns clockwise.
        const int32_t bidder = RotateDirection(dealer, index);
        if (!auction.GetBid(index, call) || !IsContractBid(call)) {
            continue;
        }
        // If this seat has already made a contract bid, every later call is a pass.
        if (bidder == seat) {
            return pass;
        }
        if (bidder == partner) {
            // The partner's latest contract bid wins, because later calls overwrite earlier ones.
            partners_bid = call;
        }
    }
    const int points = Points(hand);
    if (partners_bid) {
        const int32_t strain = partners_bid->GetBid();
        // A bid strain is its suit index plus one, so strain - 1 is the suit to count. The robot
        // never raises notrump.
        if (strain == engine::kStrainNoTrump || Length(hand, strain - 1) < 3 ||
            points < kRaisePoints) {
            return pass;
        }
        // Partner's 1♥ allows 2♥ at most. If an opponent has bid 2♠, then 3♥ would be needed,
        // which is above the cap, so the robot passes.
        const int32_t highest = std::min(partners_bid->GetLevel() + 1, kHighestRaise);
        const int32_t level = LowestLevel(auction, strain, highest, board_id);
        return level > 0 ? BidSeq(strain, level, false, {}, board_id) : pass;
    }
    if (points >= 15 && points <= 17 && Balanced(hand) &&
        LowestLevel(auction, engine::kStrainNoTrump, 1, board_id) == 1) {
        return BidSeq(engine::kStrainNoTrump, 1, false, {}, board_id);
    }
    if (points < kOpeningPoints) {
        return pass;
    }
    int32_t longest = engine::kSpades;
    // The scan goes from spades down and replaces the choice only on a strictly longer suit, so
    // with five hearts and five clubs, hearts is kept.
    for (int32_t suit = engine::kSpades; suit >= engine::kClubs; --suit) {
        if (Length(hand, suit) > Length(hand, longest)) {
            longest = suit;
        }
    }
    return LowestLevel(auction, longest + 1, 1, board_id) == 1
               ? BidSeq(longest + 1, 1, false, {}, board_id)
               : pass;
}

int32_t Bet(std::span<const Card> hand, int32_t partner_bet) {
    int32_t tricks = 0;
    for (int32_t suit = engine::kClubs; suit <= engine::kSpades; ++suit) {
        const int length = Length(hand, suit);
        tricks += Holds(hand, suit, kAce) ? 1 : 0;
        tricks += Holds(hand, suit, kKing) && length >= 2 ? 1 : 0;
        tricks += Holds(hand, suit, kQueen) && length >= 3 ? 1 : 0;
    }
    // ♠A K Q 7 6 counts 1 + 1 + 1 for the honours plus 2 for the fourth and fifth spades, 5
    // tricks.
    tricks += std::max(0, Length(hand, engine::kSpades) - 3);
    const bool partner_nil = partner_bet == kNil || partner_bet == kDoubleNil;
    const auto highest = [&](int32_t suit) {
        int32_t rank = 0;
        for (const Card& card : hand) {
            if (suit == engine::kNoSuit || card.GetSuit() == suit) {
                rank = std::max(rank, card.GetRank());
            }
        }
        return rank;
    };
    // Nil is never bet beside a partner who bet nil or double nil.
    if (tricks == 0 && !partner_nil && highest(engine::kSpades) <= kTen) {
        return highest(engine::kNoSuit) <= kNine ? kDoubleNil : kNil;
    }
    const int32_t room = Playing::kTricks - (partner_nil ? 0 : std::max(partner_bet, 0));
    // Partner bet 11 and 4 tricks counted leaves a room of 2, so the bet is 2. A bet is never
    // below 1, and a partner bet of -1 counts as 0.
    return std::clamp(tricks, 1, std::max(room, 1));
}

std::array<int32_t, 3> PassedCards(std::span<const Card> hand) {
    std::vector<Card> cards(hand.begin(), hand.end());
    // Cards are sorted by rank, highest first, with ties broken by card value. The hand must hold
    // at least three cards.
    std::sort(cards.begin(), cards.end(), [](const Card& one, const Card& other) {
        return std::pair(one.GetRank(), one.GetValue()) >
               std::pair(other.GetRank(), other.GetValue());
    });
    return {cards[0].GetValue(), cards[1].GetValue(), cards[2].GetValue()};
}

int32_t CardToPlay(std::span<const Card> hand, const PlayState& state) {
    if (hand.empty()) {
        return 0;
    }
    std::vector<Card> cards(hand.begin(), hand.end());
    const bool leads = state.lead_suit == engine::kNoSuit;
    // Each rule narrows the cards only where it leaves some, as the rules of play allow.
    const auto keep = [&cards](const auto& allowed) {
        // The rule is applied to a copy, and the hand is replaced only when the copy keeps a card,
        // so a rule nobody can obey is skipped.
        std::vector<Card> kept;
        std::copy_if(cards.begin(), cards.end(), std::back_inserter(kept), allowed);
        if (!kept.empty()) {
            cards = kept;
        }
    };
    keep([&](const Card& card) { return leads || card.GetSuit() == state.lead_suit; });
    // After the first filter the cards are all of the led suit if any were, so the front card
    // shows whether the robot can follow.
    const bool follows = !leads && cards.front().GetSuit() == state.lead_suit;
    if (state.edition == engine::Edition::Game::kHearts) {
        if (leads && state.first_trick) {
            keep([](const Card& card) { return card.GetValue() == Card::kTwoOfClubs; });
        }
        if (state.first_trick) {
            keep([](const Card& card) { return !IsPointCard(card); });
        }
        if (leads && !state.broken) {
            keep([](const Card& card) { return card.GetSuit() != engine::kHearts; });
        }
        if (!leads && !follows) {
            // Rid the hand of points: the queen of spades, then the highest heart.
            keep([](const Card& card) { return card.GetValue() == Card::kQueenOfSpades; });
            keep([](const Card& card) { return card.GetSuit() == engine::kHearts; });
            // If neither the queen of spades nor a heart is kept, the highest-ranked card left is
            // discarded.
            return std::max_element(cards.begin(), cards.end(),
                                    [](const Card& one, const Card& other) {
                                        return one.GetRank() < other.GetRank();
                                    })
                ->GetValue();
        }
    }
    if (state.edition == engine::Edition::Game::kSpades && leads && !state.broken) {
        keep([](const Card& card) { return card.GetSuit() != engine::kSpades; });
    }
    // Ties in rank go to the earliest such card in the hand's order.
    return std::min_element(
               cards.begin(), cards.end(),
               [](const Card& one, const Card& other) { return one.GetRank() < other.GetRank(); })
        ->GetValue();
}

}  // namespace testserver
