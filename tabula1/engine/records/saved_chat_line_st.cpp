#include "tabula1/engine/records/saved_chat_line_st.h"

#include <algorithm>

namespace {

constexpr size_t kSecondColumn = 25;
constexpr size_t kThirdColumn = 50;

// Characters of a UTF-8 text: the bytes that do not continue a character.
size_t CharactersOf(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void PadTo(std::string& line, size_t column) {
    const size_t length = CharactersOf(line);
    if (length < column) {
        line.append(column - length, ' ');
    }
}

std::string Columns(const std::string& first, const std::string& second, const std::string& third) {
    std::string line = first;
    PadTo(line, kSecondColumn);
    line += second;
    PadTo(line, kThirdColumn);
    line += third;
    return line;
}

}  // namespace

std::string SavedChatLineSt::FileLine() const {
    return Columns(sender, destination, text) + "\r\n";
}

std::string SavedChatLineSt::FileHeader() {
    return Columns("FROM", "TO", "TEXT") + "\r\n\r\n";
}
