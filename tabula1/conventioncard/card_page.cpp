#include "tabula1/conventioncard/card_page.h"

#include <algorithm>

#include "tabula1/conventioncard/card_items.h"

namespace conventioncard {

namespace {

const std::string kNoText;
constexpr size_t kHeadingIndent = 34;

}  // namespace

CardPage::CardPage(const PageTable& table)
    : table_(&table), texts_(table.entries.size()), checked_(table.entries.size(), false) {
    for (size_t i = 0; i < table.entries.size(); ++i) {
        const PageEntry& entry = table.entries[i];
        if (entry.kind == EntryKind::Fixed) {
            continue;
        }
        entry_of_[entry.control] = i;
        if (entry.kind == EntryKind::Mark) {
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
                text += WriteTextItem(
                    entry.text, texts_[i],
                    cut == ValueCut::kField ? LimitOf(entry.control) : table_->text_limit,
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
    return position;
}

void CardPage::ClearPage() {
    std::fill(texts_.begin(), texts_.end(), std::string());
    std::fill(checked_.begin(), checked_.end(), false);
}

const std::string& CardPage::Text(int control) const {
    const std::optional<size_t> entry = EntryOf(control);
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

bool CardPage::AcceptsInput(int control, std::string_view text) const {
    if (!IsTextItem(control) || text.find(kItemEnd) != std::string_view::npos) {
        return false;
    }
    if (FitsItem(control, text)) {
        return true;
    }
    // A value read from a card may break the rules; the user may still shorten it.
    const std::string& current = Text(control);
    return !FitsItem(control, current) && CharacterCount(text) < CharacterCount(current);
}

void CardPage::LimitField(int control, size_t characters) {
    field_characters_[control] = characters;
}

size_t CardPage::LimitOf(int control) const {
    size_t limit = table_->text_limit;
    const auto field = field_characters_.find(control);
    if (field != field_characters_.end() && field->second != 0) {
        limit = std::min(limit, field->second);
    }
    return limit;
}

bool CardPage::FitsItem(int control, std::string_view text) const {
    return CharacterCount(text) <= LimitOf(control) &&
           (!IsDigitsOnly(control) ||
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

bool CardPage::Type(int control, std::string_view text) {
    if (!AcceptsInput(control, text)) {
        return false;
    }
    texts_[*EntryOf(control)] = std::string(text);
    return true;
}

void CardPage::Click(int control) {
    const std::optional<size_t> entry = EntryOf(control);
    if (!entry) {
        return;
    }
    const PageEntry& item = table_->entries[*entry];
    if (item.kind == EntryKind::Mark) {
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
    if (group != nullptr && !checked_[*entry]) {
        SetOnlyInGroup(control, *group);
        return;
    }
    checked_[*entry] = !checked_[*entry];
}

std::string CardPage::GetPrintHeading() const {
    const std::string indent(kHeadingIndent, ' ');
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
    for (const std::vector<int>& group : groups) {
        if (std::find(group.begin(), group.end(), control) != group.end()) {
            return &group;
        }
    }
    return nullptr;
}

void CardPage::SetOnlyInGroup(int control, const std::vector<int>& group) {
    for (int member : group) {
        checked_[*EntryOf(member)] = member == control;
    }
}

}  // namespace conventioncard
