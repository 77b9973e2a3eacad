#pragma once

#include "tabula1/engine/players/player.h"
#include "tabula1/engine/records/player_records.h"

// A player of the lobby view, built from one lobby entry: name, role flags, country, gender,
// kibitz mode and partner; everything else keeps its initial value. It is a `Player` so that a
// lobby table's seats hold the same records as the session's.
class PlayerItem : public Player {
  public:
    PlayerItem(const LobbyPlayerSt& record, Logging& log);
};
