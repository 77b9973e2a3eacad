/*
 * Checks each page's screen layout against its page table, and the text form a screen row is
 * written in. The first test walks every cell of each page's screen with ForEachCell and counts
 * the controls it shows. It then requires each non-Fixed table entry to appear exactly once, with
 * the cell's kind matching whether CardPage treats the control as a text item. The second test
 * parses one row and checks the cell each token yields.
 */
#include "tabula1/conventioncard/page_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "tabula1/conventioncard/card_page.h"

namespace conventioncard {
namespace {

// Every item of a page has exactly one control on its screen, of the item's kind, and the screen
// has no control the page does not write.
TEST(PageScreens, ShowEveryItemOnce) {
    for (int page = 0; page < kPageCount; ++page) {
        const PageTable& table = PageTableAt(page);
        const CardPage values(table);
        std::map<int, int> seen;
        ForEachCell(PageScreenAt(page), [&](const ScreenCell& cell) {
            // Caption, stretch and gap cells carry no control, so they are left out of the count.
            if (cell.kind == CellKind::Caption || cell.kind == CellKind::Stretch ||
                cell.kind == CellKind::Gap) {
                return;
            }
            ++seen[cell.control];
            // Only Edit and Note cells are text kinds; any other control cell must be a non-text
            // item of the page.
            const bool text = cell.kind == CellKind::Edit || cell.kind == CellKind::Note;
            EXPECT_EQ(values.IsTextItem(cell.control), text) << page << ":" << cell.control;
        });
        for (const PageEntry& entry : table.entries) {
            if (entry.kind != EntryKind::Fixed) {
                EXPECT_EQ(seen[entry.control], 1) << page << ":" << entry.control;
            }
        }
        size_t items = 0;
        for (const PageEntry& entry : table.entries) {
            items += entry.kind != EntryKind::Fixed ? 1 : 0;
        }
        // Each item is counted once above, so the number of distinct controls seen equals the item
        // count only if the screen shows no control outside the table.
        EXPECT_EQ(seen.size(), items) << page;
    }
}

TEST(PageScreens, RowsAreReadFromText) {
    const std::vector<ScreenCell> cells =
        ParseScreenRow("\"2C\" e211/18 | c369 r550 k405 _ f\"Responses\"");
    // Eight tokens give eight cells: quoted caption, Edit 211 of width 18, the bar as Stretch,
    // check, radio, the k token whose text is expected to be "A", the gap, and a framed caption.
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0].text, "2C");
    EXPECT_EQ(cells[1].kind, CellKind::Edit);
    EXPECT_EQ(cells[1].control, 211);
    EXPECT_EQ(cells[1].width, 18);
    EXPECT_EQ(cells[2].kind, CellKind::Stretch);
    EXPECT_EQ(cells[3].kind, CellKind::Check);
    EXPECT_EQ(cells[4].kind, CellKind::Radio);
    EXPECT_EQ(cells[5].text, "A");
    EXPECT_EQ(cells[6].kind, CellKind::Gap);
    EXPECT_EQ(cells[7].text, "Responses");
    EXPECT_TRUE(cells[7].framed);
    EXPECT_FALSE(cells[0].framed);
}

}  // namespace
}  // namespace conventioncard
