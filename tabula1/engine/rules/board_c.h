#pragma once

#include "logging/logging.h"
#include "tabula1/engine/rules/board.h"

// The board of the deal being played at a table, as the game session creates it.
class BoardC : public Board {
  public:
    BoardC(Logging& log, bool hearts);

  private:
    Logging board_log_;
};
