#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/hresult.h"

namespace auctrail {

// A place of the grid: row from the top, column 0 to 3 from the left.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// How one call is drawn: its text, then a suit picture (1 clubs to 4 spades) or text only.
struct CallEntry {
    static constexpr int kTextOnly = -2;
    std::string text;
    int picture = kTextOnly;
    bool alert = false;
    bool operator==(const CallEntry&) const = default;
};

// Where a tooltip stands and what it says.
struct Tip {
    Cell cell;
    std::string text;
    bool operator==(const Tip&) const = default;
};

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// State and rules of the bidding history: the grid of calls filled from the dealer's column,
// the texts of bridge calls, spades bets and hearts scores, the column headings and names,
// and which call the pointer is on.
class BiddingHistoryModel {
  public:
    static constexpr int kColumns = 4;

    HRESULT SetDealer(short dealer);
    short dealer() const { return static_cast<short>(dealer_); }
    void AddBid(short bid, short level, short alert);
    HRESULT Undo();
    void SetHighlightNextBid(long value);
    long highlight_next_bid() const { return marker_; }
    HRESULT GetHoverText(short call, std::string* text) const;
    HRESULT SetHoverText(short call, std::string text);
    HRESULT GetUserName(short direction, std::string* name) const;
    HRESULT SetUserName(short direction, std::string name);
    void SetMyDirection(short seat);
    void SetColor(short red, short green, short blue);
    void SetSpades() { spades_ = true; }
    void SetHearts() { hearts_ = true; }
    void SetMoneyPlay(long money_play, short direction);
    HRESULT AddHeartsScore(short direction, int score);

    // Call `call` is popped up: its cell becomes the popup cell and the tip says its
    // explanation (empty when none).
    HRESULT Popup(short call, Tip* tip);
    void PopupEnded() { popup_cell_.reset(); }

    // The pointer is over `cell` (none: outside every cell). Answers the call to report as
    // hovered: only when the pointer has just entered a cell holding a call.
    std::optional<int> PointerMoved(std::optional<Cell> cell);
    // The call to ask an explanation of, for a click on `cell`; never in spades mode.
    std::optional<int> Clicked(Cell cell) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& CellText(Cell cell) const;
    // The entry drawn in a cell; none for an empty cell or the "?" of the next call.
    const CallEntry* EntryToDraw(Cell cell) const;
    // The call held by a cell.
    std::optional<int> CallAt(Cell cell) const;
    Cell CellOf(int call) const;

    int calls() const { return calls_; }
    int rotation() const { return rotation_; }
    bool spades() const { return spades_; }
    bool hearts() const { return hearts_; }
    bool money_play() const { return money_play_; }
    bool columns_inserted() const { return columns_inserted_; }
    const std::array<std::string, kColumns>& headings() const { return headings_; }
    const std::array<std::string, kColumns>& names() const { return names_; }
    const Tip& hover_tip() const { return hover_tip_; }
    std::optional<Cell> popup_cell() const { return popup_cell_; }
    Rgb color() const { return color_; }

    static std::string BidCallText(int code);
    // Widths of the four columns sharing a grid `width` pixels wide.
    static std::array<int, kColumns> ColumnWidths(int width);

  private:
    int Offset() const { return (dealer_ + rotation_) % kColumns; }
    Cell CellOfIndex(int index) const { return {index / kColumns, index % kColumns}; }
    // The number of the call a cell holds or will hold, counted from the dealer's cell.
    int CallNumber(Cell cell) const { return cell.row * kColumns + cell.column - Offset() + 1; }
    void WriteCell(Cell cell, std::string text);
    void ClearCell(Cell cell);
    void ForgetCalls();

    int dealer_ = 0;
    int rotation_ = 0;
    int calls_ = 0;
    long marker_ = 0;
    std::map<int, CallEntry> entries_;
    std::map<int, std::string> explanations_;
    std::vector<std::array<std::string, kColumns>> rows_;
    std::array<std::string, kColumns> names_;
    std::array<std::string, kColumns> headings_;
    bool spades_ = false;
    bool hearts_ = false;
    bool money_play_ = false;
    bool columns_inserted_ = false;
    std::optional<Cell> hovered_;
    std::optional<Cell> popup_cell_;
    Tip hover_tip_;
    Rgb color_{200, 216, 200};
};

}  // namespace auctrail
