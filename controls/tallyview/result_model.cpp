/*
 * Implements the window-less results model. An Init call (bridge, spades or hearts) sets the mode
 * flags and builds the column titles and width entries once. Add, modify and delete calls then
 * change the us_ map and the them_ multimap, both keyed by board, and keep the two lists, totals
 * and buttons in step. FindUs and GetUsGameID answer OLE_E_BLANK until an Init has succeeded. Our
 * list is ordered by each row's sequence number; the other list is rebuilt from them_ for one
 * board at a time.
 */
#include "controls/tallyview/result_model.h"

#include <algorithm>
#include <utility>

#include "controls/tallyview/cell_texts.h"

// Set-up and columns, our rows and the other tables' rows kept by board, and the settings.

namespace tallyview {
namespace {

// Game-end totals: in play without tournament, team or money, the running totals are zeroed once
// any reaches these.
constexpr int64_t kSpadesGameEnd = 500;
constexpr int64_t kHeartsGameEnd = 100;

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(const std::string& text) {
    size_t end = text.size();
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For "aé" (61 C3 A9)
    // the loop stops at index 1, giving "a"; empty text stays empty.
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            break;
        }
    }
    return text.substr(0, end);
}

}  // namespace

HRESULT ResultModel::Init(int32_t scoring_mode, int32_t director, int32_t tournament,
                          int32_t rubber) {
    // These flags are reset before the initialised check, so a repeated Init still clears them and
    // sets rubber_ while returning OLE_E_BLANK.
    hearts_ = spades_ = team_ = money_ = false;
    rubber_ = rubber != 0;
    if (initialised_) {
        return OLE_E_BLANK;
    }
    tournament_ = tournament != 0;
    // Hidden once, Clear stays hidden, also after a failed Init.
    if (tournament_) {
        clear_shown_ = false;
    }
    director_ = director != 0;
    scoring_mode_ = scoring_mode;
    BuildColumns();
    if (scoring_mode == 0 || scoring_mode == 1) {
        caption_ = scoring_mode == 0 ? "MPs" : "IMPs";
        initialised_ = true;
    } else {
        caption_ = "???";
    }
    return S_OK;
}

HRESULT ResultModel::SpadesInit(int32_t director, int32_t tournament, int32_t team, int32_t money,
                                int32_t rubber) {
    hearts_ = false;
    spades_ = true;
    // Everything set here comes before InitCardGame because BuildColumns and TournamentOrMoney
    // read spades_, hearts_, rubber_ and money_. A rejected repeat call still resets the totals
    // and the direction.
    rubber_ = rubber != 0;
    team_ = team != 0;
    spades_totals_ = {};
    my_direction_ = 0;
    money_ = money != 0;
    if (const HRESULT hr = InitCardGame(director, tournament); FAILED(hr)) {
        return hr;
    }
    caption_ = TournamentOrMoney() ? "Duplicate Spades" : "Spades";
    return S_OK;
}

// Unlike SpadesInit, this leaves rubber_ as it was.
HRESULT ResultModel::HeartsInit(int32_t director, int32_t tournament, int32_t team, int32_t money) {
    spades_ = false;
    hearts_ = true;
    team_ = team != 0;
    hearts_totals_ = {};
    my_direction_ = 0;
    money_ = money != 0;
    if (const HRESULT hr = InitCardGame(director, tournament); FAILED(hr)) {
        return hr;
    }
    caption_ = "Hearts";
    return S_OK;
}

HRESULT ResultModel::InitCardGame(int32_t director, int32_t tournament) {
    if (initialised_) {
        return OLE_E_BLANK;
    }
    tournament_ = tournament != 0;
    if (TournamentOrMoney()) {
        clear_shown_ = false;
    }
    director_ = director != 0;
    BuildColumns();
    initialised_ = true;
    // The totals row is shown only outside tournament and money play.
    totals_shown_ = !TournamentOrMoney();
    return S_OK;
}

