#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/rules/edition.h"

class Logging;
class Player;

namespace dialogs {

// What the view-lobby dialog (CLobbyDlg) is opened with.
struct LobbyViewRequest {
    // The room view received; the dialog owns it.
    std::unique_ptr<LobbyInfoReader> lobby;
    // The user's own record, read only while the list is filled (friends and undesirables);
    // null for none.
    const Player* me = nullptr;
    std::string user_name;
    // The table's edition: the list is in spades mode at a spades table.
    engine::Edition edition;
    // Called with the name of each player picked in the list.
    std::function<void(const std::string& name)> pick;
};

// The view-lobby dialog, run modally over the table window. Received messages keep being
// delivered while it runs.
class LobbyViewDialogs {
  public:
    virtual ~LobbyViewDialogs() = default;
    virtual void Run(const Logging& log, LobbyViewRequest request) = 0;
    // Closes the open dialog, if any (the table ends).
    virtual void Close() = 0;
};

}  // namespace dialogs
