#pragma once

#include <array>

namespace dialogs {

// The hearts score sheets (CHeartsScoringDlg, CHeartsFinalDlg), each run modally over the table
// window's anchor 414. Received messages keep being delivered while one is open.
class HeartsScoreSheets {
  public:
    virtual ~HeartsScoreSheets() = default;
    // The points of North, East, South and West on board `board_number`: 1 for OK, the result
    // given to EndBoardSheet, or -1 when one is open already.
    virtual int RunBoardSheet(int board_number, const std::array<int, 4>& points) = 0;
    // The final totals of North, East, South and West; the lowest wins. Answers as above.
    virtual int RunFinalSheet(const std::array<int, 4>& totals) = 0;
    // End an open sheet with `result`; nothing when none is open.
    virtual void EndBoardSheet(int result) = 0;
    virtual void EndFinalSheet(int result) = 0;
};

}  // namespace dialogs
