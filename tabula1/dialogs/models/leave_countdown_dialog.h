#pragma once

#include <functional>
#include <string>

namespace dialogs {

// The money table's leave countdown (CLeaveDlg), run modally over the table window's anchor
// 415 while the table waits for players. Received messages keep being delivered while it runs.
class LeaveCountdownDialog {
  public:
    virtual ~LeaveCountdownDialog() = default;
    // Counts `duration` seconds down; at each step `take_restart` answers (and clears) the
    // table's restart flag, and a restart starts the count again. True when the player leaves:
    // Leave pressed or the time ran out; false when ended from outside or already open.
    virtual bool Run(int duration, std::function<bool()> take_restart) = 0;
    // Ends an open countdown without the leave.
    virtual void End() = 0;
    // The waiting text of an open countdown.
    virtual void SetWaitText(const std::string& text) = 0;
};

}  // namespace dialogs
