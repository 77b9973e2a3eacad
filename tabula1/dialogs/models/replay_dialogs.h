#pragma once

#include <string>

class Logging;
struct GameInfoMessageSt;
struct HeartsGameAdditionalInfoSt;

namespace dialogs {

// The replay dialog (CReplayDlg): built for one board, run modally over the table window and
// destroyed. Received messages keep being delivered while it runs.
class ReplayDialogs {
  public:
    virtual ~ReplayDialogs() = default;
    // `hearts_info` is null when none is kept.
    virtual void RunReplay(const Logging& log, const std::string& user_name, int own_direction,
                           const GameInfoMessageSt& game,
                           const HeartsGameAdditionalInfoSt* hearts_info, bool tournament,
                           bool spades, bool money, bool hearts, bool rubber) = 0;
};

}  // namespace dialogs
