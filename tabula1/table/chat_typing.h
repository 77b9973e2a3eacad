#pragma once

#include <optional>
#include <string>

// The chat edit and the lines the user reuses: what a press of Enter sends, what the send
// button reads, and the name and text kept from a clicked line.
namespace table {

// Characters read of an edit line, of the target box, and kept of a clicked line.
inline constexpr size_t kChatLineChars = 200;
inline constexpr size_t kChatTargetChars = 13;
inline constexpr size_t kClickedNameChars = 22;
inline constexpr size_t kClickedTextChars = 254;

// Line `index` of the edit's text (lines end at a line break), at most 200 characters; "" past
// the last line.
std::string EditLine(const std::string& text, size_t index);

// Enter in the edit: the line to send and what stays in the edit. A second line with a blank
// is the first one wrapped, and both go joined; otherwise the first goes and the second stays
// unless it is shorter than two characters. Nothing while the edit holds one line.
struct ChatEntered {
    std::string message;
    std::string rest;
};
std::optional<ChatEntered> OnChatEnter(const std::string& text);

// The name a clicked line's prefix gives: the target of the user's own line ("To bob :"),
// "Lobby" for a line copied to the lobby, else the sender; "" for a line without one.
std::string ClickedName(const std::string& prefix);

}  // namespace table
