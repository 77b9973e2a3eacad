#include "tabula1/engine/records/lobby_info_reader.h"

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/record_fields.h"

LobbyInfoReader::LobbyInfoReader(std::span<const uint8_t> message) {
    log_.SetClassName("LobbyInfoReader");
    bytes::ByteReader reader(message);
    const size_t players = fields::CountAt(reader, 124);
    const size_t tables = fields::CountAt(reader, 128);
    if (!reader.ok() || message.size() < kPlayersOffset) {
        Refuse(log_, "LobbyInfoReader",
               "message of " + std::to_string(message.size()) + " bytes is short");
        return;
    }
    const records::CountedRows player_rows{124, kPlayersOffset, kPlayerSize};
    const records::CountedRows table_rows{128, kPlayersOffset + players * kPlayerSize, kTableSize};
    if (!player_rows.Fits(message, players) || !table_rows.Fits(message, tables)) {
        Refuse(log_, "LobbyInfoReader",
               std::to_string(players) + " players and " + std::to_string(tables) +
                   " tables do not fit a message of " + std::to_string(message.size()) + " bytes");
        return;
    }
    const size_t end = kPlayersOffset + players * kPlayerSize + tables * kTableSize;
    copy_.assign(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(end));
    player_count_ = static_cast<int>(players);
    table_count_ = static_cast<int>(tables);
    const std::span<const uint8_t> copy(copy_);
    first_ = copy.subspan(kPlayersOffset, players * kPlayerSize);
    second_ = copy.subspan(kPlayersOffset + players * kPlayerSize, tables * kTableSize);
}

std::span<const uint8_t> LobbyInfoReader::GetPlayerEntry(int index) const {
    return Entry(first_, kPlayerSize, index);
}

std::span<const uint8_t> LobbyInfoReader::GetTableEntry(int index) const {
    return Entry(second_, kTableSize, index);
}
