/*
 * Tells the window that the session was lost, unless a leave is pending, and passes each seat's
 * connection speed to the window; both do nothing without a window.
 */
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"

// The loss of the session and the connection speeds of the seats.

engine::ResultCode TableC::SessionLost() {
    log_ << DebugStep << "SessionLost" << Me();
    if (leave_requested_) {
        log_ << DebugStep << "SessionLost - Waiting to leave so do nothing" << Me();
    } else if (gui_ != nullptr) {
        gui_->SessionLost();
    }
    return engine::kSuccess;
}

void TableC::UpdateConnectionSpeeds(const ConnectionSpeedsSt& speeds) {
    if (gui_ == nullptr) {
        return;
    }
    // The loop relies on North through West being consecutive values, and each seat reads the slot
    // one past its direction value, so speed[0] is never shown.
    for (int direction = North; direction <= West; ++direction) {
        gui_->SetConnectionSpeed(static_cast<Direction>(direction),
                                 speeds.speed[static_cast<size_t>(direction) + 1]);
    }
}
