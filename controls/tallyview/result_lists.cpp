/*
 * Implements the lookups and top insertion of a report list, and the column sizing that turns
 * width entries into pixel widths per column. ColumnWidths measures each entry, hands out any
 * spare client width one pixel at a time, then maps entries onto columns by their column index.
 */
#include "controls/tallyview/result_lists.h"

#include <algorithm>

namespace tallyview {

// Linear search; with duplicate data the first match from the top is returned.
int ResultList::Find(int32_t data) const {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [data](const ResultItem& item) { return item.data == data; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Only the first selected item counts if several are marked.
int ResultList::Selected() const {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [](const ResultItem& item) { return item.selected; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

ResultItem& ResultList::InsertAtTop(int32_t data, int image) {
    ResultItem item;
    item.data = data;
    item.image = image;
    // The returned reference points into the vector and becomes invalid after any later insertion
    // or sort of items.
    return *items.insert(items.begin(), item);
}

std::vector<int> ColumnWidths(const ResultList& list, int client_width,
                              const std::function<int(int characters)>& measure) {
    std::vector<int> entry_widths;
    int used = 0;
    for (const WidthEntry& entry : list.widths) {
        entry_widths.push_back(measure(entry.characters));
        used += entry_widths.back();
    }
    // A negative spare (client narrower than the entries) takes nothing away. For example, entries
    // of 21 and 49 pixels in a 73-pixel client leave 3 spare, giving 23 and 50.
    int spare = client_width - used;
    // The emptiness check keeps the modulo from dividing by zero.
    for (size_t entry = 0; spare > 0 && !entry_widths.empty();
         entry = (entry + 1) % entry_widths.size()) {
        ++entry_widths[entry];
        --spare;
    }
    std::vector<int> widths(list.titles.size(), 0);
    for (size_t entry = 0; entry < list.widths.size(); ++entry) {
        const int column = list.widths[entry].column;
        // Entries with column -1 or past the titles are counted in `used` but written nowhere.
        // Columns without an entry stay 0, and a later entry for the same column overwrites an
        // earlier one.
        if (column >= 0 && column < static_cast<int>(widths.size())) {
            widths[static_cast<size_t>(column)] = entry_widths[entry];
        }
    }
    return widths;
}

}  // namespace tallyview
