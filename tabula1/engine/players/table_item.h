#pragma once

#include <cstdint>
#include <string>

#include "tabula1/engine/players/base_table.h"
#include "tabula1/engine/records/lobby_table_st.h"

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
