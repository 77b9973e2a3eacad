/*
 * Checks the tables the card is written from. It checks each page's item count, that controls are
 * unique, and that radio groups and holdings name only the page's own non-text items. It also
 * checks that blank pages contain given CRLF-separated lines, and that the whole blank card
 * matches a stored file byte for byte and passes IsReadableCardText.
 */
#include "tabula1/conventioncard/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tabula1/conventioncard/card_page.h"
#include "tabula1/conventioncard/convention_card.h"
#include "testing/file_text.h"

namespace conventioncard {
namespace {

// Fixed entries are not items and are not counted.
size_t ItemCount(const PageTable& table) {
    return std::count_if(table.entries.begin(), table.entries.end(),
                         [](const PageEntry& entry) { return entry.kind != EntryKind::Fixed; });
}

// Peers match items by order, so every page holds exactly its items, each control once, and its
// groups name only its own check and mark items.
TEST(PageTables, HoldTheirItemsOnceAndTheirGroupsOverThem) {
    // Indexed by page number; a change to any table's item count must be mirrored here.
    const size_t expected_items[kPageCount] = {45, 86, 74, 114, 23, 1};
    for (int page = 0; page < kPageCount; ++page) {
        const PageTable& table = PageTableAt(page);
        EXPECT_EQ(ItemCount(table), expected_items[page]) << page;
        std::set<int> controls;
        for (const PageEntry& entry : table.entries) {
            if (entry.kind != EntryKind::Fixed) {
                // insert().second is false for a control already in the set, so a duplicate fails
                // and reports page:control.
                EXPECT_TRUE(controls.insert(entry.control).second) << page << ":" << entry.control;
            }
            if (entry.kind == EntryKind::Mark) {
                // A Mark entry's mark is a second control of the same entry and shares the
                // uniqueness set with all other controls.
                EXPECT_TRUE(controls.insert(entry.mark).second) << page << ":" << entry.mark;
            }
        }
        const CardPage values(table);
        // Radio groups and holdings are both lists of control groups and get the same check: each
        // member is one of this page's controls and not a text item.
        for (const auto* groups : {&table.radio_groups, &table.holdings}) {
            for (const std::vector<int>& group : *groups) {
                for (int control : group) {
                    EXPECT_TRUE(controls.count(control) == 1 && !values.IsTextItem(control))
                        << page << ":" << control;
                }
            }
        }
    }
    // Exact group counts for three tables catch a group being dropped or split.
    EXPECT_EQ(OpeningBidsTable().radio_groups.size(), 8u);
    EXPECT_EQ(CompetitiveBiddingTable().radio_groups.size(), 7u);
    EXPECT_EQ(SlamBiddingTable().holdings.size(), 27u);
}

// Lines of the blank pages as the card's pages give them.
TEST(PageTables, BlankPagesWriteTheGivenLines) {
    const std::string u15(15, '_');
    const struct {
        int page;
        std::string line;
    } cases[] = {
        {0, "General Approach\r\n" + std::string(16, '_') +
                "\r\nGeneral Approach -  :<>\r\n2 Over 1 - \r\nGame Forcing :<No >\r\n"},
        {0, "2D :<> TO :<> HCP\r\nNatura :<No > Conv. :<No >\r\n"},
        {1, "No Trump Opening Bids\r\n" + std::string(21, '_') + "\r\n1NT :<> TO :<>\r\n"},
        {1,
         "\r\nExpected Min. Length\t4\t3\t2\tOther \r\n1st/2nd               :<No >  :<No >  "
         ":<No >  :<No >\r\n"},
        {1, "\r\nDouble Raise   - Force :<No > Inv :<No > Week :<No >\r\n"},
        {1, "Lebenshol :<No > ( :<> Denies)\r\n"},
        {2, "Srecial Doubles\r\n" + u15 + "\r\nNegative :<No > Thru :<>\r\n"},
        {2, "\r\n1 Level :<> TO :<> HCP (Ussually)\r\n"},
        {2, "Openings Preempts\r\n" + std::string(13, '_') + "\r\n3/4 bids"},
        {2, "dbl. :<>  :<>\r\n" + std::string(19, '_') + "\r\n\r\n"},
        {3, "Leads\r\n" + std::string(42, '_') +
                "\r\nVersus Suits - \r\n"
                "x :<No >x :<No >\tx :<No >x :<No >x :<No >x :<No >\r\n"},
        {3, "\r\nK :<No >Q :<No >T :<No >9 :<No >\r\nVersus NoTrump - \r\n"},
        {4, "\r\nStandard :<No >  :<No >\r\nExcept :<No >\r\nUpside-Down - \r\n"},
        {5, "Notes\r\n_____\r\n :<>\r\n_____\r\n\r\n"},
    };
    // Each case only needs its text as a substring of the page text, with blank values written as
    // ":<>" or ":<No >", so cases for one page can come in any order.
    for (const auto& c : cases) {
        const std::string text = CardPage(PageTableAt(c.page)).GetPageText();
        EXPECT_NE(text.find(c.line), std::string::npos) << c.page << ": " << c.line;
    }
    // The notes page is short enough to be compared whole.
    EXPECT_EQ(CardPage(NotesTable()).GetPageText(), "Notes\r\n_____\r\n :<>\r\n_____\r\n\r\n");
}

// The blank card byte for byte, as peers keep it.
TEST(PageTables, BlankCardIsWrittenByteForByte) {
    // A default ConventionCard writes the blank card; the data folder macro is pasted in front of
    // the file name.
    const std::string blank = ConventionCard().GetCardText();
    EXPECT_EQ(blank, testing_support::FileText(CONVENTIONCARD_TEST_DATA "/blank_card.txt"));
    EXPECT_TRUE(IsReadableCardText(blank));
}

}  // namespace
}  // namespace conventioncard
