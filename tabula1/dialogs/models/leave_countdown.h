#pragma once

#include <cstdint>
#include <functional>

namespace dialogs {

// The money leave countdown without its window, on a clock of milliseconds from its start. A
// bar from 0 to the duration moves one step (duration / 60) at each tick of the step timer, so
// it fills in about sixty steps; the end timer ends the countdown with the leave after the whole
// duration. A restart seen at a step puts the bar back to 0 and starts the end timer again.
class LeaveCountdown {
  public:
    // `duration` in seconds, taken between 0 and a day.
    explicit LeaveCountdown(int duration);

    int maximum() const { return duration_; }
    int step() const { return duration_ / 60; }
    int position() const { return position_; }
    // The step timer's period, duration / 60 seconds but at least one second; the end timer's,
    // the duration exactly.
    int step_period_ms() const;
    int end_period_ms() const { return duration_ * 1000; }

    // Runs the timers due by `now` in the order they fall due, a step before an end due at the
    // same moment; each step asks `take_restart`. Nothing once ended.
    void AdvanceTo(int64_t now, const std::function<bool()>& take_restart);
    // When the next timer falls due.
    int64_t next_due() const;

    // Leave pressed: ended with the leave.
    void Leave();
    // Ended from outside: without the leave.
    void Cancel();
    bool ended() const { return ended_; }
    bool leave() const { return leave_; }

  private:
    int duration_;
    int position_ = 0;
    int64_t next_step_;
    int64_t end_at_;
    bool ended_ = false;
    bool leave_ = false;
};

}  // namespace dialogs
