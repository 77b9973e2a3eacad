/*
 * Carries out the options dialogs' rules on the options each model is opened with, which it holds
 * by reference. Each constructor resets the answers and forces forbidden choices off. The click
 * and OK handlers then write straight into those options, and the caller reads them after the
 * dialog ends, so the options must outlive their model.
 */
#include "tabula1/dialogs/models/options_rules.h"

#include <algorithm>

namespace dialogs {

namespace {

constexpr const char* kSeatMarks[4] = {" (North)", " (East)", " (South)", " (West)"};

// Only ASCII capitals are folded; other bytes compare as they are.
std::string Folded(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

template <typename Entry>
void SortForList(std::vector<Entry>& entries) {
    // A stable sort keeps entries with the same text in the order they were added.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& first, const Entry& second) {
        return ListOrder(first.text, second.text);
    });
}

bool InList(int row, size_t rows) {
    return row >= 0 && static_cast<size_t>(row) < rows;
}

}  // namespace

void Click(OptionChoice& choice) {
    choice.value = !choice.value;
    choice.changed = true;
}

bool ListOrder(const std::string& first, const std::string& second) {
    const std::string first_folded = Folded(first);
    const std::string second_folded = Folded(second);
    if (first_folded != second_folded) {
        return first_folded < second_folded;
    }
    // Texts that are equal without regard to case fall back to byte order: "Bob" comes before
    // "bob" since 'B' is below 'b'.
    return first < second;
}

KibitzerDialog::KibitzerDialog(KibitzerOptions& options) : options_(options) {
    options_.kibitz_mode = -1;
    options_.kibitz_flag = false;
    entries_.push_back({"All players", kAllPlayersMode});
    for (int direction = 0; direction < 4; ++direction) {
        const std::string& name = options_.names[direction];
        if (!name.empty()) {
            // Modes run from 1 for North to 4 for West; empty seats get no entry.
            entries_.push_back({name + kSeatMarks[direction], direction + 1});
        }
    }
    SortForList(entries_);
}

void KibitzerDialog::Ok(int row) {
    // An out-of-range row, -1 included, leaves the mode at the -1 set by the constructor.
    if (InList(row, entries_.size())) {
        options_.kibitz_mode = entries_[row].mode;
    }
}

PlayerDialog::PlayerDialog(PlayerOptions& options) : options_(options) {
    options_.ok = false;
    if (options_.show_all_forbidden) {
        options_.show_all_hands.value = false;
    }
    if (options_.ban_forbidden) {
        options_.ban_kibitzers.value = false;
    }
}

void PlayerDialog::ChooseShowAll(bool all) {
    if (all && options_.show_all_forbidden) {
        return;
    }
    options_.show_all_hands = {all, true};
}

void PlayerDialog::ClickBan() {
    if (!options_.ban_forbidden) {
        Click(options_.ban_kibitzers);
    }
}

// The list is a sorted copy, so `row` indexes the sorted order and the caller's list keeps its own
// order.
HostDialog::HostDialog(HostOptions& options) : options_(options), entries_(options.removable) {
    options_.ok = false;
    options_.skip_hand = false;
    options_.remove.reset();
    if (options_.show_all_forbidden) {
        options_.show_all_hands.value = false;
    }
    SortForList(entries_);
}

void HostDialog::ChooseShowAll(bool all) {
    if (all && options_.show_all_forbidden) {
        return;
    }
    options_.show_all_hands = {all, true};
}

void HostDialog::Ok(int row) {
    options_.ok = true;
    if (!remove_mode_ || !InList(row, entries_.size())) {
        return;
    }
    const RemovalEntry& entry = entries_[row];
    const bool seat = engine::IsDirection(entry.direction);
    // A no-seat entry without a kibitzer name is never chosen.
    if (seat || (entry.direction == engine::kNoSeat && !entry.kibitzer.empty())) {
        options_.remove = entry;
    }
}

void HostDialog::SkipHand(int row) {
    if (options_.skip_hand_disabled) {
        return;
    }
    // Set before Ok, which also sets ok; with Skip hand disabled, neither is set.
    options_.skip_hand = true;
    Ok(row);
}

DirectorDialog::DirectorDialog(DirectorOptions& options)
    : options_(options), entries_(options.players) {
    options_.skip_hand = false;
    options_.eject_direction = engine::kNoSeat;
    SortForList(entries_);
}

}  // namespace dialogs
