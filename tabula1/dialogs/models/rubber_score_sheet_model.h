#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tabula1/dialogs/models/rubber_score_sheet.h"

namespace dialogs {

// The four lists of the sheet: above the line for the first and second side, then below it.
enum List { kAboveFirst, kAboveSecond, kBelowFirst, kBelowSecond };
inline constexpr size_t kLists = 4;
// The most boards the lists show; the next one pushes the first out.
inline constexpr size_t kShownBoards = 6;

// A row of a list: the board number, ".", five blanks, the points, blanks up to 18 characters.
std::string RowText(int board_number, int points);
// The board number a row's text starts with; -1 when it starts with no number.
int BoardOfRow(const std::string& text);

// The rubber score sheet without its window: four lists of board rows above and below the line,
// the two totals, the vulnerability of each side, the pair names and the replay of a chosen
// board. The window shows what it holds after each change.
class RubberScoreSheetModel : public RubberScoreSheet {
  public:
    class Window {
      public:
        virtual ~Window() = default;
        // The sheet changed: show it again.
        virtual void Refresh() = 0;
    };

    explicit RubberScoreSheetModel(Window* window = nullptr) : window_(window) {}

    void Init(Replay replay, bool money_room) override;
    // Also starts the count of cleared rows again, so a new rubber loses none of its rows.
    void Reset() override;
    void SetPlayerNames(const std::array<std::string, 4>& names) override;
    void SetVulnerability(bool first, bool second) override;
    void SetTotals(int first, int second) override;
    // A board index below 0 adds nothing.
    void AddBoardResult(int board_index, int above_first, int above_second, int below_first,
                        int below_second, bool end_first, bool end_second, int32_t board_id,
                        int32_t game_id) override;

    // The user's actions: a row of a list chosen (its text), Replay and Clear.
    void OnRowChosen(const std::string& text);
    void OnReplay();
    void OnClear();

    const std::vector<std::string>& rows(dialogs::List list) const { return lists_[list]; }
    const std::string& first_heading() const { return first_heading_; }
    const std::string& second_heading() const { return second_heading_; }
    const std::string& first_names() const { return first_names_; }
    const std::string& second_names() const { return second_names_; }
    bool first_vulnerable() const { return first_vulnerable_; }
    bool second_vulnerable() const { return second_vulnerable_; }
    int first_total() const { return first_total_; }
    int second_total() const { return second_total_; }
    bool money_room() const { return money_room_; }
    bool clear_enabled() const { return clear_enabled_; }
    bool replay_enabled() const { return replay_enabled_; }
    int selected_board() const { return selected_board_; }

  private:
    void Refresh();

    Window* window_;
    std::array<std::vector<std::string>, dialogs::kLists> lists_;
    int cleared_ = 0;
    int first_total_ = 0;
    int second_total_ = 0;
    bool first_vulnerable_ = false;
    bool second_vulnerable_ = false;
    Replay replay_;
    bool money_room_ = false;
    int selected_board_ = -1;
    // Board number to (board identifier, game identifier).
    std::map<int, std::pair<int32_t, int32_t>> boards_;
    std::string first_heading_ = "       We";
    std::string second_heading_ = "    They";
    std::string first_names_;
    std::string second_names_;
    bool clear_enabled_ = false;
    bool replay_enabled_ = false;
};

}  // namespace dialogs
