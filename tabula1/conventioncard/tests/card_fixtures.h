#pragma once

#include <string>

#include "tabula1/conventioncard/convention_card.h"

namespace conventioncard {

// Fills every item of the card: each edit box with a text of its own (some with characters
// beyond ASCII), every other check box and mark set, radio groups and holdings as the clicks
// leave them.
inline void FillCard(ConventionCard& card) {
    int serial = 0;
    for (int index = 0; index < kPageCount; ++index) {
        CardPage& page = card.page(index);
        for (const PageEntry& entry : page.table().entries) {
            ++serial;
            if (entry.kind == EntryKind::Text) {
                const std::string value = entry.digits_only
                                              ? std::to_string(serial)
                                              : "v" + std::to_string(serial) + " caf\xC3\xA9";
                page.Type(entry.control, value);
            } else if (entry.kind != EntryKind::Fixed && serial % 2 == 0) {
                page.Click(entry.control);
            }
        }
    }
}

}  // namespace conventioncard
