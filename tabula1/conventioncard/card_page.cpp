/*
 * Holds one page's values in vectors parallel to its PageTable's entries, and maps each control id
 * to its entry. GetPageText and ParsePage turn the values into and out of the item text in table
 * order. Edit, Type and Click apply the user's actions under the table's limits, refusals, radio
 * groups and holdings. The page keeps only a pointer to its PageTable, which must outlive it.
 */
#include "tabula1/conventioncard/card_page.h"

#include <algorithm>
#include <limits>

#include "platform/bytes/codepage.h"
#include "tabula1/conventioncard/card_items.h"

namespace conventioncard {

namespace {

// Returned by reference for unknown controls, so it needs static lifetime.
const std::string kNoText;
constexpr size_t kHeadingIndent = 34;

}  // namespace

// texts_ and checked_ are sized to every entry, Fixed ones included, so one entry index addresses
// both.
CardPage::CardPage(const PageTable& table)
    : table_(&table), texts_(table.entries.size()), checked_(table.entries.size(), false) {
    for (size_t i = 0; i < table.entries.size(); ++i) {
        const PageEntry& entry = table.entries[i];
        if (entry.kind == EntryKind::Fixed) {
            continue;
        }
        // Fixed entries have no control; a repeated control id maps to its last entry.
        entry_of_[entry.control] = i;
        if (entry.kind == EntryKind::Mark) {
            // A lead card's mark static maps to the same entry as its card, so Checked and Click
            // work through either one.
            entry_of_[entry.mark] = i;
        }
    }
}

std::string CardPage::GetPageText(ValueCut cut) const {
    std::string text;
    for (size_t i = 0; i < table_->entries.size(); ++i) {
        const PageEntry& entry = table_->entries[i];
        switch (entry.kind) {
            case EntryKind::Fixed:
                text += entry.text;
                break;
            case EntryKind::Text:
                // Mark entries write their state like check boxes.
                text += WriteTextItem(entry.text, texts_[i], WriteLimit(entry.control, cut),
                                      entry.separator);
                break;
            case EntryKind::Check:
            case EntryKind::Mark:
                text += WriteCheckItem(entry.text, checked_[i], entry.separator);
                break;
        }
    }
    return text;
}

std::optional<size_t> CardPage::ParsePage(std::string_view text) {
    size_t position = 0;
    bool complete = true;
    for (size_t i = 0; i < table_->entries.size(); ++i) {
        const PageEntry& entry = table_->entries[i];
        if (entry.kind == EntryKind::Fixed) {
            continue;
        }
        const std::optional<std::string_view> value =
            complete ? ReadTextItem(text, position) : std::nullopt;
        complete = value.has_value();
        // Items are matched by order only; the labels in the text are never compared.
        const std::string_view read = value.value_or("");
        if (entry.kind == EntryKind::Text) {
            texts_[i] = std::string(read);
        } else {
            checked_[i] = read == "Yes";
        }
    }
    if (!complete) {
        return std::nullopt;
    }
    // For example, reading two items from "A :<x>B :<Yes>rest" leaves position at 13, the '>'
    // after "Yes".
    return position;
}

void CardPage::ClearPage() {
    std::fill(texts_.begin(), texts_.end(), std::string());
    std::fill(checked_.begin(), checked_.end(), false);
}

const std::string& CardPage::Text(int control) const {
    const std::optional<size_t> entry = EntryOf(control);
    // The reference stays valid only until the value is next edited or cleared.
    return entry ? texts_[*entry] : kNoText;
}

bool CardPage::Checked(int control) const {
    const std::optional<size_t> entry = EntryOf(control);
    return entry && checked_[*entry];
}

bool CardPage::IsTextItem(int control) const {
    const std::optional<size_t> entry = EntryOf(control);
    return entry && table_->entries[*entry].kind == EntryKind::Text;
}

bool CardPage::IsDigitsOnly(int control) const {
    const std::optional<size_t> entry = EntryOf(control);
    return entry && table_->entries[*entry].digits_only;
}

void CardPage::LimitField(int control, size_t characters) {
    field_characters_[control] = characters;
}

size_t CardPage::WriteLimit(int control, ValueCut cut) const {
    size_t limit = table_->text_limit;
    const auto field = field_characters_.find(control);
    // For example, text_limit 99 and a 20-character field give 20 with kField and 99 with
    // kItemLimit; a field limit of 0 gives 99.
    if (cut == ValueCut::kField && field != field_characters_.end() && field->second != 0) {
        limit = std::min(limit, field->second);
    }
    return limit;
}

size_t CardPage::TypingLimit(int control) const {
    const auto field = field_characters_.find(control);
    // No recorded limit, or 0, means the user may type without bound.
    return field != field_characters_.end() && field->second != 0
               ? field->second
               : std::numeric_limits<size_t>::max();
}

bool CardPage::Refuses(int control, char32_t character) const {
    // In a digits box, CR and LF are refused too.
    return character == static_cast<char32_t>(kItemEnd) ||
           (IsDigitsOnly(control) && (character < U'0' || character > U'9'));
}

std::optional<std::string> CardPage::Edit(int control, size_t from, size_t to,
                                          std::string_view inserted) {
    if (!IsTextItem(control)) {
        return std::nullopt;
    }
    const size_t entry = *EntryOf(control);
    std::string& value = texts_[entry];
    // Both offsets are clamped so that from ≤ to ≤ size.
    to = std::min(to, value.size());
    from = std::min(from, to);
    const std::string_view held = value;
    // Characters left outside the replaced range count against the limit; for example, limit 5,
    // value "abcd", from = to = 4 and inserted "xyz" give rest 4, room 1, and "x" kept.
    const size_t rest = CharacterCount(held.substr(0, from)) + CharacterCount(held.substr(to));
    const size_t limit = TypingLimit(control);
    // room is 0 when the value already holds the limit or more, so only deletion gets through.
    size_t room = rest < limit ? limit - rest : 0;
    // Single-line boxes take the offered text only up to its first CR or LF.
    const std::string_view offered = table_->entries[entry].lines
                                         ? inserted
                                         : inserted.substr(0, inserted.find_first_of("\r\n"));
    std::string kept;
    for (size_t at = 0; at < offered.size() && room > 0;) {
        const size_t start = at;
        // DecodeCharacter moves `at` past the character, so a refused character has already been
        // consumed when the loop continues.
        const char32_t character = bytes::DecodeCharacter(offered, at);
        if (Refuses(control, character) || !bytes::FitsCp1252(offered.substr(start, at - start))) {
            continue;
        }
        // A CR LF pair costs two characters of room and is kept or dropped as one.
        if (character == U'\r' && at < offered.size() && offered[at] == '\n') {
            if (room < 2) {
                break;
            }
            ++at;
            --room;
        }
        kept += offered.substr(start, at - start);
        --room;
    }
    // An empty `inserted` is a plain deletion and still returns "".
    if (kept.empty() && !inserted.empty()) {
        return std::nullopt;
    }
    value.replace(from, to - from, kept);
    return kept;
}

bool CardPage::Type(int control, std::string_view text) {
    const std::string_view value = Text(control);
    const size_t most = std::min(value.size(), text.size());
    size_t before = 0;
    // The loops find the common leading bytes, then the common trailing bytes that do not overlap
    // them; for example, value "abc" and text "abXc" give before 2 and after 1, so Edit(2, 2,
    // "X").
    while (before < most && value[before] == text[before]) {
        ++before;
    }
    size_t after = 0;
    while (after < most - before &&
           value[value.size() - 1 - after] == text[text.size() - 1 - after]) {
        ++after;
    }
    // The part that differs holds whole characters.
    const auto continues = [](char byte) {
        // UTF-8 continuation bytes have the form 10xxxxxx.
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    };
    // If the prefix ends inside a multi-byte character, before moves back to the byte where that
    // character starts.
    while (before > 0 && before < text.size() && continues(text[before])) {
        --before;
    }
    while (after > 0 && continues(text[text.size() - after])) {
        --after;
    }
    Edit(control, before, value.size() - after, text.substr(before, text.size() - after - before));
    // False when Edit refused the new text or dropped some of it.
    return Text(control) == text;
}

void CardPage::Click(int control) {
    const std::optional<size_t> entry = EntryOf(control);
    if (!entry) {
        return;
    }
    const PageEntry& item = table_->entries[*entry];
    if (item.kind == EntryKind::Mark) {
        // Clicking the shown mark clears the lead; clicking the card marks it alone in its
        // holding, which requires the card to belong to one of the table's holdings.
        if (control == item.mark) {
            checked_[*entry] = false;
        } else {
            SetOnlyInGroup(item.control, *GroupOf(item.control, table_->holdings));
        }
        return;
    }
    if (item.kind != EntryKind::Check) {
        return;
    }
    const std::vector<int>* group = GroupOf(control, table_->radio_groups);
    // A radio button that is already set falls through and is cleared by the toggle.
    if (group != nullptr && !checked_[*entry]) {
        SetOnlyInGroup(control, *group);
        return;
    }
    checked_[*entry] = !checked_[*entry];
}

std::string CardPage::GetPrintHeading() const {
    const std::string indent(kHeadingIndent, ' ');
    // For example, the title "Slam" gives 34 blanks, "Slam", kLineEnd, 34 blanks and "----"; the
    // dashes follow characters, not bytes.
    return indent + table_->title + kLineEnd + indent +
           std::string(CharacterCount(table_->title), '-');
}

std::optional<size_t> CardPage::EntryOf(int control) const {
    const auto found = entry_of_.find(control);
    if (found == entry_of_.end()) {
        return std::nullopt;
    }
    return found->second;
}

const std::vector<int>* CardPage::GroupOf(int control,
                                          const std::vector<std::vector<int>>& groups) const {
    // The first group holding the control wins; nullptr when no group does.
    for (const std::vector<int>& group : groups) {
        if (std::find(group.begin(), group.end(), control) != group.end()) {
            return &group;
        }
    }
    return nullptr;
}

void CardPage::SetOnlyInGroup(int control, const std::vector<int>& group) {
    for (int member : group) {
        // Every member must map to an entry, since EntryOf is dereferenced without a check.
        checked_[*EntryOf(member)] = member == control;
    }
}

}  // namespace conventioncard
