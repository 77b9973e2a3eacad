#pragma once

#include <optional>

#include "tabula1/gui/gui_records.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/table_context.h"

namespace table {

class ClaimsPart;
class DealPart;
class ResultsPart;

// Money play: the category and cash lines, the next-board panel with its countdown and
// buttons, the money spades sheet before it, and the leave countdown while the table waits;
// and rubber bridge, whose scored boards go onto the rubber score sheet.
class MoneyPart : public LeavingPart::Listener {
  public:
    MoneyPart(TableContext& table, ResultsPart& results, ClaimsPart& claims, DealPart& deal,
              LeavingPart& leaving);

    // The category of the table, which the winners lists read (kind 3: robots fill the other
    // seats).
    void ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind, double cash);
    void UpdateCashBalance4Money(double cash);
    // The next-board panel: its countdown in seconds and the cash it shows; without the
    // question the answer goes on its own.
    void ShowNextBoard4Money(int seconds, double cash, bool ask);
    void OnNextBoard();
    void OnMoneyLeave();
    void OnAddMoney();
    // The user's money session ended, or he went to buy money, and its page opened: half a
    // second later, once the browser started, he leaves the table with the application, and the
    // table takes nothing the server sends meanwhile.
    void LeaveAfterExitPage();
    // Timers 110, 120, 150 and 160 of money play.
    void OnMoneyTimer(int id);

    // The leave countdown is posted, then runs; a deal that starts ends it.
    void ShowLeave4Money();
    void EndLeaveCountdown();
    // A new table: the last one's countdown ends, its next-board panel closes and its exit after
    // an opened page is dropped, none of which may leave the next table.
    void ForgetTable();
    void SetLeaveDialogDuration(int seconds) { leave_duration_ = seconds; }
    int leave_duration() const { return leave_duration_; }
    void RestartLeaveDialog() { leave_restart_ = 1; }
    int leave_restart() const { return leave_restart_; }
    bool leave_countdown_open() const { return leave_countdown_ != LeaveCountdownState::kIdle; }

    // The money badges of the seats at the left, top and right, by screen position; the bottom
    // has none.
    static constexpr int kSeatBadges[4] = {0, 361, 231, 287};
    // A player left the seat at `position`: its badge goes.
    void HideSeatBadge(int position);

    // Rubber bridge: each scored board (440) goes onto the rubber score sheet with the totals
    // and the vulnerability; the whole rubber so far (441) rebuilds the sheet.
    void UpdateRubberBoardResult(RubberBoardResultSt* result);
    void UpdateRubberGameResult(RubberGameResultToClientSt* result);
    // The names the rubber sheet heads its columns with: at a money table the user's and the
    // robots', otherwise the seats' joining players ("..." for none).
    void SetRubberNames(bool money_only);

  private:
    // What leaving tells.
    void OnLeavingWithApplication() override;

    enum class LeaveCountdownState { kIdle, kPosted, kRunning };

    void RunLeaveCountdown();
    void AnswerNextBoard(bool leave, bool next);
    void RunMoneySpadesSheet();
    void ShowNextBoardPanel();
    void RemoveNextBoardTexts();
    void CloseNextBoardPanel();

    TableContext& table_;
    ResultsPart& results_;
    ClaimsPart& claims_;
    DealPart& deal_;
    LeavingPart& leaving_;
    double entry_fee_ = 0;
    int next_board_seconds_ = 0;
    double next_board_cash_ = 0;
    // A next-board panel was shown at this table: a new table closes it.
    bool next_board_panel_shown_ = false;
    LeaveCountdownState leave_countdown_ = LeaveCountdownState::kIdle;
    int leave_duration_ = 300;
    int leave_restart_ = 0;
    // The last board of the rubber sheet ended its rubber: the next board starts a new sheet.
    bool rubber_finished_ = false;
    // The table whose panel is answered half a second later: a next table opened meanwhile
    // was asked nothing.
    std::optional<TableGuard> answer_session_;
};

}  // namespace table
