/*
 * Handles the spades and hearts rows of the model, both our own and other tables'. Spades rows
 * hold NS and EW scores plus two further values: bags when adding our row, results for other
 * tables. In tournament or money play those values are ordered by my_direction_ so that our side
 * comes first. Hearts rows show one score per seat. Each add or modify stores my_direction_ before
 * any cells are filled, because the fill and write helpers read it. Hearts rows, and spades rows
 * outside tournament or money play, add into the running totals shown under our list. Rows of the
 * other list in a team game are left out of the totals.
 */
#include <algorithm>

#include "controls/tallyview/cell_texts.h"
#include "controls/tallyview/result_model.h"

// Spades and hearts rows: scores and bags or points by seat, their totals and average.

namespace tallyview {
namespace {

// These are the seat numbers used for my_direction_; any other value counts as neither side.
constexpr int32_t kNorth = 0;
constexpr int32_t kEast = 1;
constexpr int32_t kSouth = 2;
constexpr int32_t kWest = 3;

bool NorthSouth(int32_t direction) {
    return direction == kNorth || direction == kSouth;
}
bool EastWest(int32_t direction) {
    return direction == kEast || direction == kWest;
}

}  // namespace

HRESULT ResultModel::SpadesAddUs(int32_t board_id, int32_t board_number, int32_t ns_score,
                                 int32_t ew_score, int32_t ns_bags, int32_t ew_bags,
                                 int32_t kibitzing, int32_t my_direction) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    if (us_.count(board_id) != 0) {
        return E_INVALIDARG;
    }
    // Set before AddOurRow because FillSpadesItem reads my_direction_.
    my_direction_ = my_direction;
    return AddOurRow(board_id, board_number, kibitzing, [&](ResultItem& item) {
        // The third and fourth values are bags here; SpadesAddThem passes results in the same
        // places.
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

HRESULT ResultModel::SpadesModifyUsExt(int32_t board_id, int32_t ns_score, int32_t ew_score,
                                       int32_t ns_bags, int32_t ew_bags, int32_t my_direction) {
    ResultItem* item = nullptr;
    if (const HRESULT hr = FindOurItem(board_id, item); FAILED(hr)) {
        return hr;
    }
    my_direction_ = my_direction;
    auto& cells = item->cells;
    // In tournament or money play our side comes first, so for EW the EW score and bags take
    // columns 1 and 2. A direction that is neither side writes nothing. Outside those modes the
    // order is always NS first.
    if (TournamentOrMoney() && EastWest(my_direction)) {
        // cells[0] is carried over, so only the four value columns change.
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
    // Our and their results are split using the direction held before this call; only afterwards
    // is the new direction stored, and the cell texts use that new one.
    const bool north_south = NorthSouth(my_direction_);
    row->our_result = north_south ? ns_result : ew_result;
    row->their_result = north_south ? ew_result : ns_result;
    my_direction_ = my_direction;
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    // When MoneyOutsideTournament() holds, the texts wait until the board is complete.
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
    // This branch tests money_ alone, so money tournaments take it too, unlike in AddThem.
    if (money_) {
        if (BoardComplete(board_id)) {
            const int index = ours_.Find(board_id);
            if (index >= 0) {
                auto& cells = ours_.items[static_cast<size_t>(index)].cells;
                // Our result goes to column 2 and theirs to column 4, columns that FillSpadesItem
                // may have left blank in money play.
                cells[2] = ResultText(us->our_result);
                cells[4] = ResultText(us->their_result);
            }
            if (current) {
                RebuildOthers(board_id);
            }
        } else if (current && !updated) {
            // Before completion only new rows are listed. With money_ set and the board
            // incomplete, their result columns stay blank unless rubber_ is set.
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
    ResultItem* item = nullptr;
    if (const HRESULT hr = FindOurItem(board_id, item); FAILED(hr)) {
        return hr;
    }
    my_direction_ = my_direction;
    // In tournament or money play the hearts cells are left as they are, and only the direction is
    // stored.
    if (!TournamentOrMoney()) {
        auto& cells = item->cells;
        cells = {cells[0], Number(north), Number(east), Number(south), Number(west)};
    }
    return S_OK;
}

void ResultModel::FillSpadesItem(ResultItem& item, int32_t board_id, const SpadesValues& values,
                                 bool other_list) {
    auto& cells = item.cells;
    // The own side's score goes to column 1 and the opponents' to column 3. A direction that is
    // neither side leaves every cell unchanged.
    if (TournamentOrMoney()) {
        const bool north_south = NorthSouth(my_direction_);
        if (!north_south && !EastWest(my_direction_)) {
            return;
        }
        cells[1] = Number(north_south ? values.ns : values.ew);
        cells[3] = Number(north_south ? values.ew : values.ns);
        // The third and fourth values show at once in rubber or non-money play. In money play they
        // show only outside a tournament, once the board is complete.
        if (rubber_ || !money_ || (!tournament_ && BoardComplete(board_id))) {
            cells[2] = Number(north_south ? values.third : values.fourth);
            cells[4] = Number(north_south ? values.fourth : values.third);
        }
        // Tournament and money rows never add to spades_totals_.
        return;
    }
    cells[1] = Number(values.ns);
    cells[2] = Number(values.third);
    cells[3] = Number(values.ew);
    cells[4] = Number(values.fourth);
    // In a team game, rows of the other list are shown but not added to the totals.
    if (team_ && other_list) {
        return;
    }
    spades_totals_[0] += values.ns;
    spades_totals_[1] += values.ew;
    // Index 2 sums NS bags and index 3 sums EW bags. Each wraps at 10, e.g. a total of 8 plus 5
    // gives 3.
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
    // Unlike FillSpadesItem, this orders by direction in every mode and puts the results in
    // columns 2 and 4.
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
    // The order is NS score, NS bags, EW score, EW bags, matching the row cells outside tournament
    // or money play.
    totals_ = {Number(spades_totals_[0]), Number(spades_totals_[2]), Number(spades_totals_[1]),
               Number(spades_totals_[3])};
}

void ResultModel::ShowHeartsTotals() {
    // One total per seat in the order N, E, S, W, the same as the row cells.
    totals_ = {Number(hearts_totals_[kNorth]), Number(hearts_totals_[kEast]),
               Number(hearts_totals_[kSouth]), Number(hearts_totals_[kWest])};
}

// Only unkibitzed boards with a result count, e.g. 60 and 45 give "Average 52.50 %". With none
// counted, the previous line stays.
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

}  // namespace tallyview
