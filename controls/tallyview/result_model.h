#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controls/tallyview/result_lists.h"
#include "controls/tallyview/tallyview_interfaces.h"
#include "platform/com/hresult.h"

namespace tallyview {

// A result not given yet.
inline constexpr int32_t kNoResult = -999;

// An event to raise: its dispid and arguments, in order.
struct ResultEvent {
    DISPID dispid;
    std::vector<int32_t> args;
};

// The results list without a window: our rows by board, the other tables' rows, the two lists
// as they are shown, the totals, the caption and the three buttons. Every number it shows or
// sums is handed to it. The methods of IResult answer as the interface says; the user's
// selections and clicks are the On* calls, and the events they raise wait in TakeEvents.
class ResultModel {
  public:
    // IResult.
    HRESULT Init(int32_t scoring_mode, int32_t director, int32_t tournament, int32_t rubber);
    HRESULT AddUs(int32_t board_id, int32_t board_number, const std::string& text, int32_t score,
                  int32_t kibitzing);
    HRESULT ModifyUs(int32_t board_id, int32_t result, const std::string& contract, int32_t score);
    HRESULT AddGameIDToUs(int32_t board_id, int32_t game_id);
    HRESULT GetUsGameID(int32_t board_id, int32_t* game_id) const;
    HRESULT AddThem(int32_t board_id, int32_t game_id, int32_t type, const std::string& text,
                    int32_t score, int32_t result);
    HRESULT ModifyUsExt(int32_t board_id, const std::string& text, int32_t score);
    HRESULT CheckUsBoardExists(int32_t board_id) const;
    HRESULT SetReplayOff();
    HRESULT SetReplayOn();
    HRESULT SpadesInit(int32_t director, int32_t tournament, int32_t team, int32_t money,
                       int32_t rubber);
    HRESULT SpadesAddUs(int32_t board_id, int32_t board_number, int32_t ns_score, int32_t ew_score,
                        int32_t ns_bags, int32_t ew_bags, int32_t kibitzing, int32_t my_direction);
    HRESULT SpadesModifyUsExt(int32_t board_id, int32_t ns_score, int32_t ew_score, int32_t ns_bags,
                              int32_t ew_bags, int32_t my_direction);
    HRESULT SpadesModifyUs(int32_t board_id, int32_t ns_result, int32_t ew_result, int32_t ns_score,
                           int32_t ew_score, int32_t my_direction);
    HRESULT SpadesAddThem(int32_t board_id, int32_t game_id, int32_t type, int32_t ns_score,
                          int32_t ew_score, int32_t ns_result, int32_t ew_result,
                          int32_t my_direction);
    HRESULT SetMoneyPlay();
    HRESULT ClearRabber();
    HRESULT SetVugraphOn();
    HRESULT DeleteBoard(int32_t board_id);
    HRESULT SetCompareAmount4Money(int32_t compare_amount);
    HRESULT HeartsInit(int32_t director, int32_t tournament, int32_t team, int32_t money);
    HRESULT HeartsModifyUsExt(int32_t board_id, int32_t north, int32_t east, int32_t south,
                              int32_t west, int32_t my_direction);
    HRESULT HeartsAddUs(int32_t board_id, int32_t board_number, int32_t north, int32_t east,
                        int32_t south, int32_t west, int32_t kibitzing, int32_t my_direction);

    // The user: the selected row of our list or of the other list (-1: none).
    void OnSelectOurs(int index);
    void OnSelectOther(int index);
    // What the buttons do. The interactive replay answers the page to open ("" for none).
    enum class ReplayOutcome { Nothing, Raised, AvailableOnTheWeb };
    ReplayOutcome OnReplay();
    std::string OnInteractiveReplay();
    void OnClear();

    // The events raised since the last take, in order.
    std::vector<ResultEvent> TakeEvents();

    // What the window shows.
    const ResultList& ours() const { return ours_; }
    const ResultList& others() const { return others_; }
    const std::string& caption() const { return caption_; }
    const std::string& totals_line() const { return totals_line_; }
    // "Total:" and the four totals (statics 228, 230, 229, 231 in this order), shown together.
    bool totals_shown() const { return totals_shown_; }
    const std::array<std::string, 4>& totals() const { return totals_; }
    bool clear_shown() const { return clear_shown_; }
    bool clear_enabled() const { return clear_enabled_; }
    bool replay_enabled() const { return replay_enabled_; }
    bool interactive_enabled() const { return interactive_enabled_; }
    int32_t current_board() const { return current_board_; }
    bool initialised() const { return initialised_; }

