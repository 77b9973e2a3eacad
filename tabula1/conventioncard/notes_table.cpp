/*
 * Builds the notes page's table once, on first call: a "Notes" heading underlined by five
 * characters, one several-line text item for control 632, a closing underline, and a
 * 2000-character text limit.
 */
#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

inline constexpr size_t kNoteLimit = 2000;

const PageTable& NotesTable() {
    static const PageTable table = PageTableBuilder("Notes")
                                       .Heading("Notes", 5)
                                       .Lines("", 632, kLineEnd)
                                       .Close(5)
                                       .TextLimit(kNoteLimit)
                                       .Build();
    return table;
}

}  // namespace conventioncard
