#include "tabula1/engine/records/saved_chat_line_st.h"

#include "platform/bytes/utf8_text.h"

namespace {

constexpr size_t kSecondColumn = 25;
constexpr size_t kThirdColumn = 50;

void PadTo(std::string& line, size_t column) {
    const size_t length = bytes::CharacterCount(line);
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