  private:
    struct UsRow {
        int32_t board_number = 0;
        int32_t board_id = 0;
        int32_t game_id = 0;
        int32_t result = kNoResult;
        int32_t our_result = kNoResult;
        int32_t their_result = kNoResult;
        int sequence = 0;
        bool kibitzing = false;
    };
    struct ThemRow {
        int32_t board_id = 0;
        int32_t game_id = 0;
        int32_t type = pt_None;
        std::string text;
        int32_t score = 0;
        int32_t result = 0;
        int32_t ns_score = 0;
        int32_t ew_score = 0;
        int32_t ns_result = 0;
        int32_t ew_result = 0;
    };
    // The four values of a spades item: the scores, then bags (our rows) or results (others).
    struct SpadesValues {
        int32_t ns = 0;
        int32_t ew = 0;
        int32_t third = 0;
        int32_t fourth = 0;
    };

    // What a spades or hearts Init does only once: the flags, the columns and the totals line.
    HRESULT InitCardGame(int32_t director, int32_t tournament);
    HRESULT FindUs(int32_t board_id, UsRow*& row);
    // The board's item in the user's own list, for a board that has its row there.
    HRESULT FindOurItem(int32_t board_id, ResultItem*& item);
    // The other table's row of the board and game (the last one stored); null when none.
    ThemRow* FindThem(int32_t board_id, int32_t game_id);
    bool MoneyOutsideTournament() const { return money_ && !tournament_; }
    bool TournamentOrMoney() const { return tournament_ || money_; }
    bool PlainSpadesLayout() const { return !TournamentOrMoney() || rubber_; }
    // The other rows stored for the board, plus our own, make the compare amount.
    bool BoardComplete(int32_t board_id) const;
    std::string NumberCell(int32_t number) const;
    std::string MoneyText(const std::string& text) const;

    void BuildColumns();
    // Adds our row and its item; `fill` writes the item's cells.
    HRESULT AddOurRow(int32_t board_id, int32_t board_number, int32_t kibitzing,
                      const std::function<void(ResultItem&)>& fill);
    void FillBridgeItem(ResultItem& item, const ThemRow& row) const;
    void WriteBridgeRowTexts(ResultItem& item, const std::string& text, int32_t score,
                             int32_t result, bool ours) const;
    void FillSpadesItem(ResultItem& item, int32_t board_id, const SpadesValues& values,
                        bool other_list);
    void WriteSpadesRowTexts(ResultItem& item, int32_t ns_score, int32_t ew_score,
                             int32_t ns_result, int32_t ew_result) const;
    void FillHeartsItem(ResultItem& item, const std::array<int32_t, 4>& scores, bool other_list);
    void ShowSpadesTotals();
    void ShowHeartsTotals();
    void RebuildOthers(int32_t board_id);
    void UpdateTotalsLine();
    void UpdateSpadesAverage();
    void UpdateButtons();
    void SetButtons(bool replay, bool clear);
    // The game of the one selected row (another table's, or our row of the current board);
    // false when neither or both lists have a selection or our row is missing.
    bool ChosenGame(int32_t& game_id) const;
    void SelectOurs(int index);
    void OurStateChanged(int index, bool selected);

    bool initialised_ = false;
    int32_t scoring_mode_ = 0;
    bool director_ = false;
    bool tournament_ = false;
    bool spades_ = false;
    bool hearts_ = false;
    bool rubber_ = false;
    bool money_ = false;
    bool vugraph_ = false;
    bool team_ = false;
    int32_t compare_amount_ = 0;
    int32_t my_direction_ = 0;
    // North-South score, East-West score, North-South bags, East-West bags.
    std::array<int64_t, 4> spades_totals_{};
    // North, East, South, West.
    std::array<int64_t, 4> hearts_totals_{};
    int32_t current_board_ = 0;
    std::map<int32_t, UsRow> us_;
    std::multimap<int32_t, ThemRow> them_;

    ResultList ours_;
    ResultList others_;
    std::string caption_;
    std::string totals_line_;
    bool totals_shown_ = false;
    std::array<std::string, 4> totals_;
    bool clear_shown_ = true;
    bool clear_enabled_ = false;
    bool replay_enabled_ = false;
    bool interactive_enabled_ = true;
    std::vector<ResultEvent> events_;
};

}  // namespace tallyview
