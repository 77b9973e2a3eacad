#include "controls/tallyview/result_model.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/bytes/utf8_text.h"
#include "sundrykit/site_pages.h"

namespace tallyview {
namespace {

constexpr int32_t kNorth = 0;
constexpr int32_t kEast = 1;
constexpr int32_t kSouth = 2;
constexpr int32_t kWest = 3;
// The longest contract-result text kept of another table's row, in Windows-1252 bytes.
constexpr size_t kThemTextLength = 11;
constexpr int64_t kSpadesGameEnd = 500;
constexpr int64_t kHeartsGameEnd = 100;

bool NorthSouth(int32_t direction) {
    return direction == kNorth || direction == kSouth;
}
bool EastWest(int32_t direction) {
    return direction == kEast || direction == kWest;
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

// A result cell: empty while the result is not given.
std::string ResultText(int32_t result) {
    return result == kNoResult ? std::string() : Number(result);
}

int64_t Magnitude(int32_t value) {
    return value < 0 ? -static_cast<int64_t>(value) : value;
}

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(const std::string& text) {
    size_t end = text.size();
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            break;
        }
    }
    return text.substr(0, end);
}

std::string Format(const char* format, double value) {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

HRESULT ResultModel::Init(int32_t scoring_mode, int32_t director, int32_t tournament,
                          int32_t rubber) {
    hearts_ = spades_ = team_ = money_ = false;
    rubber_ = rubber != 0;
    if (initialised_) {
        return OLE_E_BLANK;
    }
    tournament_ = tournament != 0;
    clear_shown_ = !tournament_;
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
    clear_shown_ = !TournamentOrMoney();
    director_ = director != 0;
    BuildColumns();
    initialised_ = true;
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
        ours_.widths = {{0, 1}, {1, 3}, {3, 4}, {2, 3}, {4, 4}};
    } else if (hearts_) {
        if (TournamentOrMoney()) {
            ours_.titles = {"#"};
            others_.titles = {" "};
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
        if (scoring_mode_ == 1) {
            ours_.titles = {"#", "Result", "Score", "+", "-"};
            ours_.widths = {{0, 3}, {1, 7}, {2, 5}, {3, 3}, {4, 3}};
        } else {
            ours_.titles = {"#", "Result", "Score", "%"};
            ours_.widths = {{0, 3}, {1, 7}, {2, 5}, {3, 4}};
        }
        if (vugraph_) {
            SetVugraphOn();
        }
        return;
    }
    others_.widths = ours_.widths;
}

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

ResultModel::ThemRow* ResultModel::FindThem(int32_t board_id, int32_t game_id) {
    ThemRow* row = nullptr;
    for (auto [it, end] = them_.equal_range(board_id); it != end; ++it) {
        if (it->second.game_id == game_id) {
            row = &it->second;
        }
    }
    return row;
}

bool ResultModel::BoardComplete(int32_t board_id) const {
    return static_cast<int64_t>(them_.count(board_id)) + 1 == compare_amount_;
}

std::string ResultModel::NumberCell(int32_t number) const {
    if (money_ || ((spades_ || hearts_) && number == 0)) {
        return {};
    }
    return Number(number);
}

std::string ResultModel::MoneyText(const std::string& text) const {
    return money_ && text != "All pass" ? WithoutLastCharacter(text) : text;
}

HRESULT ResultModel::AddOurRow(int32_t board_id, int32_t board_number, int32_t kibitzing,
                               const std::function<void(ResultItem&)>& fill) {
    UsRow row;
    row.board_number = board_number;
    row.board_id = board_id;
    row.sequence = static_cast<int>(us_.size()) + 1;
    row.kibitzing = kibitzing != 0;
    us_[board_id] = row;

    ResultItem& item = ours_.InsertAtTop(board_id);
    item.cells[0] = NumberCell(board_number);
    fill(item);
    if (spades_ && tournament_) {
        UpdateSpadesAverage();
    }
    UpdateTotalsLine();
    std::stable_sort(ours_.items.begin(), ours_.items.end(),
                     [this](const ResultItem& a, const ResultItem& b) {
                         return us_.at(a.data).sequence < us_.at(b.data).sequence;
                     });
    SelectOurs(ours_.Find(board_id));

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

HRESULT ResultModel::AddUs(int32_t board_id, int32_t board_number, const std::string& text,
                           int32_t score, int32_t kibitzing) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    if (us_.count(board_id) != 0) {
        return E_INVALIDARG;
    }
    return AddOurRow(board_id, board_number, kibitzing, [&](ResultItem& item) {
        item.cells[1] = MoneyText(text);
        item.cells[2] = Number(score);
    });
}

HRESULT ResultModel::SpadesAddUs(int32_t board_id, int32_t board_number, int32_t ns_score,
                                 int32_t ew_score, int32_t ns_bags, int32_t ew_bags,
                                 int32_t kibitzing, int32_t my_direction) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    if (us_.count(board_id) != 0) {
        return E_INVALIDARG;
    }
    my_direction_ = my_direction;
    return AddOurRow(board_id, board_number, kibitzing, [&](ResultItem& item) {
        FillSpadesItem(item, board_id, {ns_score, ew_score, ns_bags, ew_bags}, false);
    });
}

HRESULT ResultModel::HeartsAddUs(int32_t board_id, int32_t board_number, int32_t north,
                                 int32_t east, int32_t south, int32_t west, int32_t kibitzing,
                                 int32_t my_direction) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    if (us_.count(board_id) != 0) {
        return E_INVALIDARG;
    }
    my_direction_ = my_direction;
    return AddOurRow(board_id, board_number, kibitzing, [&](ResultItem& item) {
        FillHeartsItem(item, {north, east, south, west}, false);
    });
}

