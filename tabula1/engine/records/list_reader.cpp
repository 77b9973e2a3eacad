/*
 * Looks up entries with bounds checks, and empties a reader's lists when it refuses a message.
 */
#include "tabula1/engine/records/list_reader.h"

std::span<const uint8_t> ListReader::Entry(std::span<const uint8_t> list, size_t entry_size,
                                           int index) {
    // An entry_size of 0 gives an empty span instead of a division by zero; with 168 bytes of
    // 84-byte entries, index 2 is already past the end.
    if (index < 0 || entry_size == 0 || static_cast<size_t>(index) >= list.size() / entry_size) {
        return {};
    }
    return list.subspan(static_cast<size_t>(index) * entry_size, entry_size);
}

void ListReader::Refuse(std::string problem) {
    problem_ = std::move(problem);
    first_ = {};
    second_ = {};
}
