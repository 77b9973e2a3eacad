#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

// How long a value is written: at most the item's limit (99 characters, the note 2,000), or no
// longer than its box takes.
enum class ValueCut { kItemLimit, kField };

// The values of one page of the card over its item table: the text of each edit box, the state
// of each check box, radio button and lead mark. Writes and reads the page text; no window.
class CardPage {
  public:
    explicit CardPage(const PageTable& table);

    const PageTable& table() const { return *table_; }

    // The page text of the current values, each cut as `cut` says.
    std::string GetPageText(ValueCut cut = ValueCut::kItemLimit) const;
    // Reads the page's items from the start of `text` in table order and returns the index of
    // the '>' that closed the last one; nullopt when the text ran out of items first, in which
    // case the items not found are emptied.
    std::optional<size_t> ParsePage(std::string_view text);
    // Empties every edit box and clears every check, radio button and mark.
    void ClearPage();

    // An edit box's value; "" for an unknown control.
    const std::string& Text(int control) const;
    // Whether a check box, radio button or lead card (by its card or its mark static) is set.
    bool Checked(int control) const;
    bool IsTextItem(int control) const;
    bool IsDigitsOnly(int control) const;
    // Limits what the user may type into the edit box to `characters` (0: no limit of its own,
    // as in a box that scrolls).
    void LimitField(int control, size_t characters);
    // The user's edit of an edit box: the value's bytes [from, to) give way to what the box keeps
    // of `inserted`, typed or pasted as one: of its first line (the note takes every line) its
    // characters in order, less those the box refuses ('>', which the format cannot carry, a
    // character the card's code page lacks, and all but digits in a digits box), until the box
    // holds as many as it takes; a CR LF pair goes whole or not at all. Returns what was kept;
    // nullopt, with the value unchanged, when `inserted` held characters and none was kept. A
    // value read from a card that breaks these rules may still be shortened.
    std::optional<std::string> Edit(int control, size_t from, size_t to, std::string_view inserted);
    // The user's edit that makes `text` the value, in place of the part that differs; true when
    // the value is then `text`.
    bool Type(int control, std::string_view text);
    // The user's click: a check box switches; a radio button that is clear is set and the rest
    // of its group cleared, a set one is cleared; a lead card is marked and the other cards of
    // its holding cleared; a shown mark is cleared. Anything else is left as it is.
    void Click(int control);

    // The two-line print heading of the page's tab (34 blanks, the title, CR LF, 34 blanks and a
    // '-' under every character of the title).
    std::string GetPrintHeading() const;

  private:
    std::optional<size_t> EntryOf(int control) const;
    // The most characters written of the edit box's value: the item's limit, or with kField
    // its field's if smaller.
    size_t WriteLimit(int control, ValueCut cut) const;
    // The most characters the user may make the edit box hold.
    size_t TypingLimit(int control) const;
    bool Refuses(int control, char32_t character) const;
    const std::vector<int>* GroupOf(int control, const std::vector<std::vector<int>>& groups) const;
    void SetOnlyInGroup(int control, const std::vector<int>& group);

    const PageTable* table_;
    std::map<int, size_t> entry_of_;  // control (and mark static) -> entry index
    std::vector<std::string> texts_;  // by entry index
    std::vector<bool> checked_;       // by entry index
    std::map<int, size_t> field_characters_;
};

}  // namespace conventioncard
