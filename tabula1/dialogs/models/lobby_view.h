#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/hallview/hallview_interfaces.h"
#include "controls/roomgrid/roomgrid_interfaces.h"
#include "logging/logging.h"
#include "platform/com/hresult.h"
#include "tabula1/engine/players/player_item.h"
#include "tabula1/engine/players/table_item.h"
#include "tabula1/engine/records/lobby_info_reader.h"

namespace dialogs {

// The view-lobby dialog without its window: the room view received from the server turned into
// the records of the lobby list, the tables and the players each in the byte order of their
// names. A later entry of the same name replaces the earlier one.
class LobbyView {
  public:
    // Answered by Build when an entry of the view could not be read.
    static constexpr HRESULT kEntryRefused = com::kLobbyEntryRefused;
    static constexpr const char* kJoining = "Joining...";

    // A player as the lobby list takes it, with the texts its record points at.
    struct PlayerRow {
        std::string name;
        std::string country;
        PlayerItemInfo flags{};
        // The record to hand over, pointing at this row's texts.
        PlayerItemInfo Info() const;
    };

    LobbyView(const Logging& log, std::string user_name);

    // Takes the received view; E_INVALIDARG for none.
    HRESULT Init(std::unique_ptr<LobbyInfoReader> lobby);
    // Reads every player and table of the view and makes the list's records; `me` (may be null)
    // marks friends and undesirables. A player seated at a listed table is shown seated. 0, or
    // kEntryRefused (no records): a refused player ends the players read, a refused table is left
    // out.
    HRESULT Build(const Player* me);

    // The records to hand to the list: tables with a name, players with one.
    const std::vector<tagTABLEINFO>& tables() const { return table_records_; }
    const std::vector<PlayerRow>& players() const { return player_rows_; }

    // 3 for a robot; otherwise 0 for 'M', 1 for 'F', 2 for any other letter.
    static int32_t GenderCode(const BasePlayer& player);

  private:
    HRESULT ReadPlayers();
    HRESULT ReadTables();
    void MakeRecords(const Player* me);

    Logging log_;
    std::string user_name_;
    std::unique_ptr<LobbyInfoReader> lobby_;
    // Keyed by the names' Windows-1252 bytes.
    std::map<std::string, std::unique_ptr<PlayerItem>> players_;
    std::map<std::string, std::unique_ptr<TableItem>> tables_;
    std::vector<tagTABLEINFO> table_records_;
    std::vector<PlayerRow> player_rows_;
};

}  // namespace dialogs
