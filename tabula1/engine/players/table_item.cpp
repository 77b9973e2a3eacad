/*
 * Builds a lobby table from one entry: name, section and options first, then each of the four
 * seats, then the counts and game state. A seat gets a PlayerItem only when the entry names a user
 * and no join is pending there.
 */
#include "tabula1/engine/players/table_item.h"

#include <memory>

#include "tabula1/engine/players/player_item.h"

TableItem::TableItem(Logging& log, const LobbyTableSt& entry) : BaseTable(log) {
    SetTableName(entry.table_name);
    SetSectionName(entry.section_name);
    SetOptions(entry.options);
    for (int direction = 0; direction < 4; ++direction) {
        const LobbyPlayerSt& record = entry.seats[static_cast<size_t>(direction)];
        const bool pending = entry.join_pending[static_cast<size_t>(direction)];
        if (record.user_name.empty()) {
            log_ << (pending ? DebugStep : DebugDetail) << "TableItem - no joining player " << Me();
        } else if (pending) {
            log_ << DebugDetail << "TableItem - joining player " << record.user_name << Me();
        } else {
            log_ << DebugDetail << "TableItem - create new player item " << record.user_name
                 << Me();
            SetPlayer(direction, std::make_shared<PlayerItem>(record, log_));
        }
        // The pending flag follows the entry. JoinAsked with an empty name marks it, and
        // JoinCancelled with an empty name clears it, because the seat's joining name is still
        // empty.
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
