/*
 * Turns the numbers of a spades board sheet and a final sheet into the strings their windows show.
 * BoardTextsOf writes each seat's bet and tricks, then sums them by side in North, South, East,
 * West order. Bonus, penalty and score are copied as they are.
 */
#include "tabula1/dialogs/models/spades_sheet_texts.h"

#include <cstddef>

#include "tabula1/dialogs/models/spades_bet_dialogs.h"

namespace dialogs {

std::string BetText(int bet) {
    if (bet == 0) {
        return "Nil";
    }
    if (bet == kDoubleNil) {
        return "DNil";
    }
    return std::to_string(bet);
}

// Example: North bets double nil (14) and South bets 3, so the North-South bet reads "3".
int CountedBet(int bet) {
    return bet == kDoubleNil ? 0 : bet;
}

BoardTexts BoardTextsOf(const SpadesBoardSheet& sheet) {
    BoardTexts texts;
    texts.caption =
        "Results of Board number: " + std::to_string(static_cast<unsigned>(sheet.board_number));
    for (size_t seat = 0; seat < 4; ++seat) {
        texts.bets[seat] = BetText(sheet.bets[seat]);
        texts.made[seat] = std::to_string(sheet.made[seat]);
    }
    // North, South, East, West: the first two are North-South.
    texts.ns_bet = std::to_string(CountedBet(sheet.bets[0]) + CountedBet(sheet.bets[1]));
    texts.ew_bet = std::to_string(CountedBet(sheet.bets[2]) + CountedBet(sheet.bets[3]));
    // Tricks are summed as they are, with no double-nil rule.
    texts.ns_made = std::to_string(sheet.made[0] + sheet.made[1]);
    texts.ew_made = std::to_string(sheet.made[2] + sheet.made[3]);
    texts.ns_bonus = std::to_string(sheet.ns_bonus);
    texts.ew_bonus = std::to_string(sheet.ew_bonus);
    texts.ns_penalty = std::to_string(sheet.ns_penalty);
    texts.ew_penalty = std::to_string(sheet.ew_penalty);
    texts.ns_score = std::to_string(sheet.ns_score);
    texts.ew_score = std::to_string(sheet.ew_score);
    return texts;
}

std::string Winner(int north_south, int east_west) {
    if (north_south > east_west) {
        return "North-South";
    }
    if (east_west > north_south) {
        return "East-West";
    }
    // Equal scores, including 0 to 0, give the tie text with a blank on each side.
    return " Tie ";
}

}  // namespace dialogs
