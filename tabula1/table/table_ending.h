#pragma once

#include <mutex>

namespace table {

// The end of one table, shared by every path that ends it (a refusal, the Leave button, leave
// and exit, the loss of the own seat or place, the loss of the connection): the re-entrant lock
// the paths hold across their message boxes, the one-shot ended flag and the flags the paths
// read. Every path runs on the window thread, which takes the lock again inside a box's loop:
// the end notices that must wait for the Leave question are held by the session instead
// (TableC::HoldEndNotices). The ended flag is set before any other box opens, so a path that
// arrives inside the box's loop finds the table already ending. `Reset` prepares the next
// table.
class TableEnding {
  public:
    using Hold = std::unique_lock<std::recursive_mutex>;

    // Taken again by the thread that holds it.
    Hold Lock() { return Hold(lock_); }

    // Marks the table ended; false when it already was, and the caller then does nothing.
    bool Begin();
    bool ended() const { return ended_; }

    // OnLeaveTable once a table: true for the first call only.
    bool TakeLeaveEvent();
    // The loss of the connection is reported once a table.
    bool TakeSessionLost();

    // The user is leaving the table or the application.
    bool exiting() const { return exiting_; }
    void SetExiting(bool exiting) { exiting_ = exiting; }
    // The leave request went to the server.
    bool leave_requested() const { return leave_requested_; }
    void SetLeaveRequested() { leave_requested_ = true; }
    // The user switches between playing and watching: losing the own seat is not leaving.
    bool mode_switch_pending() const { return mode_switch_pending_; }
    void SetModeSwitchPending(bool pending) { mode_switch_pending_ = pending; }

    void Reset();

  private:
    std::recursive_mutex lock_;
    bool ended_ = false;
    bool leave_event_raised_ = false;
    bool session_lost_ = false;
    bool exiting_ = false;
    bool leave_requested_ = false;
    bool mode_switch_pending_ = false;
};

}  // namespace table
