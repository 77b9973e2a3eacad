/*
 * Splits the chat edit's text into what is sent now and what stays, cuts messages into pieces of
 * kChatLineChars characters, and reads the name from a clicked line's prefix. OnSendButton,
 * OnChatEnter and WithCopiedText share EditLines and LinesFrom, and EditAfterSend puts the unsent
 * part and the kept lines back together.
 */
#include "tabula1/table/chat_typing.h"

#include <string_view>
#include <utility>

#include "platform/bytes/utf8_text.h"

namespace table {

namespace {

std::string Trimmed(const std::string& text) {
    // Only blanks are trimmed; tabs stay.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of the edit: up to a line break, without a carriage return before it.
std::vector<std::string> EditLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // With no break, npos as the length takes the rest. A text ending in a break gives a last
        // empty line, and an empty text gives one empty line.
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The lines from `first` on, joined again by line breaks.
std::string LinesFrom(const std::vector<std::string>& lines, size_t first) {
    std::string joined;
    for (size_t index = first; index < lines.size(); ++index) {
        joined += (index > first ? "\n" : "") + lines[index];
    }
    return joined;
}

}  // namespace

ChatTyped OnSendButton(const std::string& text) {
    const std::vector<std::string> lines = EditLines(text);
    // EditLines yields at least one line, so lines[0] exists even for an empty edit.
    return {lines[0], LinesFrom(lines, 1)};
}

std::optional<ChatTyped> OnChatEnter(const std::string& text) {
    const std::vector<std::string> lines = EditLines(text);
    if (lines.size() < 2) {
        return std::nullopt;
    }
    // The lines are joined without a separator: "abc\nde f\nx" sends "abcde f" and keeps "x".
    if (lines[1].find(' ') != std::string::npos) {
        return ChatTyped{lines[0] + lines[1], LinesFrom(lines, 2)};
    }
    // "hi\nok" sends "hi" and keeps "ok". "hi\nx" or "hi\n" send "hi" and drop the short second
    // line.
    return ChatTyped{lines[0], LinesFrom(lines, bytes::CharacterCount(lines[1]) >= 2 ? 1 : 2)};
}

std::string WithCopiedText(const std::string& text, const std::string& copied) {
    const ChatTyped typed = OnSendButton(text);
    return EditAfterSend(typed.message + copied, typed.rest);
}

std::vector<std::string> ChatPieces(const std::string& message) {
    std::vector<std::string> pieces;
    // An empty message gives no pieces.
    for (std::string_view rest = message; !rest.empty();) {
        const std::string_view piece = bytes::FirstCharacters(rest, kChatLineChars);
        pieces.emplace_back(piece);
        rest.remove_prefix(piece.size());
    }
    return pieces;
}

std::string EditAfterSend(const std::string& unsent, const std::string& rest) {
    // The line break goes only between two non-empty parts, so a fully sent message leaves just
    // the kept lines.
    if (unsent.empty() || rest.empty()) {
        return unsent + rest;
    }
    return unsent + "\n" + rest;
}

std::string ClickedName(const std::string& prefix) {
    if (prefix.empty()) {
        return "";
    }
    if (prefix.rfind("To ", 0) == 0) {
        // "To bob :" gives "bob"; without a colon the substring runs to the end.
        return Trimmed(prefix.substr(3, prefix.find(':') - 3));
    }
    // This test comes before the sender forms, so "bob --> Lobby :" replies to the lobby, not to
    // bob.
    if (prefix.find("--> Lobby") != std::string::npos) {
        return "Lobby";
    }
    if (const size_t at = prefix.find(" (private)"); at != std::string::npos) {
        return Trimmed(prefix.substr(0, at));
    }
    if (const size_t at = prefix.find(" :"); at != std::string::npos) {
        return Trimmed(prefix.substr(0, at));
    }
    return Trimmed(prefix.substr(0, prefix.find(':')));
}

}  // namespace table
