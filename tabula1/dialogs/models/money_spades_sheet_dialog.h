#pragma once

#include "logging/seat_direction.h"

namespace dialogs {

// What the money spades sheet (CMoneySpadesScoringDlg) shows: the running scores and bags of
// both sides, the group of boards, and the own direction it is given.
struct MoneySpadesScores {
    int ns_score = 0;
    int ew_score = 0;
    int ns_bags = 0;
    int ew_bags = 0;
    int group_number = 0;
    Direction my_direction = North;
};

// The money spades sheet, run modally over the table window: 2 for Continue, 489 for Leave,
// -1 when its window ended or one is open already.
class MoneySpadesSheetDialog {
  public:
    virtual ~MoneySpadesSheetDialog() = default;
    virtual int Run(const MoneySpadesScores& scores) = 0;
};

}  // namespace dialogs
