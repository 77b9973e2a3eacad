/*
 * Keeps bridge rows in the model: our own row per board in us_ and ours_, other tables' rows in
 * them_, and those of the current board in others_, plus the totals line under our list. Each add
 * or modify first stores the result and then rewrites cell texts. When MoneyOutsideTournament()
 * holds, result columns are written only once BoardComplete() is true for the board. Cells run 1
 * text, 2 score, 3 and 4 results, and scoring_mode_ decides how those last two are used. ModifyUs
 * refreshes the totals line and the buttons itself.
 */
#include "controls/tallyview/cell_texts.h"
#include "controls/tallyview/result_model.h"
#include "platform/bytes/utf8_text.h"

// Bridge rows: our results and the other tables', and the totals line of the boards played.

namespace tallyview {
namespace {

// The longest contract-result text kept of another table's row, in Windows-1252 bytes.
constexpr size_t kThemTextLength = 11;

// Widens to 64 bits before negating, so INT32_MIN gives 2147483648 instead of overflowing.
int64_t Magnitude(int32_t value) {
    return value < 0 ? -static_cast<int64_t>(value) : value;
}

}  // namespace

// Returns OLE_E_BLANK before initialisation and E_INVALIDARG for a board id already in us_.
// AddOurRow gets a filler that writes only the text and score cells.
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

HRESULT ResultModel::ModifyUs(int32_t board_id, int32_t result, const std::string& contract,
                              int32_t score) {
    UsRow* row = nullptr;
    if (const HRESULT hr = FindUs(board_id, row); FAILED(hr)) {
        return hr;
    }
    // The stored result changes before the list lookup, so it stays changed even when
    // DISP_E_BADINDEX is returned.
    row->result = result;
    const int index = ours_.Find(board_id);
    if (index < 0) {
        return DISP_E_BADINDEX;
    }
    // When MoneyOutsideTournament() holds, the texts wait until the board is complete; in every
    // other mode they are written at once.
    if (!MoneyOutsideTournament() || BoardComplete(board_id)) {
        WriteBridgeRowTexts(ours_.items[static_cast<size_t>(index)], contract, score, result, true);
    }
    UpdateTotalsLine();
    UpdateButtons();
    return S_OK;
}

// Rewrites only the text and score cells; the stored result, the result columns and the totals
// line are left as they are.
HRESULT ResultModel::ModifyUsExt(int32_t board_id, const std::string& text, int32_t score) {
    ResultItem* item = nullptr;
    if (const HRESULT hr = FindOurItem(board_id, item); FAILED(hr)) {
        return hr;
    }
    item->cells[1] = MoneyText(text);
    item->cells[2] = Number(score);
    return S_OK;
}

HRESULT ResultModel::AddThem(int32_t board_id, int32_t game_id, int32_t type,
                             const std::string& text, int32_t score, int32_t result) {
    UsRow* us = nullptr;
    if (const HRESULT hr = FindUs(board_id, us); FAILED(hr)) {
        return hr;
    }
    // A second call for a game already held only updates its result; type, text and score keep
    // their first values.
    ThemRow* row = FindThem(board_id, game_id);
    const bool updated = row != nullptr;
    if (updated) {
        row->result = result;
    } else {
        ThemRow added;
        added.board_id = board_id;
        added.game_id = game_id;
        added.type = type;
        // The text is cut before it is stored, so every later display of this row uses the
        // shortened form.
        added.text = bytes::FirstCharacters(text, kThemTextLength);
        added.score = score;
        added.result = result;
        // them_ takes several rows under one board id, and emplace returns an iterator to the new
        // row.
        row = &them_.emplace(board_id, added)->second;
    }
    const bool current = board_id == current_board_;
    // Once the board is complete, our row's result column is filled and the current board's other
    // list is rebuilt. Before then only new rows are listed, because an updated row would show
    // nothing new.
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
        // In other modes an updated row is rewritten in place, and a new one goes on top of the
        // list.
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
void ResultModel::FillBridgeItem(ResultItem& item, const ThemRow& row) const {
    item.cells[1] = MoneyText(row.text);
    item.cells[2] = Number(row.score);
    if (MoneyOutsideTournament() && !BoardComplete(row.board_id)) {
        return;
    }
    // In mode 1 a non-negative result goes to column 3 and a negative one goes to column 4 as its
    // magnitude, e.g. -5 puts "5" in column 4.
    if (scoring_mode_ == 1) {
        item.cells[row.result >= 0 ? 3 : 4] = Number(Magnitude(row.result));
    } else {
        // Other modes show the result and its complement to 100, e.g. 62 and 38; the 64-bit cast
        // keeps the subtraction from overflowing.
        item.cells[3] = Number(row.result);
        item.cells[4] = Number(100 - static_cast<int64_t>(row.result));
    }
}

void ResultModel::WriteBridgeRowTexts(ResultItem& item, const std::string& text, int32_t score,
                                      int32_t result, bool ours) const {
    item.cells[2] = Number(score);
    item.cells[1] = MoneyText(text);
    if (scoring_mode_ == 1) {
        // Unlike FillBridgeItem, the unused column is cleared, because an existing item may still
        // hold an older value there.
        item.cells[3] = result >= 0 ? Number(result) : std::string();
        item.cells[4] = result >= 0 ? std::string() : Number(Magnitude(result));
    } else {
        item.cells[3] = Number(result);
        // Our own rows never get the complement column.
        if (!ours) {
            item.cells[4] = Number(100 - static_cast<int64_t>(result));
        }
    }
}

void ResultModel::UpdateTotalsLine() {
    // For spades, hearts and money outside a tournament, totals_line_ is left untouched; spades
    // sets its average line through UpdateSpadesAverage.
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
        // Kibitzed boards count toward the running score but not toward the sum or the average.
        if (!row.kibitzing) {
            sum += row.result;
            ++count;
        }
        (row.result > 0 ? positive : negative) += Magnitude(row.result);
    }
    // Vugraph compares positive results with the rest, e.g. +420, -100 and 0 give 420:100; a zero
    // result adds nothing to either side.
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

}  // namespace tallyview