void ResultModel::BuildColumns() {
    // Columns are set afresh, never added to what an earlier call built.
    if (spades_) {
        const bool plain = PlainSpadesLayout();
        ours_.titles = plain ? std::vector<std::string>{"#", "NS", "Bags NS", "EW", "Bags EW"}
                             : std::vector<std::string>{"#", "We", "%", "They", "%"};
        others_.titles = plain ? std::vector<std::string>{" ", "NS", "Bags NS", "EW", "Bags EW"}
                               : std::vector<std::string>{" ", "Our", "%", "Their", "%"};
        // Entry order 0,1,3,2,4 hands spare pixels to NS, then the EW column (3), before the Bags
        // NS column (2).
        ours_.widths = {{0, 1}, {1, 3}, {3, 4}, {2, 3}, {4, 4}};
    } else if (hearts_) {
        if (TournamentOrMoney()) {
            ours_.titles = {"#"};
            others_.titles = {" "};
            // Only column 0 exists here; the eight -1 entries widen the used total without drawing
            // a column.
            ours_.widths = {{0, 1},  {-1, 3}, {-1, 1}, {-1, 2}, {-1, 1},
                            {-1, 3}, {-1, 1}, {-1, 2}, {-1, 1}};
        } else {
            ours_.titles = {"#", "North", "East", "South", "West"};
            others_.titles = {" ", "North", "East", "South", "West"};
            ours_.widths = {{0, 1}, {1, 4}, {2, 3}, {3, 4}, {4, 3}};
        }
    } else {
        others_.titles = {" ", "Result", "Score", "NS", "EW"};
        others_.widths = {{0, 3}, {1, 7}, {2, 5}, {3, 3}, {4, 3}};
        // Mode 1 (IMPs) gets the + and - columns; any other mode gets one % column, four columns
        // in all.
        if (scoring_mode_ == 1) {
            ours_.titles = {"#", "Result", "Score", "+", "-"};
            ours_.widths = {{0, 3}, {1, 7}, {2, 5}, {3, 3}, {4, 3}};
        } else {
            ours_.titles = {"#", "Result", "Score", "%"};
            ours_.widths = {{0, 3}, {1, 7}, {2, 5}, {3, 4}};
        }
        // Bridge sets the other list's widths itself, so it skips the copy below.
        return;
    }
    others_.widths = ours_.widths;
}

// On failure `row` is left untouched: OLE_E_BLANK before Init, E_INVALIDARG for an unknown board.
HRESULT ResultModel::FindUs(int32_t board_id, UsRow*& row) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    const auto found = us_.find(board_id);
    if (found == us_.end()) {
        return E_INVALIDARG;
    }
    row = &found->second;
    return S_OK;
}

HRESULT ResultModel::FindOurItem(int32_t board_id, ResultItem*& item) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    const int index = ours_.Find(board_id);
    if (index < 0) {
        // The board has a row in us_ but no item in our list.
        return DISP_E_BADINDEX;
    }
    item = &ours_.items[static_cast<size_t>(index)];
    return S_OK;
}

ResultModel::ThemRow* ResultModel::FindThem(int32_t board_id, int32_t game_id) {
    ThemRow* row = nullptr;
    // No break, and the multimap keeps equal keys in insertion order, so the last matching row
    // wins.
    for (auto [it, end] = them_.equal_range(board_id); it != end; ++it) {
        if (it->second.game_id == game_id) {
            row = &it->second;
        }
    }
    return row;
}

bool ResultModel::BoardComplete(int32_t board_id) const {
    // With compare_amount_ 4, three stored rows give 3 + 1 == 4. More rows than that do not count
    // as complete, since only equality is tested.
    return static_cast<int64_t>(them_.count(board_id)) + 1 == compare_amount_;
}

std::string ResultModel::NumberCell(int32_t number) const {
    // Money play shows no number; spades and hearts leave a zero blank.
    if (money_ || ((spades_ || hearts_) && number == 0)) {
        return {};
    }
    return Number(number);
}

std::string ResultModel::MoneyText(const std::string& text) const {
    // "All pass" is kept whole; in money play any other text loses its last character.
    return money_ && text != "All pass" ? WithoutLastCharacter(text) : text;
}

