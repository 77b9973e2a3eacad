#pragma once

#include <optional>
#include <string>
#include <vector>

// The chat edit and the lines the user reuses: what a press of Enter and the send button send,
// what stays in the edit, and the name and text kept from a clicked line.
namespace table {

// Characters of a chat line as sent, read of the target box, and kept of a clicked line.
inline constexpr size_t kChatLineChars = 200;
inline constexpr size_t kChatTargetChars = 13;
inline constexpr size_t kClickedNameChars = 22;
inline constexpr size_t kClickedTextChars = 254;

// What the edit sends, whole, and the lines that stay in it.
struct ChatTyped {
    std::string message;
    std::string rest;
};

// The send button: the first line goes (lines end at a line break); the lines after it stay.
ChatTyped OnSendButton(const std::string& text);

// Enter in the edit. A second line with a blank is the first one wrapped, and both go joined;
// otherwise the first goes and the second stays unless it is shorter than two characters. The
// lines after the second stay. Nothing while the edit holds one line.
std::optional<ChatTyped> OnChatEnter(const std::string& text);

// A copied text added to the edit's first line, the lines after it kept.
std::string WithCopiedText(const std::string& text, const std::string& copied);

// A message as it goes out: pieces of at most 200 characters, in order; none when empty.
std::vector<std::string> ChatPieces(const std::string& message);

// The edit after a send: what was not sent, then the lines that stay.
std::string EditAfterSend(const std::string& unsent, const std::string& rest);

// The name a clicked line's prefix gives: the target of the user's own line ("To bob :"),
// "Lobby" for a line copied to the lobby, else the sender; "" for a line without one.
std::string ClickedName(const std::string& prefix);

}  // namespace table
