#include "tabula1/engine/records/saved_chat_line_st.h"

#include <algorithm>

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/record_fields.h"

namespace {

constexpr size_t kNameWidth = 25;
constexpr size_t kTextWidth = 100;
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

bool SavedChatLineSt::ReadAll(std::span<const uint8_t> message, std::vector<SavedChatLineSt>& out,
                              std::string& problem) {
    bytes::ByteReader reader(message);
    const size_t lines = fields::CountAt(reader, kCountOffset);
    if (!reader.ok()) {
        problem = "saved chat of " + std::to_string(message.size()) + " bytes is short";
        return false;
    }
    if (!records::CountedRows{kCountOffset, kLinesOffset, kSize}.Fits(message, lines)) {
        problem = std::to_string(lines) + " saved chat lines do not fit a message of " +
                  std::to_string(message.size()) + " bytes";
        return false;
    }
    std::vector<SavedChatLineSt> read(lines);
    for (size_t index = 0; index < lines; ++index) {
        const size_t at = kLinesOffset + index * kSize;
        read[index].sender = fields::TextAt(reader, at, kNameWidth);
        read[index].destination = fields::TextAt(reader, at + kNameWidth, kNameWidth);
        read[index].text = fields::TextAt(reader, at + 2 * kNameWidth, kTextWidth);
    }
    out = std::move(read);
    return true;
}

std::string SavedChatLineSt::FileLine() const {
    return Columns(sender, destination, text) + "\r\n";
}

std::string SavedChatLineSt::FileHeader() {
    return Columns("FROM", "TO", "TEXT") + "\r\n\r\n";
}
