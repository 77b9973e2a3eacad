/*
 * Runs the countdown's two timers as due times on a millisecond clock: AdvanceTo catches up on
 * each due step and on the end in turn, while Leave or Cancel stop it.
 */
#include "tabula1/dialogs/models/leave_countdown.h"

#include <algorithm>

namespace dialogs {

namespace {

constexpr int kSteps = 60;
constexpr int kMillisecondsPerSecond = 1000;
// Counts up to a day keep every period within an int of milliseconds.
constexpr int kLongestDuration = 24 * 60 * 60;

}  // namespace

LeaveCountdown::LeaveCountdown(int duration)
    : duration_(std::clamp(duration, 0, kLongestDuration)),
      next_step_(step_period_ms()),
      end_at_(end_period_ms()) {}

int LeaveCountdown::step_period_ms() const {
    // Duration 120 gives 2000 ms per step; under 60 seconds the period stays at 1000 ms.
    return std::max(duration_ / kSteps, 1) * kMillisecondsPerSecond;
}

void LeaveCountdown::AdvanceTo(int64_t now, const std::function<bool()>& take_restart) {
    while (!ended_) {
        // A step due at the same moment as the end runs first, because the step test comes before
        // the end test.
        if (next_step_ <= end_at_ && next_step_ <= now) {
            if (take_restart && take_restart()) {
                // A restart sets the end from the step's due time, not from now.
                end_at_ = next_step_ + end_period_ms();
                position_ = 0;
            }
            position_ = std::min(position_ + step(), duration_);
            next_step_ += step_period_ms();
        } else if (end_at_ <= now) {
            ended_ = true;
            leave_ = true;
        } else {
            return;
        }
    }
}

int64_t LeaveCountdown::next_due() const {
    return std::min(next_step_, end_at_);
}

void LeaveCountdown::Leave() {
    if (!ended_) {
        ended_ = true;
        leave_ = true;
    }
}

void LeaveCountdown::Cancel() {
    ended_ = true;
}

}  // namespace dialogs
