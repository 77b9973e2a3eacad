#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/trick.h"
#include "tabula1/gui/gui_records.h"
#include "tabula1/table/money_winners.h"
#include "tabula1/table/table_context.h"

namespace table {

// Results at the table: the results control's set-up, the board results the sessions report,
// the control's events and the tournament rank list; the pages of the side tab (bidding
// history, last trick, kibitzers, results, rank list and board winners); the winners a money
// table keeps; and the replay of a board asked for from the results list.
class ResultsPart {
  public:
    explicit ResultsPart(TableContext& table);

    // Runs a step that calls the results control; a refusal of the control is logged.
    void WithResults(const char* operation, const std::function<void()>& step);
    void InitResults();
    void ShowBoardResults(BoardResultsSt& results);
    void ShowBoardSpadesResults(SpadesBoardResultsSt& results);
    void ShowBoardHeartsResults(HeartsBoardResultsSt& results);
    void ShowOneBoardResult(BoardResultsSt& result);
    void ShowOneBoardSpadesResult(SpadesBoardResultsSt& result);
    void SetScoreIntoResultsX(int first, int second, int third, int fourth);
    void ClearRabber();
    void ShowSpadesTeamOtherTableScore();
    void AcceptTourResults(TourResSt* results);
    // Events of the results control: the selected board arrives as (number, ID).
    void OnReplay(int32_t board_id, int32_t game_id);
    void OnSelectedBoard(int32_t board_number, int32_t board_id);
    // A new deal forgets the board chosen in the list.
    void ForgetSelectedBoard();
    int32_t selected_board_id() const { return selected_board_id_; }
    int32_t selected_board_number() const { return selected_board_number_; }

    // The side tab. Money tables outside tournaments fold their shorter tab list onto the same
    // indexes.
    // Shows the page that is selected in the tab.
    void ShowSidePage();
    // Shows page 0 to 5.
    void ShowSidePage(int page);
    // Selects the page in the tab unless it is the current one, and shows it.
    void SelectSidePage(const std::string& page);
    // Names the bids' tab "Sum", selects it and shows its page.
    void ShowHeartsSumPage();
    // Shows the last complete trick of the deal on the last-trick pages; empty before the first.
    void UpdateLastTrick();
    // Empties both last-trick pages.
    void ClearLastTrick();
    // A spades or hearts player asked for the last trick: page 0 shows it in place of the
    // button until the next deal.
    void ShowLastTrick();
    void ForgetLastTrickRequest() { last_trick_requested_ = false; }
    bool last_trick_requested() const { return last_trick_requested_; }

    // Money winners: a money table outside tournaments keeps the winners block of each board by
    // its ID, a later block replacing an earlier one. The page's lines are those of the selected
    // board's block or, at a rubber table, of the kept rubber winners; none without them.
    void ShowMoneyWinners(const BoardResultsSt& results);
    void ShowMoneyWinners(const SpadesBoardResultsSt& results);
    void SetRubberGameWinner(RubberGameWinnerSt* winner);
    // Next board forgets the last rubber's winners.
    void ForgetRubberWinner() { rubber_winner_.reset(); }

    // The replay: the checked answer is kept and its dialog run from timer 20, outside the
    // session's delivery of the message.
    void ReplayBoard(GameInfoMessageSt* game);
    void SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info);
    // Timer 20: runs the replay dialog of the kept board, then gives the chat the focus.
    void OnReplayTimer();
    // A new table: the last table's board and passes are not replayed over it; its timer, should
    // it still run, finds nothing.
    void ForgetReplay();

    // The prize, the number of tables compared and the category of a money table, by which
    // the winners of its boards are worked out.
    void SetMoneyCategory(const table::Category& category) { money_category_ = category; }
    const table::Category& money_category() const { return money_category_; }

  private:
    // The windows page `page` of the side tab shows: the others are hidden, these left as they
    // are until the page shows them.
    std::vector<int> PageWindows(int page);
    void ShowResultsPage();
    void ShowBoardWinners();
    // The caption a page's tab shows: at hearts tables the bids' tab reads "Sum" once shown.
    std::string SideTabCaption(const std::string& page);
    // The last complete trick of the deal; null before the first or without a deal.
    const Trick* LastCompleteTrick();
    // Puts each card of `trick` at its seat's place of `places` (by screen position); no trick
    // empties the four places.
    void ShowTrickAt(const int (&places)[4], const Trick* trick);
    bool KeepsMoneyWinners() const;
    // The winners lines of the selected board; none without its block.
    std::optional<std::vector<std::string>> MoneyWinnersLines() const;

    TableContext& table_;
    table::Category money_category_;
    int32_t selected_board_id_ = 0;
    int32_t selected_board_number_ = 0;
    // Spades and hearts: the player asked to see the last trick on page 0.
    bool last_trick_requested_ = false;
    std::unique_ptr<RubberGameWinnerSt> rubber_winner_;
    std::map<int32_t, table::Block> bridge_winners_;
    std::map<int32_t, table::Block> spades_winners_;
    // The board to replay and the hearts passes of a replay, until timer 20 takes them.
    std::unique_ptr<GameInfoMessageSt> replay_game_;
    std::unique_ptr<HeartsGameAdditionalInfoSt> replay_hearts_;
};

}  // namespace table
