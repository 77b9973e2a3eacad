/*
 * Builds and parses the " :<value>" items that make up the card text. The writers append label,
 * marker, value, '>' and separator; the readers find items by the marker alone, so callers must
 * read them in order.
 */
#include "tabula1/conventioncard/card_items.h"

namespace conventioncard {

std::string WriteTextItem(std::string_view label, std::string_view value, size_t limit,
                          std::string_view separator) {
    std::string item(label);
    item += kItemMarker;
    // The value is cut by characters, not bytes; for example, limit 3 on "abcdef" keeps "abc".
    item += FirstCharacters(value, limit);
    item += kItemEnd;
    item += separator;
    return item;
}

std::string WriteCheckItem(std::string_view label, bool checked, std::string_view separator) {
    std::string item(label);
    item += kItemMarker;
    // "No " carries a trailing blank so both values are three characters wide.
    item += checked ? "Yes" : "No ";
    item += kItemEnd;
    item += separator;
    return item;
}

std::optional<std::string_view> ReadTextItem(std::string_view text, size_t& position) {
    // The label is not checked; whatever comes before the next marker is skipped.
    const size_t marker = text.find(kItemMarker, position);
    if (marker == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t start = marker + std::string_view(kItemMarker).size();
    const size_t end = text.find(kItemEnd, start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // Leaving `position` on the '>' makes the next search start after this item's value.
    position = end;
    return text.substr(start, end - start);
}

std::optional<bool> ReadCheckItem(std::string_view text, size_t& position) {
    const std::optional<std::string_view> value = ReadTextItem(text, position);
    if (!value) {
        return std::nullopt;
    }
    // Any other value, including "No " or "yes", reads as unchecked.
    return *value == "Yes";
}

}  // namespace conventioncard
