/*
 * Maps the caller's timer ids to Qt timers started on this object, so the one timerEvent override
 * turns each firing back into a call of elapsed with the caller's id.
 */
#include "platform/qtkit/window_timers.h"

#include <QTimerEvent>

namespace qtkit {

WindowTimers::WindowTimers(Elapsed elapsed, QObject* parent)
    : QObject(parent), elapsed_(std::move(elapsed)) {}

WindowTimers::~WindowTimers() {
    KillAll();
}

void WindowTimers::Set(int id, int milliseconds) {
    Kill(id);
    // A negative period starts a 0 ms timer; when startTimer returns 0 the id stays unarmed, since
    // Kill has already removed it.
    const int qt_id = startTimer(milliseconds < 0 ? 0 : milliseconds);
    if (qt_id != 0) {
        timers_[id] = {qt_id, milliseconds};
    }
}

void WindowTimers::Kill(int id) {
    const auto found = timers_.find(id);
    if (found != timers_.end()) {
        killTimer(found->second.qt_id);
        timers_.erase(found);
    }
}

void WindowTimers::KillAll() {
    for (const auto& [id, armed] : timers_) {
        killTimer(armed.qt_id);
    }
    timers_.clear();
}

int WindowTimers::Period(int id) const {
    const auto found = timers_.find(id);
    return found == timers_.end() ? 0 : found->second.milliseconds;
}

void WindowTimers::timerEvent(QTimerEvent* event) {
    // A linear search by Qt id; the return right after the call matters because the handler may
    // Kill or Set and so erase the entry under the loop's iterator.
    for (const auto& [id, armed] : timers_) {
        if (armed.qt_id == event->timerId()) {
            // The handler may kill or re-arm this very timer: the id is copied first.
            const int elapsed_id = id;
            elapsed_(elapsed_id);
            return;
        }
    }
}

}  // namespace qtkit
