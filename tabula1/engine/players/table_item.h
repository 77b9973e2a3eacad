#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "tabula1/engine/players/base_table.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/records/table_options.h"

// One table of the lobby view (448 bytes): name, options, kibitzer count, the four seats'
// players with their pending joins, section and game state.
struct LobbyTableSt {
    static constexpr size_t kSize = 448;
    static constexpr size_t kOptionsOffset = 16;

    std::string table_name;
    TableOptions options;
    int32_t carried_value = 0;
    int32_t kibitzer_count = 0;
    std::array<LobbyPlayerSt, 4> seats;
    std::array<bool, 4> join_pending{};
    std::string section_name;
    int32_t game_state = 0;

    // Reads the entry at the start of `entry`; false, with the reason, when it is short or a
    // seat's record fails its checks.
    static bool Read(std::span<const uint8_t> entry, LobbyTableSt& out, std::string& problem);
};

// A table of the lobby view: the base table with its seated `PlayerItem`s, the kibitzer count
// and the game state the view turns into its state text.
class TableItem : public BaseTable {
  public:
    TableItem(Logging& log, const LobbyTableSt& entry);

    int GetKibitzerCount() const { return kibitzer_count_; }
    int GetGameState() const { return game_state_; }

  private:
    int32_t carried_value_ = 0;
    int32_t kibitzer_count_ = 0;
    int32_t game_state_ = 0;
};
