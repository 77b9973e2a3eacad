/*
 * Carries out the rules of the bidding history on plain data. Call n is written at grid index
 * Offset()+n-1, where Offset() is the dealer's column after the seat rotation, and the index is
 * split into row and column by four; CallNumber reverses this. rows_ holds the texts the grid
 * shows, entries_ holds how each call or hearts score is drawn, and explanations_ holds the hover
 * texts. SetMoneyPlay is the only place that marks the columns as inserted and first fills the
 * headings.
 */
#include "controls/auctrail/bidding_history_model.h"

#include <cstdlib>

namespace auctrail {

namespace {

constexpr const char* kSeatNames[] = {"North", "East", "South", "West"};
constexpr const char* kRelativeNames[] = {"LHO", "Partner", "RHO", "You"};
// For a bid of 1 to 5, the level that AddBid shows as " DNil" in every mode.
constexpr int kDoubleNil = 14;

bool IsSeat(short value) {
    return value >= 0 && value < BiddingHistoryModel::kColumns;
}

// A count of columns round the table, 0 to 3 whatever its sign.
int Turn(int columns) {
    const int kColumns = BiddingHistoryModel::kColumns;
    // Adding kColumns after % keeps a negative count in range: Turn(-1) is (-1 + 4) % 4 = 3, and
    // Turn(6) is 2.
    return (columns % kColumns + kColumns) % kColumns;
}

}  // namespace

HRESULT BiddingHistoryModel::SetDealer(short dealer) {
    if (!IsSeat(dealer)) {
        return E_INVALIDARG;
    }
    ForgetCalls();
    dealer_ = dealer;
    // When the dealer's column is not the first, a blank first row stands ahead of the first call
    // at once.
    if (Offset() != 0) {
        rows_.emplace_back();
    }
    return S_OK;
}

void BiddingHistoryModel::AddBid(short bid, short level, short alert) {
    // Only bids 1 to 5 get a level: level 3 reads "3 " in bridge, and "   3 " in spades, where
    // level 0 reads "  Nil ".
    std::string level_part;
    if (bid >= 1 && bid <= 5) {
        if (level == kDoubleNil) {
            level_part = " DNil";
        } else if (spades_) {
            level_part = level == 0 ? "  Nil" : "   " + std::to_string(level);
        } else {
            level_part = std::to_string(level);
        }
        level_part += ' ';
    }
    CallEntry entry{level_part, CallEntry::kTextOnly, alert != 0};
    // The entry is what the widget draws. In bridge, bids 1 to 4 draw the level and then a suit
    // picture, and other calls draw the level and the call text ("2 NT", "Pass"). In spades the
    // entry holds only the level part.
    if (!spades_) {
        if (bid >= 1 && bid <= 4) {
            entry.picture = bid;
        } else {
            entry.text += BidCallText(bid);
        }
    }
    // Clearing the marker first empties the cell this call is about to take; done after the write,
    // it would wipe the new call.
    SetHighlightNextBid(0);
    const int call = calls_ + 1;
    entries_[call] = std::move(entry);
    // The cell keeps the full text even when a picture is drawn: AddBid(1, 3, 1) gives the entry
    // "3 " with picture 1 and the cell text "3 C !".
    WriteCell(CellOfIndex(Offset() + calls_),
              level_part + BidCallText(bid) + (alert != 0 ? " !" : ""));
    calls_ = call;
}

HRESULT BiddingHistoryModel::Undo() {
    if (calls_ == 0) {
        return E_FAIL;
    }
    // The "?" sits in the cell after the last call; clearing it first keeps marker_ in step with
    // the grid.
    SetHighlightNextBid(0);
    explanations_.erase(calls_);
    entries_.erase(calls_);
    hover_tip_ = Tip{};
    --calls_;
    const Cell freed = CellOfIndex(Offset() + calls_);
    // A pointer still on the freed cell is forgotten, so a call later written there is reported
    // the next time it is entered.
    if (hovered_ == freed) {
        hovered_.reset();
    }
    ClearCell(freed);
    return S_OK;
}

void BiddingHistoryModel::SetHighlightNextBid(long value) {
    // Writes or clears the next cell only on a change: 1 after 0 writes "?", and 0 after 1 clears
    // it.
    if (value != marker_) {
        const Cell next = CellOfIndex(Offset() + calls_);
        if (value == 1) {
            WriteCell(next, "?");
        } else {
            ClearCell(next);
        }
    }
    marker_ = value;
}

HRESULT BiddingHistoryModel::GetHoverText(short call, std::string* text) const {
    const auto found = explanations_.find(call);
    if (found == explanations_.end()) {
        return E_INVALIDARG;
    }
    *text = found->second;
    return S_OK;
}

HRESULT BiddingHistoryModel::SetHoverText(short call, std::string text) {
    if (call < 1 || call > calls_) {
        return E_INVALIDARG;
    }
    // The tip follows the pointer only when the pointer is on this very call.
    if (hovered_ && CallAt(*hovered_) == call && hovered_ != popup_cell_) {
        hover_tip_ = Tip{*hovered_, text};
    }
    explanations_[call] = std::move(text);
    return S_OK;
}

HRESULT BiddingHistoryModel::GetUserName(short direction, std::string* name) const {
    if (!IsSeat(direction)) {
        return E_INVALIDARG;
    }
    *name = names_[direction];
    return S_OK;
}

HRESULT BiddingHistoryModel::SetUserName(short direction, std::string name) {
    // In hearts mode the seat is the column; otherwise any seat turns to one.
    if (hearts_ && !IsSeat(direction)) {
        return E_INVALIDARG;
    }
    // Outside hearts mode the seat turns through the rotation: with rotation 1 (seat South),
    // North's name goes to column 1 and -1 goes to column 0.
    const int column = hearts_ ? direction : Turn(direction + rotation_);
    names_[column] = std::move(name);
    return S_OK;
}

void BiddingHistoryModel::SetMyDirection(short seat) {
    // Any seat turns the columns, counted round the table: the table control gives -1, no seat,
    // which puts North first.
    rotation_ = Turn(kColumns - 1 - seat);
    // Headings follow the seat only once SetMoneyPlay has inserted them, and only outside money
    // play and hearts. rows_ is not rewritten, so calls already placed keep their cells. Seat 1
    // (East) gives South, West, North, East.
    if (columns_inserted_ && !money_play_ && !hearts_) {
        for (int column = 0; column < kColumns; ++column) {
            headings_[column] = kSeatNames[Turn(column + 1 + seat)];
        }
    }
}

void BiddingHistoryModel::SetColor(short red, short green, short blue) {
    color_ =
        Rgb{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

void BiddingHistoryModel::SetMoneyPlay(long money_play, short direction) {
    money_play_ = money_play_ || money_play != 0;
    // Headings are filled only on the first call. A later call can still turn money play on, and
    // that stops SetMyDirection from rewriting them.
    if (columns_inserted_) {
        return;
    }
    columns_inserted_ = true;
    // k puts "You" in the direction's column for 0 to 3. Direction 3 gives k 0, so column 3 is
    // You; direction 0 gives |-3 % 4| = 3, so column 0 is You and column 1 is LHO.
    const int k = std::abs((direction - 3) % kColumns);
    for (int column = 0; column < kColumns; ++column) {
        headings_[column] =
            money_play_ ? kRelativeNames[(column + k) % kColumns] : kSeatNames[column];
    }
}

HRESULT BiddingHistoryModel::AddHeartsScore(short direction, int score) {
    if (!IsSeat(direction)) {
        return E_INVALIDARG;
    }
    // Scores are padded to line up: 7 becomes "   7" and 12 becomes "  12". The score goes to row
    // 0 of the direction's column and into entries_ under the column number, where EntryToDraw
    // looks in hearts mode.
    std::string text = (score > 9 ? "  " : "   ") + std::to_string(score);
    entries_[direction] = CallEntry{text, CallEntry::kTextOnly, false};
    WriteCell(Cell{0, direction}, std::move(text));
    return S_OK;
}

HRESULT BiddingHistoryModel::Popup(short call, Tip* tip) {
    if (call < 1 || call > calls_) {
        return E_INVALIDARG;
    }
    popup_cell_ = CellOf(call);
    const auto found = explanations_.find(call);
    *tip = Tip{*popup_cell_, found == explanations_.end() ? std::string() : found->second};
    return S_OK;
}

std::optional<int> BiddingHistoryModel::PointerMoved(std::optional<Cell> cell) {
    // Only leaving every cell, or a grid without calls, forgets the cell last entered: a cell
    // without a call in between does not.
    if (!cell || calls_ == 0) {
        hovered_.reset();
        return std::nullopt;
    }
    const std::optional<int> call = CallAt(*cell);
    if (!call || hovered_ == cell) {
        return std::nullopt;
    }
    hovered_ = cell;
    // Without an explanation, or on the popup cell, the previous tip is kept; the widget shows a
    // tip only while the pointer is inside that tip's own cell.
    if (const auto found = explanations_.find(*call);
        found != explanations_.end() && cell != popup_cell_) {
        hover_tip_ = Tip{*cell, found->second};
    }
    return call;
}

std::optional<int> BiddingHistoryModel::Clicked(Cell cell) const {
    if (spades_) {
        return std::nullopt;
    }
    return CallAt(cell);
}

const std::string& BiddingHistoryModel::CellText(Cell cell) const {
    static const std::string kEmpty;
    if (cell.row < 0 || cell.row >= RowCount() || cell.column < 0 || cell.column >= kColumns) {
        return kEmpty;
    }
    return rows_[cell.row][cell.column];
}

const CallEntry* BiddingHistoryModel::EntryToDraw(Cell cell) const {
    if (CellText(cell).empty()) {
        return nullptr;
    }
    const int call = hearts_ ? cell.column : CallNumber(cell);
    const auto found = entries_.find(call);
    return found == entries_.end() ? nullptr : &found->second;
}

std::optional<int> BiddingHistoryModel::CallAt(Cell cell) const {
    if (cell.row < 0 || cell.column < 0 || cell.column >= kColumns) {
        return std::nullopt;
    }
    // Cells before the dealer's give numbers below 1: with Offset 2, cell {0, 1} is call 0 and
    // cell {1, 0} is call 3.
    const int call = CallNumber(cell);
    if (call < 1 || call > calls_) {
        return std::nullopt;
    }
    return call;
}

Cell BiddingHistoryModel::CellOf(int call) const {
    return CellOfIndex(Offset() + call - 1);
}

std::string BiddingHistoryModel::BidCallText(int code) {
    static constexpr const char* kTexts[] = {"Pass", "C", "D", "H", "S", "NT", "X", "XX"};
    return code >= 0 && code <= 7 ? kTexts[code] : "?";
}

std::array<int, BiddingHistoryModel::kColumns> BiddingHistoryModel::ColumnWidths(int width) {
    std::array<int, kColumns> widths{};
    // Spreads the remainder over the first columns, one short: width 103 gives 26, 26, 25, 25, and
    // widths 100 and 101 give 25 each.
    const int wider = width % kColumns - 1;
    for (int column = 0; column < kColumns; ++column) {
        widths[column] = width / kColumns + (column < wider ? 1 : 0);
    }
    return widths;
}

void BiddingHistoryModel::WriteCell(Cell cell, std::string text) {
    while (cell.row >= RowCount()) {
        rows_.emplace_back();
    }
    rows_[cell.row][cell.column] = std::move(text);
}

void BiddingHistoryModel::ClearCell(Cell cell) {
    if (cell.row >= RowCount()) {
        return;
    }
    // Only the last call's cell or the "?" after it is cleared, so nothing follows it in a first
    // column's row and the whole row goes; row 0 only loses its text.
    if (cell.column == 0 && cell.row > 0) {
        rows_.erase(rows_.begin() + cell.row);
    } else {
        rows_[cell.row][cell.column].clear();
    }
}

void BiddingHistoryModel::ForgetCalls() {
    rows_.clear();
    entries_.clear();
    explanations_.clear();
    marker_ = 0;
    calls_ = 0;
    hovered_.reset();
    hover_tip_ = Tip{};
}

}  // namespace auctrail
