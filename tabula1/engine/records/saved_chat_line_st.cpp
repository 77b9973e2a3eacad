/*
 * Builds the lines of the saved chat file from the chat records: each is converted from UTF-8 to
 * Windows-1252 and laid out in columns starting at characters 0, 25 and 50.
 */
#include "tabula1/engine/records/saved_chat_line_st.h"

#include "platform/bytes/codepage.h"

namespace {

constexpr size_t kSecondColumn = 25;
constexpr size_t kThirdColumn = 50;

// Only ever adds spaces: a column longer than its width pushes the next along, so a 30-character
// sender puts the destination at 30.
void PadTo(std::string& line, size_t column) {
    if (line.size() < column) {
        line.append(column - line.size(), ' ');
    }
}

// The line in Windows-1252, as the server sent its texts: one byte a character.
std::string Columns(const std::string& first, const std::string& second, const std::string& third) {
    std::string line = bytes::Utf8ToCp1252(first);
    // Padding after conversion counts bytes, which match characters because Windows-1252 uses one
    // byte each.
    PadTo(line, kSecondColumn);
    line += bytes::Utf8ToCp1252(second);
    PadTo(line, kThirdColumn);
    line += bytes::Utf8ToCp1252(third);
    return line;
}

}  // namespace

std::string SavedChatLineSt::FileLine() const {
    return Columns(sender, destination, text) + "\r\n";
}

std::string SavedChatLineSt::FileHeader() {
    return Columns("FROM", "TO", "TEXT") + "\r\n\r\n";
}