HRESULT ResultModel::ModifyUs(int32_t board_id, int32_t result, const std::string& contract,
                              int32_t score) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    row->result = result;
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    if (!MoneyOutsideTournament() || BoardComplete(board_id)) {
        WriteBridgeRowTexts(ours_.items[static_cast<size_t>(index)], contract, score, result, true);
    }
    UpdateTotalsLine();
    UpdateButtons();
    return S_OK;
}

HRESULT ResultModel::ModifyUsExt(int32_t board_id, const std::string& text, int32_t score) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    ResultItem& item = ours_.items[static_cast<size_t>(index)];
    item.cells[1] = MoneyText(text);
    item.cells[2] = Number(score);
    return S_OK;
}

HRESULT ResultModel::AddGameIDToUs(int32_t board_id, int32_t game_id) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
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
    return initialised_ && us_.count(board_id) != 0 ? S_OK : S_FALSE;
}

HRESULT ResultModel::AddThem(int32_t board_id, int32_t game_id, int32_t type,
                             const std::string& text, int32_t score, int32_t result) {
    UsRow* us = nullptr;
    if (const HRESULT hr = FindUs(board_id, us); FAILED(hr)) {
        return hr;
    }
    ThemRow* row = FindThem(board_id, game_id);
    const bool updated = row != nullptr;
    if (updated) {
        row->result = result;
    } else {
        ThemRow added;
        added.board_id = board_id;
        added.game_id = game_id;
        added.type = type;
        added.text = bytes::FirstCharacters(text, kThemTextLength);
        added.score = score;
        added.result = result;
        row = &them_.emplace(board_id, added)->second;
    }
    const bool current = board_id == current_board_;
    if (MoneyOutsideTournament()) {
        if (BoardComplete(board_id)) {
            const int index = ours_.Find(board_id);
            if (index >= 0) {
                ours_.items[static_cast<size_t>(index)].cells[3] = ResultText(us->result);
            }
            if (current) {
                RebuildOthers(board_id);
            }
        } else if (current && !updated) {
            FillBridgeItem(others_.InsertAtTop(game_id, row->type), *row);
        }
    } else if (current) {
        if (updated) {
            const int index = others_.Find(game_id);
            if (index >= 0) {
                WriteBridgeRowTexts(others_.items[static_cast<size_t>(index)], row->text,
                                    row->score, row->result, false);
            }
        } else {
            FillBridgeItem(others_.InsertAtTop(game_id, row->type), *row);
        }
    }
    return S_OK;
}

HRESULT ResultModel::SpadesModifyUsExt(int32_t board_id, int32_t ns_score, int32_t ew_score,
                                       int32_t ns_bags, int32_t ew_bags, int32_t my_direction) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    my_direction_ = my_direction;
    auto& cells = ours_.items[static_cast<size_t>(index)].cells;
    if (TournamentOrMoney() && EastWest(my_direction)) {
        cells = {cells[0], Number(ew_score), Number(ew_bags), Number(ns_score), Number(ns_bags)};
    } else if (!TournamentOrMoney() || NorthSouth(my_direction)) {
        cells = {cells[0], Number(ns_score), Number(ns_bags), Number(ew_score), Number(ew_bags)};
    }
    return S_OK;
}

