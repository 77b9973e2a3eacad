#pragma once

#include <memory>

#include "tabula1/engine/players/player.h"
#include "tabula1/engine/records/full_player_reader.h"

// A player record of the table session, empty or filled from a full-player block.
class PlayerC : public Player {
  public:
    explicit PlayerC(Logging& log);

    // The record of the reader's block with its friends and undesirables; null (logged) when
    // the reader was refused or the record fails its checks.
    static std::shared_ptr<PlayerC> FromReader(const FullPlayerReader& reader, Logging& log);

  private:
    void TakeRecord(const FullPlayerSt& record);
};
