/*
 * Keeps everything the rubber score sheet shows and calls Refresh after every change, which
 * redraws the window when one was given. AddBoardResult puts one row into each of the four lists
 * at the board's index. When six rows are already shown, or the board number is one that was
 * cleared, it first drops the oldest row. It also maps the board number to its board and game
 * identifiers. OnRowChosen reads the board number back from a row's text, and OnReplay hands that
 * board's identifiers to the replay callback. Choosing rows and Clear work only outside money
 * rooms.
 */
#include "tabula1/dialogs/models/rubber_score_sheet_model.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include "platform/bytes/utf8_text.h"

namespace dialogs {

namespace {

// Rows shorter than this are padded with blanks; longer rows are kept whole.
constexpr size_t kRowWidth = 18;
// A chosen row is read up to this many characters.
constexpr size_t kChosenText = 20;
// Each half of a pair name keeps at most this many characters of a player's name, as
// bytes::FirstCharacters counts them.
constexpr size_t kNameLength = 6;

std::string ShortName(const std::string& name) {
    return std::string(bytes::FirstCharacters(name, kNameLength));
}

}  // namespace

// Example: board 3 with 120 points gives "3." plus five blanks plus "120", 10 characters, then 8
// blanks to make 18.
std::string RowText(int board_number, int points) {
    std::string text =
        std::to_string(board_number) + "." + std::string(5, ' ') + std::to_string(points);
    if (text.size() < kRowWidth) {
        text.append(kRowWidth - text.size(), ' ');
    }
    return text;
}

// Only the leading digits count, so reading stops at the "." of a row. For "12.     50" the result
// is 12, not 1250.
int BoardOfRow(const std::string& text) {
    const std::string read = text.substr(0, kChosenText);
    if (read.empty() || !std::isdigit(static_cast<unsigned char>(read[0]))) {
        return -1;
    }
    long long number = 0;
    for (const char c : read) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        // Capping at the int maximum keeps number * 10 + 9 inside long long, so a long run of
        // digits cannot overflow.
        number = std::min<long long>(number * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(number);
}

void RubberScoreSheetModel::Init(Replay replay, bool money_room) {
    replay_ = std::move(replay);
    money_room_ = money_room;
    // The money-room headings are padded with leading blanks; the other headings are not.
    first_heading_ = money_room ? "       We" : "North-South";
    second_heading_ = money_room ? "    They" : "East-West";
    // Both buttons start disabled until a board is added or a row is chosen.
    clear_enabled_ = false;
    replay_enabled_ = false;
    Refresh();
}

// The board-to-identifier map, a pending selection, the names and the headings are all left as
// they were.
void RubberScoreSheetModel::Reset() {
    first_vulnerable_ = false;
    second_vulnerable_ = false;
    for (std::vector<std::string>& list : lists_) {
        list.clear();
    }
    // Without this, boards numbered from 1 again would count as cleared, and each of them would
    // drop a row.
    cleared_ = 0;
    first_total_ = 0;
    second_total_ = 0;
    Refresh();
}

void RubberScoreSheetModel::SetPlayerNames(const std::array<std::string, 4>& names) {
    first_names_ = ShortName(names[0]) + "-" + ShortName(names[2]);
    second_names_ = ShortName(names[1]) + "-" + ShortName(names[3]);
    Refresh();
}

void RubberScoreSheetModel::SetVulnerability(bool first, bool second) {
    first_vulnerable_ = first;
    second_vulnerable_ = second;
    Refresh();
}

void RubberScoreSheetModel::SetTotals(int first, int second) {
    first_total_ = first;
    second_total_ = second;
    Refresh();
}

void RubberScoreSheetModel::AddBoardResult(int board_index, int above_first, int above_second,
                                           int below_first, int below_second, bool /*end_first*/,
                                           bool /*end_second*/, int32_t board_id, int32_t game_id) {
    if (board_index < 0) {
        return;
    }
    const int board = board_index + 1;
    // Example: with boards 1 to 6 shown, board 7 drops board 1's row from every list. The lists
    // always stay the same length, because each add and each drop touches all four.
    if (lists_[kAboveFirst].size() >= kShownBoards || board <= cleared_) {
        for (std::vector<std::string>& list : lists_) {
            if (!list.empty()) {
                list.erase(list.begin());
            }
        }
    }
    const std::array<int, kLists> points = {above_first, above_second, below_first, below_second};
    for (size_t list = 0; list < kLists; ++list) {
        std::vector<std::string>& rows = lists_[list];
        // The index is clamped to the list's size, so a board past the end is appended. After the
        // drop above, board 7 (index 6) meets 5 rows and goes last.
        const size_t at = std::min(static_cast<size_t>(board_index), rows.size());
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), RowText(board, points[list]));
    }
    // Keyed by board number and overwritten on a repeat. Entries stay when their rows are dropped
    // or cleared.
    boards_[board] = {board_id, game_id};
    if (!money_room_) {
        clear_enabled_ = true;
    }
    Refresh();
}

// A row whose text does not start with a digit leaves the selection and the Replay button as they
// were.
void RubberScoreSheetModel::OnRowChosen(const std::string& text) {
    if (money_room_) {
        return;
    }
    const int board = BoardOfRow(text);
    if (board < 0) {
        return;
    }
    selected_board_ = board;
    replay_enabled_ = true;
    Refresh();
}

void RubberScoreSheetModel::OnReplay() {
    if (selected_board_ < 0) {
        return;
    }
    const auto found = boards_.find(selected_board_);
    // The selection is dropped and the window refreshed before the callback runs. This happens
    // even when the board is unknown or no callback was set, in which case nothing is replayed.
    selected_board_ = -1;
    replay_enabled_ = false;
    Refresh();
    if (found != boards_.end() && replay_) {
        replay_(found->second.first, found->second.second);
    }
}

void RubberScoreSheetModel::OnClear() {
    if (!clear_enabled_) {
        return;
    }
    // All lists have the same length, so this adds the number of boards being cleared. Later adds
    // of those board numbers then drop a row first.
    cleared_ += static_cast<int>(lists_[kAboveFirst].size());
    for (std::vector<std::string>& list : lists_) {
        list.clear();
    }
    clear_enabled_ = false;
    Refresh();
}

void RubberScoreSheetModel::Refresh() {
    if (window_ != nullptr) {
        window_->Refresh();
    }
}

}  // namespace dialogs
