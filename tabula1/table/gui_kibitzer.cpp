/*
 * Keeps the table's kibitzer names in a vector ordered by case-insensitive comparison and mirrors
 * each change into the kibitzer list of a bound TableView. Add, Remove and Clear update the vector
 * and the view together, one entry at a time, and Bind switches to another view and relists every
 * name there.
 */
#include "tabula1/table/gui_kibitzer.h"

#include <algorithm>

#include "platform/bytes/utf8_text.h"
#include "tabula1/table/list_matching.h"
#include "tabula1/table/table_ids.h"

namespace {

constexpr size_t kSelectedLimit = 19;

bool LessNoCase(const std::string& left, const std::string& right) {
    return table::CompareNoCase(left, right) < 0;
}

}  // namespace

void GUIkibitzer::Bind(table::TableView& view) {
    view_ = &view;
    Refill();
}

void GUIkibitzer::Add(const std::string& name) {
    if (Find(name) != names_.end()) {
        return;
    }
    // upper_bound keeps names_ sorted, since Add is its only inserter. A name that reaches this
    // line differs, ignoring case, from every entry already held.
    names_.insert(std::upper_bound(names_.begin(), names_.end(), name, LessNoCase), name);
    view_->AddItem(table::kKibitzerList, name);
}

void GUIkibitzer::Remove(const std::string& name) {
    const auto found = Find(name);
    if (found != names_.end()) {
        // The view is given the stored spelling, which may differ in case from name. This happens
        // before erase, which invalidates found.
        view_->RemoveItem(table::kKibitzerList, *found);
        names_.erase(found);
    }
}

void GUIkibitzer::Clear() {
    names_.clear();
    view_->ClearItems(table::kKibitzerList);
}

void GUIkibitzer::Show() {
    view_->Show(table::kKibitzerList, true);
}

void GUIkibitzer::Hide() {
    view_->Show(table::kKibitzerList, false);
}

std::string GUIkibitzer::GetSelected() const {
    return std::string(
        bytes::FirstCharacters(view_->SelectedItem(table::kKibitzerList), kSelectedLimit));
}

std::vector<std::string>::iterator GUIkibitzer::Find(const std::string& name) {
    return std::find_if(names_.begin(), names_.end(),
                        [&](const std::string& entry) { return table::SameNoCase(entry, name); });
}

void GUIkibitzer::Refill() {
    view_->ClearItems(table::kKibitzerList);
    for (const std::string& name : names_) {
        view_->AddItem(table::kKibitzerList, name);
    }
}
