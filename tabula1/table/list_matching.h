#pragma once

#include <string_view>

// How the table window's lists compare texts, followed by the window and by its test view alike.
namespace table {

// Orders two texts without regard to the case of their letters (those Windows-1252 holds), as
// the sorted list boxes do: negative, zero or positive.
int CompareNoCase(std::string_view a, std::string_view b);
bool SameNoCase(std::string_view a, std::string_view b);

// Whether the entry of list `id` is the one `text` names. The chat target box holds names and
// its fixed targets, matched exactly, so a player called "lobby" is a target of his own and
// his leaving keeps "Lobby"; the other lists match without regard to case.
bool ItemMatches(int id, std::string_view entry, std::string_view text);

}  // namespace table
