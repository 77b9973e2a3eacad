#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tallyview {

// One row of a list: its item data (our list: the board ID; the other list: the game ID), its
// image (-1 none) and the texts of its five cells.
struct ResultItem {
    int32_t data = 0;
    int image = -1;
    std::array<std::string, 5> cells;
    bool selected = false;

    bool operator==(const ResultItem&) const = default;
};

// A width entry: the column it sizes (-1: one that is not created) and its relative width in
// characters. Entries are listed in the order in which spare pixels are handed out.
struct WidthEntry {
    int column = -1;
    int characters = 0;

    bool operator==(const WidthEntry&) const = default;
};

// A report list as the window shows it: the column headings by index, their width entries and
// the items from the top.
struct ResultList {
    std::vector<std::string> titles;
    std::vector<WidthEntry> widths;
    std::vector<ResultItem> items;

    // The index of the item with this data, -1 when none.
    int Find(int32_t data) const;
    // The index of the selected item, -1 when none.
    int Selected() const;
    // Puts an item at the top.
    ResultItem& InsertAtTop(int32_t data, int image = -1);

    bool operator==(const ResultList&) const = default;
};

// The pixel widths of the list's columns: each entry is `characters` sevens as `measure` gives
// them, then the pixels left of `client_width` are handed out one at a time in entry order,
// round again while any remain. Indexed by column.
std::vector<int> ColumnWidths(const ResultList& list, int client_width,
                              const std::function<int(int characters)>& measure);

}  // namespace tallyview
