#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/tallyview/tallyview_interfaces.h"
#include "platform/com/com_ptr.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"

class TableC;

// The table's side of the results control (control 324): turns scored boards and received board
// results into IResult calls. Every failed call throws com::ComError. Without a control (its
// place in the window is empty) every operation does nothing.
class GuiResultsCtl {
  public:
    GuiResultsCtl() = default;
    GuiResultsCtl(const GuiResultsCtl&) = delete;
    GuiResultsCtl& operator=(const GuiResultsCtl&) = delete;
    virtual ~GuiResultsCtl() = default;

    // Binds the control and the session; the control is initialised by the session's edition on
    // the first call only, later calls rebind.
    void Init(IResult* control, TableC* session, bool director, std::string user_name, bool rubber);
    // The session is gone: nothing refers to it any more.
    void ForgetSession(const TableC* session);

    void DeleteBoard(int32_t board_id);
    // The board of the session's game has been scored.
    void AddOurResult(const Contract& contract, Direction declarer, int32_t result,
                      const CScore& score);
    void ShowMyTableResults(const BoardResultsSt& results);
    void ShowMyTableSpadesResults(const SpadesBoardResultsSt& results);
    // Other tables' results of a board that has our row; errors of the control are dropped.
    void ShowOtherTableResults(const BoardResultsSt& results);
    void ShowOtherTableSpadesResults(const SpadesBoardResultsSt& results);
    // Our own table's result of one board (the row of `game_id`), then the other rows.
    void ShowOneBoardResult(const BoardResultsSt& results, int32_t game_id, bool add_game_id);
    void ShowOneBoardSpadesResult(const SpadesBoardResultsSt& results, int32_t game_id,
                                  bool add_game_id);
    void ApplyBoardResults(const BoardResultsSt& results, int32_t our_game_id, bool add_game_id);
    void ApplySpadesBoardResults(const SpadesBoardResultsSt& results, int32_t our_game_id,
                                 bool add_game_id);
    void AddSpadesGameID(int32_t board_id, int32_t game_id);
    void AddHeartsGameID(int32_t board_id, int32_t game_id);
    // Running totals as a row of board 0: spades or hearts tables only.
    void SetScoreIntoResultsX(int32_t first, int32_t second, int32_t third, int32_t fourth);
    // Lists the other tables' rows of a team spades match kept back so far; later rows are
    // listed at once.
    void ShowTeamOtherTableScores();
    void SetReplayOff();
    void SetReplayOn();
    void SetVugraphOn();
    void SetMoneyPlay();
    void ClearRabber();
    void SetCompareAmount4Money(int32_t compare_amount);

  private:
    // Another table's spades row of a team match: board, game, play type, scores and bags.
    struct WithheldRow {
        int32_t board_id;
        int32_t game_id;
        int32_t type;
        int32_t ns_score;
        int32_t ew_score;
        int32_t ns_bags;
        int32_t ew_bags;
    };

    void Check(HRESULT hr) const;
    bool Exists(int32_t board_id) const;
    Direction MyDirection() const;
    bool IsTeamMatch() const;
    PLAYTYPE PlayType(const std::array<ResultPlayer, 4>& players) const;

    com::ComPtr<IResult> control_;
    bool released_ = false;
    TableC* session_ = nullptr;
    std::string user_name_;
    std::vector<WithheldRow> withheld_;
};

namespace table {

// The bags of a team spades side: its score modulo 10, taken as 0 to 9.
int32_t TeamBags(int32_t score);

}  // namespace table
