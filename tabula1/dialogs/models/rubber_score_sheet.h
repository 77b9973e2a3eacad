#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace dialogs {

// The rubber score sheet (CMoneyBridgeScoringDlg), a page of the side tab at rubber tables.
class RubberScoreSheet {
  public:
    virtual ~RubberScoreSheet() = default;
    // Replays a chosen board (board ID, game ID); the table control's OnReplay.
    using Replay = std::function<void(int32_t board_id, int32_t game_id)>;
    // Outside money rooms the headings read "North-South" and "East-West".
    virtual void Init(Replay replay, bool money_room) = 0;
    // Both sides non-vulnerable, no rows, totals 0.
    virtual void Reset() = 0;
    virtual void SetPlayerNames(const std::array<std::string, 4>& names) = 0;
    virtual void SetVulnerability(bool north_south, bool east_west) = 0;
    virtual void SetTotals(int first, int second) = 0;
    // One board of the rubber (index = board number - 1): the points above the line of the
    // first and second side, then below it; the rubber-end marks; the board and game the
    // replay of the board asks for.
    virtual void AddBoardResult(int board_index, int above_first, int above_second, int below_first,
                                int below_second, bool end_first, bool end_second, int32_t board_id,
                                int32_t game_id) = 0;
};

}  // namespace dialogs
