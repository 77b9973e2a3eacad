/*
 * Deals one board the same way each time for the same number and seed. The cards 1 to 52 are
 * shuffled with a Mersenne Twister, and each seat takes the next 13 cards of the deck, sorted
 * ascending.
 */
#include "testserver/deal.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "tabula1/engine/rules/direction.h"

namespace testserver {

BoardInfoSt DealBoard(int32_t board_number, uint32_t seed) {
    std::array<int32_t, 52> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    std::seed_seq seeds{seed, static_cast<uint32_t>(board_number)};
    // With seed 0 the engine is seeded with the board number alone, so an unseeded board 7 is
    // always the same deal.
    std::mt19937 shuffle =
        seed == 0 ? std::mt19937(static_cast<uint32_t>(board_number)) : std::mt19937(seeds);
    std::shuffle(deck.begin(), deck.end(), shuffle);
    BoardInfoSt board;
    board.board_number = board_number;
    board.board_id = board_number;
    board.vulnerability_given = 1;
    board.vulnerability = engine::GetBoardVulnerability(board_number);
    for (size_t seat = 0; seat < board.hands.size(); ++seat) {
        HandCardsSt& hand = board.hands[seat];
        // Seat s takes deck positions 13·s to 13·s+12; for example, seat 2 gets positions 26 to
        // 38.
        std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(13 * seat), 13, hand.cards.begin());
        std::sort(hand.cards.begin(), hand.cards.end());
        hand.count = HandCardsSt::kMaxCards;
    }
    return board;
}

}  // namespace testserver
