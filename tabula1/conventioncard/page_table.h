#pragma once

#include <string>
#include <vector>

namespace conventioncard {

inline constexpr char kLineEnd[] = "\r\n";

// What one entry of a page's item table writes and reads.
enum class EntryKind {
    Fixed,  // literal text for the human reader: headings, underlines, group lines, words
    Text,   // an edit box's value
    Check,  // a check box or radio button: "Yes" or "No "
    Mark,   // a lead mark of the slam page: a check item named by its card letter
};

struct PageEntry {
    EntryKind kind = EntryKind::Fixed;
    std::string text;       // the fixed text, or the item's label
    int control = 0;        // the control the item stands for (the card static of a mark)
    std::string separator;  // written after the item: CR LF, a blank, a tab or nothing
    bool digits_only = false;
    int mark = 0;        // the mark static under a mark item's card
    bool lines = false;  // a text item of several lines (the note); the rest hold one
};

// One page of the card as data: its entries in writing and reading order, its radio groups
// (a group holds at most one choice and may hold none), the holdings of the leads grid (one
// marked card or none each), the length limit of its text items and its print title.
struct PageTable {
    std::string title;
    std::vector<PageEntry> entries;
    std::vector<std::vector<int>> radio_groups;
    std::vector<std::vector<int>> holdings;
    size_t text_limit = 99;
};

// Builds a page table in the order the page writes it.
class PageTableBuilder {
  public:
    explicit PageTableBuilder(std::string title) { table_.title = std::move(title); }

    // Heading line and its underline of `underline` characters.
    PageTableBuilder& Heading(const std::string& heading, size_t underline);
    // The closing underline and the empty line after the section.
    PageTableBuilder& Close(size_t underline);
    // A caption ending in " - " on a line of its own.
    PageTableBuilder& Group(const std::string& caption);
    PageTableBuilder& Fixed(const std::string& text);
    PageTableBuilder& Text(const std::string& label, int control, const std::string& separator);
    PageTableBuilder& Digits(const std::string& label, int control, const std::string& separator);
    // A text item whose value holds line breaks.
    PageTableBuilder& Lines(const std::string& label, int control, const std::string& separator);
    PageTableBuilder& Check(const std::string& label, int control, const std::string& separator);
    // The cards of one holding of the leads grid, as (letter, card static, mark static), followed
    // by `separator`.
    struct MarkCard {
        char letter;
        int card;
        int mark;
    };
    PageTableBuilder& Holding(const std::vector<MarkCard>& cards, const std::string& separator);
    PageTableBuilder& RadioGroup(std::vector<int> controls);
    PageTableBuilder& TextLimit(size_t limit);

    PageTable Build() { return std::move(table_); }

  private:
    PageTableBuilder& Item(EntryKind kind, const std::string& label, int control,
                           const std::string& separator, bool digits_only = false, int mark = 0);

    PageTable table_;
};

// The six pages in card order: general approach, opening bids, competitive bidding, slam
// bidding and leads, signals and carding, notes.
inline constexpr int kPageCount = 6;
const PageTable& GeneralApproachTable();
const PageTable& OpeningBidsTable();
const PageTable& CompetitiveBiddingTable();
const PageTable& SlamBiddingTable();
const PageTable& SignalsTable();
const PageTable& NotesTable();
const PageTable& PageTableAt(int page);

}  // namespace conventioncard