HRESULT ResultModel::AddOurRow(int32_t board_id, int32_t board_number, int32_t kibitzing,
                               const std::function<void(ResultItem&)>& fill) {
    UsRow row;
    row.board_number = board_number;
    row.board_id = board_id;
    // One more than the rows stored: with three boards already added, the new row gets 4.
    row.sequence = static_cast<int>(us_.size()) + 1;
    row.kibitzing = kibitzing != 0;
    us_[board_id] = row;

    ResultItem& item = ours_.InsertAtTop(board_id);
    item.cells[0] = NumberCell(board_number);
    // The cells are written through `item` before the sort below, which moves elements and would
    // leave that reference pointing at another row.
    fill(item);
    if (spades_ && tournament_) {
        UpdateSpadesAverage();
    }
    UpdateTotalsLine();
    // Ascending sequence puts the newest row at the bottom, although it was inserted at the top.
    // The item is then found again because its index changed.
    std::stable_sort(ours_.items.begin(), ours_.items.end(),
                     [this](const ResultItem& a, const ResultItem& b) {
                         return us_.at(a.data).sequence < us_.at(b.data).sequence;
                     });
    SelectOurs(ours_.Find(board_id));

    // The game-end reset runs only after the row is shown. For example, a spades NS total of 510
    // zeroes all four spades totals.
    if (!tournament_ && !team_ && !money_) {
        if (spades_ &&
            (spades_totals_[0] >= kSpadesGameEnd || spades_totals_[1] >= kSpadesGameEnd)) {
            spades_totals_ = {};
            ShowSpadesTotals();
        }
        if (hearts_ && std::any_of(hearts_totals_.begin(), hearts_totals_.end(),
                                   [](int64_t total) { return total >= kHeartsGameEnd; })) {
            hearts_totals_ = {};
            ShowHeartsTotals();
        }
    }
    return S_OK;
}

HRESULT ResultModel::AddGameIDToUs(int32_t board_id, int32_t game_id) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    // Only stored; no cell of the item changes.
    row->game_id = game_id;
    return S_OK;
}

HRESULT ResultModel::GetUsGameID(int32_t board_id, int32_t* game_id) const {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    const auto found = us_.find(board_id);
    if (found == us_.end()) {
        return E_INVALIDARG;
    }
    *game_id = found->second.game_id;
    return S_OK;
}

HRESULT ResultModel::CheckUsBoardExists(int32_t board_id) const {
    // Answers S_FALSE, not an error, before Init or for an unknown board.
    return initialised_ && us_.count(board_id) != 0 ? S_OK : S_FALSE;
}

HRESULT ResultModel::SetReplayOff() {
    SetButtons(false, false);
    return S_OK;
}

HRESULT ResultModel::SetReplayOn() {
    // Recomputes the buttons from the current state rather than just enabling them.
    UpdateButtons();
    return S_OK;
}

HRESULT ResultModel::SetMoneyPlay() {
    // Only the flag changes; columns and caption are not rebuilt, so this affects the cell texts
    // and any later Init.
    money_ = true;
    return S_OK;
}

HRESULT ResultModel::SetVugraphOn() {
    vugraph_ = true;
    for (const auto& [column, title] : {std::pair{3, "NS"}, std::pair{4, "EW"}}) {
        // In the bridge MPs layout there are four titles, so only column 3 becomes "NS".
        if (column < static_cast<int>(ours_.titles.size())) {
            ours_.titles[static_cast<size_t>(column)] = title;
        }
    }
    return S_OK;
}

HRESULT ResultModel::SetCompareAmount4Money(int32_t compare_amount) {
    compare_amount_ = compare_amount;
    return S_OK;
}

// Needs no Init and ignores unknown boards. Because them_ has just lost the board, the rebuild
// below leaves the other list empty.
HRESULT ResultModel::DeleteBoard(int32_t board_id) {
    us_.erase(board_id);
    them_.erase(board_id);
    const int index = ours_.Find(board_id);
    if (index >= 0) {
        ours_.items.erase(ours_.items.begin() + index);
    }
    RebuildOthers(board_id);
    UpdateTotalsLine();
    return S_OK;
}

HRESULT ResultModel::ClearRabber() {
    SetButtons(false, false);
    us_.clear();
    ours_.items.clear();
    others_.items.clear();
    // Unlike OnClear, this zeroes the game totals; both keep them_.
    if (spades_) {
        spades_totals_ = {};
        ShowSpadesTotals();
    } else if (hearts_) {
        hearts_totals_ = {};
        ShowHeartsTotals();
    }
    return S_OK;
}

void ResultModel::OnClear() {
    SetButtons(false, false);
    us_.clear();
    ours_.items.clear();
    others_.items.clear();
    UpdateTotalsLine();
}

void ResultModel::RebuildOthers(int32_t board_id) {
    others_.items.clear();
    for (auto [it, end] = them_.equal_range(board_id); it != end; ++it) {
        const ThemRow& row = it->second;
        // Each row goes to the top, so the last stored appears first; its image is the play type.
        ResultItem& item = others_.InsertAtTop(row.game_id, row.type);
        if (spades_) {
            FillSpadesItem(item, board_id,
                           {row.ns_score, row.ew_score, row.ns_result, row.ew_result}, true);
        } else {
            FillBridgeItem(item, row);
        }
    }
}

}  // namespace tallyview