HRESULT ResultModel::SpadesModifyUs(int32_t board_id, int32_t ns_result, int32_t ew_result,
                                    int32_t ns_score, int32_t ew_score, int32_t my_direction) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    const bool north_south = NorthSouth(my_direction_);
    row->our_result = north_south ? ns_result : ew_result;
    row->their_result = north_south ? ew_result : ns_result;
    my_direction_ = my_direction;
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    if (!MoneyOutsideTournament() || BoardComplete(board_id)) {
        WriteSpadesRowTexts(ours_.items[static_cast<size_t>(index)], ns_score, ew_score, ns_result,
                            ew_result);
    }
    if (tournament_) {
        UpdateSpadesAverage();
    }
    UpdateButtons();
    return S_OK;
}

HRESULT ResultModel::SpadesAddThem(int32_t board_id, int32_t game_id, int32_t type,
                                   int32_t ns_score, int32_t ew_score, int32_t ns_result,
                                   int32_t ew_result, int32_t my_direction) {
    UsRow* us = nullptr;
    if (const HRESULT hr = FindUs(board_id, us); FAILED(hr)) {
        return hr;
    }
    my_direction_ = my_direction;
    ThemRow* row = FindThem(board_id, game_id);
    const bool updated = row != nullptr;
    if (updated) {
        row->ns_result = ns_result;
        row->ew_result = ew_result;
    } else {
        ThemRow added;
        added.board_id = board_id;
        added.game_id = game_id;
        added.type = type;
        added.ns_score = ns_score;
        added.ew_score = ew_score;
        added.ns_result = ns_result;
        added.ew_result = ew_result;
        row = &them_.emplace(board_id, added)->second;
    }
    const bool current = board_id == current_board_;
    if (money_) {
        if (BoardComplete(board_id)) {
            const int index = ours_.Find(board_id);
            if (index >= 0) {
                auto& cells = ours_.items[static_cast<size_t>(index)].cells;
                cells[2] = ResultText(us->our_result);
                cells[4] = ResultText(us->their_result);
            }
            if (current) {
                RebuildOthers(board_id);
            }
        } else if (current && !updated) {
            FillSpadesItem(others_.InsertAtTop(game_id, row->type), board_id,
                           {row->ns_score, row->ew_score, row->ns_result, row->ew_result}, true);
        }
    } else if (current) {
        if (updated) {
            const int index = others_.Find(game_id);
            if (index >= 0) {
                WriteSpadesRowTexts(others_.items[static_cast<size_t>(index)], row->ns_score,
                                    row->ew_score, row->ns_result, row->ew_result);
            }
        } else {
            FillSpadesItem(others_.InsertAtTop(game_id, row->type), board_id,
                           {row->ns_score, row->ew_score, row->ns_result, row->ew_result}, true);
        }
    }
    return S_OK;
}

HRESULT ResultModel::HeartsModifyUsExt(int32_t board_id, int32_t north, int32_t east, int32_t south,
                                       int32_t west, int32_t my_direction) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    my_direction_ = my_direction;
    if (!TournamentOrMoney()) {
        auto& cells = ours_.items[static_cast<size_t>(index)].cells;
        cells = {cells[0], Number(north), Number(east), Number(south), Number(west)};
    }
    return S_OK;
}

HRESULT ResultModel::SetReplayOff() {
    SetButtons(false, false);
    return S_OK;
}

HRESULT ResultModel::SetReplayOn() {
    UpdateButtons();
    return S_OK;
}

HRESULT ResultModel::SetMoneyPlay() {
    money_ = true;
    return S_OK;
}

