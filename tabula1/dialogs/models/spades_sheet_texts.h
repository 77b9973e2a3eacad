#pragma once

#include <array>
#include <string>

#include "tabula1/dialogs/models/spades_score_sheets.h"

// The texts of the spades board sheet and final sheet, without their windows.
namespace dialogs {

// A bet as the board sheet writes it: "Nil" for 0, "DNil" for 14, else the number.
std::string BetText(int bet);
// What a bet counts towards its side's total bet: a double nil counts 0.
int CountedBet(int bet);

// The board sheet's value statics: bets and tricks by North, South, East, West, then each
// side's totals, bonus, penalty and score.
struct BoardTexts {
    std::string caption;
    std::array<std::string, 4> bets;
    std::array<std::string, 4> made;
    std::string ns_bet, ew_bet;
    std::string ns_made, ew_made;
    std::string ns_bonus, ew_bonus;
    std::string ns_penalty, ew_penalty;
    std::string ns_score, ew_score;
};
BoardTexts BoardTextsOf(const SpadesBoardSheet& sheet);

// The final sheet's winner: "North-South", "East-West", or " Tie " for equal scores.
std::string Winner(int north_south, int east_west);

}  // namespace dialogs
