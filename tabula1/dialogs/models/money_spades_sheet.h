#pragma once

#include <string>

#include "tabula1/dialogs/models/money_spades_sheet_dialog.h"

// The texts of the money spades sheet, without its window: each side's score, its score and bags
// differentials against the other side, the win bonus and the total.
namespace dialogs {

struct SideTexts {
    std::string score;
    std::string bags_differential;
    std::string score_differential;
    std::string win_bonus;
    std::string total;
};

struct Texts {
    std::string caption;
    SideTexts north_south;
    SideTexts east_west;
};

// A side's total before the bonus is its score, five times its score differential and two
// hundred times its bags differential; the higher total takes the win bonus of 200, equal
// totals none.
Texts TextsOf(const MoneySpadesScores& scores);

}  // namespace dialogs
