#include "tabula1/engine/players/table_item.h"

#include <memory>

#include "tabula1/engine/players/player_item.h"
#include "tabula1/engine/records/message_fields.h"

bool LobbyTableSt::Read(std::span<const uint8_t> entry, LobbyTableSt& out, std::string& problem) {
    if (entry.size() < kSize) {
        problem = "lobby table entry of " + std::to_string(entry.size()) + " bytes is short";
        return false;
    }
    bytes::ByteReader reader(entry.first(kSize));
    LobbyTableSt read;
    read.table_name = fields::TextAt(reader, 0, 16);
    TableOptions::Read(entry.subspan(kOptionsOffset), read.options);
    read.carried_value = fields::I32At(reader, 80);
    read.kibitzer_count = fields::I32At(reader, 84);
    for (size_t seat = 0; seat < 4; ++seat) {
        const auto record = entry.subspan(88 + seat * LobbyPlayerSt::kSize, LobbyPlayerSt::kSize);
        if (!LobbyPlayerSt::Read(record, read.seats[seat], problem)) {
            return false;
        }
        read.join_pending[seat] = fields::FlagAt(reader, 424 + seat);
    }
    read.section_name = fields::TextAt(reader, 428, 16);
    read.game_state = fields::I32At(reader, 444);
    if (!reader.ok()) {
        problem = "lobby table entry is short";
        return false;
    }
    out = std::move(read);
    return true;
}

TableItem::TableItem(Logging& log, const LobbyTableSt& entry) : BaseTable(log) {
    SetTableName(entry.table_name);
    SetSectionName(entry.section_name);
    SetOptions(entry.options);
    for (int direction = 0; direction < 4; ++direction) {
        const LobbyPlayerSt& record = entry.seats[static_cast<size_t>(direction)];
        const bool pending = entry.join_pending[static_cast<size_t>(direction)];
        if (record.user_name.empty()) {
            log_ << DebugDetail << "TableItem - no joining player " << Me();
        } else if (pending) {
            log_ << DebugDetail << "TableItem - joining player " << record.user_name << Me();
        } else {
            log_ << DebugDetail << "TableItem - create new player item " << record.user_name
                 << Me();
            SetPlayer(direction, std::make_shared<PlayerItem>(record, log_));
        }
        if (pending) {
            JoinAsked(std::string(), direction);
        } else {
            JoinCancelled(std::string(), direction);
        }
    }
    carried_value_ = entry.carried_value;
    kibitzer_count_ = entry.kibitzer_count;
    game_state_ = entry.game_state;
}
