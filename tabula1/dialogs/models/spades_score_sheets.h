#pragma once

#include <array>

namespace dialogs {

// What the spades board sheet (CSpadesScoringDlg) shows of one board; bets and tricks by North,
// South, East, West.
struct SpadesBoardSheet {
    int board_number = 0;
    std::array<int, 4> bets{};
    std::array<int, 4> made{};
    int ns_score = 0;
    int ew_score = 0;
    int ns_bonus = 0;
    int ew_bonus = 0;
    int ns_penalty = 0;
    int ew_penalty = 0;
};

// The spades board sheet and final sheet (CSpadesFinalDlg), each run modally over the table
// window. Received messages keep being delivered while one is open.
class SpadesScoreSheets {
  public:
    virtual ~SpadesScoreSheets() = default;
    // The sheet's result: 1 for OK (also when ended from outside), -1 when its window ended or
    // another sheet of the kind is open.
    virtual int RunBoardSheet(const SpadesBoardSheet& sheet) = 0;
    virtual void EndBoardSheet() = 0;
    // The final scores: the higher side wins, equal scores tie.
    virtual int RunFinalSheet(int north_south, int east_west) = 0;
    virtual void EndFinalSheet() = 0;
};

}  // namespace dialogs
