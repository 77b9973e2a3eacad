/*
 * Each of Begin, TakeLeaveEvent and TakeSessionLost sets its flag and returns true on the first
 * call only; Reset clears all six flags for the next table and leaves the lock untouched.
 */
#include "tabula1/table/table_ending.h"

namespace table {

bool TableEnding::Begin() {
    if (ended_) {
        return false;
    }
    ended_ = true;
    return true;
}

bool TableEnding::TakeLeaveEvent() {
    if (leave_event_raised_) {
        return false;
    }
    leave_event_raised_ = true;
    return true;
}

bool TableEnding::TakeSessionLost() {
    if (session_lost_) {
        return false;
    }
    session_lost_ = true;
    return true;
}

void TableEnding::Reset() {
    ended_ = false;
    leave_event_raised_ = false;
    session_lost_ = false;
    exiting_ = false;
    leave_requested_ = false;
    mode_switch_pending_ = false;
}

}  // namespace table
