#include "tabula1/table/chat_typing.h"

#include "platform/bytes/utf8_text.h"

namespace table {

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Lines of the edit: up to a line break, without a carriage return before it.
std::optional<std::string> WholeLine(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t line = 0; line < index; ++line) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            return std::nullopt;
        }
        start = end + 1;
    }
    std::string line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

}  // namespace

std::string EditLine(const std::string& text, size_t index) {
    return std::string(bytes::FirstCharacters(WholeLine(text, index).value_or(""), kChatLineChars));
}

std::optional<ChatEntered> OnChatEnter(const std::string& text) {
    if (!WholeLine(text, 1)) {
        return std::nullopt;
    }
    const std::string first = EditLine(text, 0);
    const std::string second = EditLine(text, 1);
    if (second.find(' ') != std::string::npos) {
        return ChatEntered{first + second, ""};
    }
    return ChatEntered{first, bytes::CharacterCount(second) >= 2 ? second : ""};
}

std::string ClickedName(const std::string& prefix) {
    if (prefix.empty()) {
        return "";
    }
    if (prefix.rfind("To ", 0) == 0) {
        return Trimmed(prefix.substr(3, prefix.find(':') - 3));
    }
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