HRESULT ResultModel::SetVugraphOn() {
    vugraph_ = true;
    for (const auto& [column, title] : {std::pair{3, "NS"}, std::pair{4, "EW"}}) {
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

void ResultModel::FillBridgeItem(ResultItem& item, const ThemRow& row) const {
    item.cells[1] = MoneyText(row.text);
    item.cells[2] = Number(row.score);
    if (MoneyOutsideTournament() && !BoardComplete(row.board_id)) {
        return;
    }
    if (scoring_mode_ == 1) {
        item.cells[row.result >= 0 ? 3 : 4] = Number(Magnitude(row.result));
    } else {
        item.cells[3] = Number(row.result);
        item.cells[4] = Number(100 - static_cast<int64_t>(row.result));
    }
}

void ResultModel::WriteBridgeRowTexts(ResultItem& item, const std::string& text, int32_t score,
                                      int32_t result, bool ours) const {
    item.cells[2] = Number(score);
    item.cells[1] = MoneyText(text);
    if (scoring_mode_ == 1) {
        item.cells[3] = result >= 0 ? Number(result) : std::string();
        item.cells[4] = result >= 0 ? std::string() : Number(Magnitude(result));
    } else {
        item.cells[3] = Number(result);
        if (!ours) {
            item.cells[4] = Number(100 - static_cast<int64_t>(result));
        }
    }
}

void ResultModel::FillSpadesItem(ResultItem& item, int32_t board_id, const SpadesValues& values,
                                 bool other_list) {
    auto& cells = item.cells;
    if (TournamentOrMoney()) {
        const bool north_south = NorthSouth(my_direction_);
        if (!north_south && !EastWest(my_direction_)) {
            return;
        }
        cells[1] = Number(north_south ? values.ns : values.ew);
        cells[3] = Number(north_south ? values.ew : values.ns);
        if (rubber_ || !money_ || (!tournament_ && BoardComplete(board_id))) {
            cells[2] = Number(north_south ? values.third : values.fourth);
            cells[4] = Number(north_south ? values.fourth : values.third);
        }
        return;
    }
    cells[1] = Number(values.ns);
    cells[2] = Number(values.third);
    cells[3] = Number(values.ew);
    cells[4] = Number(values.fourth);
    if (team_ && other_list) {
        return;
    }
    spades_totals_[0] += values.ns;
    spades_totals_[1] += values.ew;
    for (size_t bags : {2u, 3u}) {
        spades_totals_[bags] += bags == 2 ? values.third : values.fourth;
        if (spades_totals_[bags] > 9) {
            spades_totals_[bags] -= 10;
        }
    }
    ShowSpadesTotals();
}

void ResultModel::WriteSpadesRowTexts(ResultItem& item, int32_t ns_score, int32_t ew_score,
                                      int32_t ns_result, int32_t ew_result) const {
    const bool north_south = NorthSouth(my_direction_);
    if (!north_south && !EastWest(my_direction_)) {
        return;
    }
    auto& cells = item.cells;
    cells[1] = Number(north_south ? ns_score : ew_score);
    cells[3] = Number(north_south ? ew_score : ns_score);
    cells[2] = Number(north_south ? ns_result : ew_result);
    cells[4] = Number(north_south ? ew_result : ns_result);
}

void ResultModel::FillHeartsItem(ResultItem& item, const std::array<int32_t, 4>& scores,
                                 bool other_list) {
    for (size_t seat = 0; seat < 4; ++seat) {
        item.cells[seat + 1] = Number(scores[seat]);
    }
    if (team_ && other_list) {
        return;
    }
    for (size_t seat = 0; seat < 4; ++seat) {
        hearts_totals_[seat] += scores[seat];
    }
    ShowHeartsTotals();
}

void ResultModel::ShowSpadesTotals() {
    totals_ = {Number(spades_totals_[0]), Number(spades_totals_[2]), Number(spades_totals_[1]),
               Number(spades_totals_[3])};
}

void ResultModel::ShowHeartsTotals() {
    totals_ = {Number(hearts_totals_[kNorth]), Number(hearts_totals_[kEast]),
               Number(hearts_totals_[kSouth]), Number(hearts_totals_[kWest])};
}

void ResultModel::RebuildOthers(int32_t board_id) {
    others_.items.clear();
    for (auto [it, end] = them_.equal_range(board_id); it != end; ++it) {
        const ThemRow& row = it->second;
        ResultItem& item = others_.InsertAtTop(row.game_id, row.type);
        if (spades_) {
            FillSpadesItem(item, board_id,
                           {row.ns_score, row.ew_score, row.ns_result, row.ew_result}, true);
        } else {
            FillBridgeItem(item, row);
        }
    }
}

void ResultModel::UpdateTotalsLine() {
    if (spades_ || hearts_ || MoneyOutsideTournament()) {
        return;
    }
    int64_t sum = 0;
    int64_t count = 0;
    int64_t positive = 0;
    int64_t negative = 0;
    for (const auto& [board, row] : us_) {
        if (row.result == kNoResult) {
            continue;
        }
        if (!row.kibitzing) {
            sum += row.result;
            ++count;
        }
        (row.result > 0 ? positive : negative) += Magnitude(row.result);
    }
    if (vugraph_) {
        totals_line_ = "Running Score (NS:EW) :   " + Number(positive) + ":" + Number(negative);
    } else if (count == 0) {
        totals_line_.clear();
    } else if (scoring_mode_ == 1) {
        totals_line_ = "Total " + Number(sum) + " IMP, " +
                       Format("Average %.2f IMP", static_cast<double>(sum) / count);
    } else {
        totals_line_ = Format("Average %.2f %%", static_cast<double>(sum) / count);
    }
}

void ResultModel::UpdateSpadesAverage() {
    int64_t sum = 0;
    int64_t count = 0;
    for (const auto& [board, row] : us_) {
        if (row.our_result != kNoResult && !row.kibitzing) {
            sum += row.our_result;
            ++count;
        }
    }
    if (count > 0) {
        totals_line_ = Format("Average %.2f %%", static_cast<double>(sum) / count);
    }
}

void ResultModel::SetButtons(bool replay, bool clear) {
    replay_enabled_ = interactive_enabled_ = replay;
    clear_enabled_ = clear;
}

void ResultModel::UpdateButtons() {
    if (money_ && tournament_) {
        return;
    }
    const bool ours_selected = ours_.Selected() >= 0;
    const bool other_selected = others_.Selected() >= 0;
    if (!ours_selected && !other_selected) {
        replay_enabled_ = interactive_enabled_ = false;
        return;
    }
    if (other_selected && !money_) {
        replay_enabled_ = interactive_enabled_ = true;
        return;
    }
    const auto us = us_.find(current_board_);
    const bool has_result = us != us_.end() && us->second.result != kNoResult;
    if (spades_ || hearts_) {
        if (!money_ || BoardComplete(current_board_)) {
            SetButtons(true, true);
        }
    } else if (money_) {
        if (has_result && BoardComplete(current_board_)) {
            replay_enabled_ = interactive_enabled_ = true;
        } else {
            SetButtons(false, false);
        }
    } else {
        SetButtons(has_result, has_result);
    }
}

void ResultModel::OnSelectOurs(int index) {
    if (index >= -1 && index < static_cast<int>(ours_.items.size())) {
        SelectOurs(index);
    }
}

void ResultModel::SelectOurs(int index) {
    const int old = ours_.Selected();
    if (old == index) {
        return;
    }
    if (old >= 0) {
        ours_.items[static_cast<size_t>(old)].selected = false;
        OurStateChanged(old, false);
    }
    if (index >= 0) {
        ours_.items[static_cast<size_t>(index)].selected = true;
        OurStateChanged(index, true);
    }
}

void ResultModel::OurStateChanged(int index, bool selected) {
    const int32_t board_id = ours_.items[static_cast<size_t>(index)].data;
    // A row losing its selection to a row of the other list keeps that list as it is.
    if (selected || board_id != current_board_) {
        current_board_ = board_id;
        RebuildOthers(board_id);
    }
    if (money_) {
        const auto us = us_.find(board_id);
        const int32_t number = us == us_.end() ? 0 : us->second.board_number;
        events_.push_back({tallyview_events::kOnSelectedBoard, {number, board_id}});
    }
    UpdateButtons();
}

void ResultModel::OnSelectOther(int index) {
    const int old = others_.Selected();
    if (old == index || index < -1 || index >= static_cast<int>(others_.items.size())) {
        return;
    }
    for (const int changed : {old, index}) {
        if (changed < 0) {
            continue;
        }
        others_.items[static_cast<size_t>(changed)].selected = changed == index;
        SelectOurs(-1);
        UpdateButtons();
    }
}

bool ResultModel::ChosenGame(int32_t& game_id) const {
    const int ours = ours_.Selected();
    const int other = others_.Selected();
    const auto us = us_.find(current_board_);
    if ((ours >= 0) == (other >= 0) || us == us_.end()) {
        return false;
    }
    game_id = other >= 0 ? others_.items[static_cast<size_t>(other)].data : us->second.game_id;
    return true;
}

ResultModel::ReplayOutcome ResultModel::OnReplay() {
    if (money_ && tournament_) {
        return ReplayOutcome::AvailableOnTheWeb;
    }
    int32_t game_id = 0;
    if (!ChosenGame(game_id)) {
        return ReplayOutcome::Nothing;
    }
    events_.push_back({tallyview_events::kOnReplay, {current_board_, game_id}});
    return ReplayOutcome::Raised;
}

std::string ResultModel::OnInteractiveReplay() {
    int32_t game_id = 0;
    if (!ChosenGame(game_id)) {
        return {};
    }
    const std::vector<std::pair<std::string, std::string>> query = {{"GameID", Number(game_id)}};
    if (spades_) {
        return sundrykit::PageAddress(sundrykit::Site::Spades,
                                      "spades/Vugraph/InteractiveReplay.asp", query);
    }
    if (MoneyOutsideTournament()) {
        return sundrykit::PageAddress(sundrykit::Site::Prizes,
                                      "prizes/Vugraph/InteractiveReplay.asp", query);
    }
    return sundrykit::PageAddress(sundrykit::Site::Bridge, "Vugraph/InteractiveReplay.asp", query);
}

std::vector<ResultEvent> ResultModel::TakeEvents() {
    return std::exchange(events_, {});
}

}  // namespace tallyview
