/*
 * Implements the page table builder and the page lookup. Heading, Close and Group reduce to Fixed
 * text ending in CR LF. Text, Digits, Lines, Check and Holding each append entries through Item.
 * Holding also records its card statics as one holding, and RadioGroup and TextLimit fill the
 * table's other parts. Build moves the table out, so each builder yields one table.
 */
#include "tabula1/conventioncard/page_table.h"

#include <stdexcept>

namespace conventioncard {

// Example: Heading("Notes", 5) writes "Notes", CR LF, five underscores, CR LF.
PageTableBuilder& PageTableBuilder::Heading(const std::string& heading, size_t underline) {
    return Fixed(heading + kLineEnd + std::string(underline, '_') + kLineEnd);
}

// Close(5) writes five underscores, then two CR LFs; the second leaves an empty line after the
// section.
PageTableBuilder& PageTableBuilder::Close(size_t underline) {
    return Fixed(std::string(underline, '_') + kLineEnd + kLineEnd);
}

PageTableBuilder& PageTableBuilder::Group(const std::string& caption) {
    return Fixed(caption + kLineEnd);
}

PageTableBuilder& PageTableBuilder::Fixed(const std::string& text) {
    table_.entries.push_back({EntryKind::Fixed, text, 0, "", false, 0, false});
    return *this;
}

PageTableBuilder& PageTableBuilder::Text(const std::string& label, int control,
                                         const std::string& separator) {
    return Item(EntryKind::Text, label, control, separator);
}

// A Text entry whose only difference is digits_only set to true.
PageTableBuilder& PageTableBuilder::Digits(const std::string& label, int control,
                                           const std::string& separator) {
    return Item(EntryKind::Text, label, control, separator, true);
}

// Sets the flag on the entry Item has just appended.
PageTableBuilder& PageTableBuilder::Lines(const std::string& label, int control,
                                          const std::string& separator) {
    Item(EntryKind::Text, label, control, separator);
    table_.entries.back().lines = true;
    return *this;
}

PageTableBuilder& PageTableBuilder::Check(const std::string& label, int control,
                                          const std::string& separator) {
    return Item(EntryKind::Check, label, control, separator);
}

// Each card becomes a Mark entry named by its letter, and only the last card carries the
// separator, so one holding's marks run together. An empty list adds no entries but still records
// an empty holding.
PageTableBuilder& PageTableBuilder::Holding(const std::vector<MarkCard>& cards,
                                            const std::string& separator) {
    std::vector<int> holding;
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool last = i + 1 == cards.size();
        Item(EntryKind::Mark, std::string(1, cards[i].letter), cards[i].card, last ? separator : "",
             false, cards[i].mark);
        holding.push_back(cards[i].card);
    }
    table_.holdings.push_back(std::move(holding));
    return *this;
}

PageTableBuilder& PageTableBuilder::RadioGroup(std::vector<int> controls) {
    table_.radio_groups.push_back(std::move(controls));
    return *this;
}

PageTableBuilder& PageTableBuilder::TextLimit(size_t limit) {
    table_.text_limit = limit;
    return *this;
}

PageTableBuilder& PageTableBuilder::Item(EntryKind kind, const std::string& label, int control,
                                         const std::string& separator, bool digits_only, int mark) {
    table_.entries.push_back({kind, label, control, separator, digits_only, mark, false});
    return *this;
}

// Pages 0 to 5 map to the six tables in card order; any other number throws std::out_of_range.
const PageTable& PageTableAt(int page) {
    switch (page) {
        case 0:
            return GeneralApproachTable();
        case 1:
            return OpeningBidsTable();
        case 2:
            return CompetitiveBiddingTable();
        case 3:
            return SlamBiddingTable();
        case 4:
            return SignalsTable();
        case 5:
            return NotesTable();
        default:
            throw std::out_of_range("no convention card page " + std::to_string(page));
    }
}

}  // namespace conventioncard
