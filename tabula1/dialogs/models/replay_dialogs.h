#pragma once

#include <string>

#include "logging/seat_direction.h"
#include "tabula1/engine/rules/edition.h"

class Logging;
struct GameInfoMessageSt;
struct HeartsGameAdditionalInfoSt;

namespace dialogs {

// The replay dialog (CReplayDlg): built for one board, run modally over the table window and
// destroyed. Received messages keep being delivered while it runs.
class ReplayDialogs {
  public:
    virtual ~ReplayDialogs() = default;
    // `hearts_info` is null when none is kept; `edition` with the session's tournament flag.
    virtual void RunReplay(const Logging& log, const std::string& user_name,
                           Direction own_direction, const GameInfoMessageSt& game,
                           const HeartsGameAdditionalInfoSt* hearts_info,
                           const engine::Edition& edition) = 0;
};

}  // namespace dialogs
