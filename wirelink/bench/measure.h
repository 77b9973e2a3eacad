#pragma once

#include <cstddef>
#include <functional>

#include "wirelink/bench/replies.h"

namespace bench {

// Every road carries messages of this size (a channel message: header and payload).
constexpr size_t kMessageSize = 138;
// A frame on the wire: 4-byte length, 1-byte kind, the message.
constexpr size_t kFrameSize = kMessageSize + 5;
// At most this many messages are under way while the rate is measured.
constexpr int kWindow = 32;

// What one measurement of one road found.
struct Figures {
    double messages_per_second = 0;
    double median_us = 0;
    double p90_us = 0;
    double p99_us = 0;
};

// Measures a road that sends one message per call of `send` and counts each echo in `replies`:
// round trips one at a time (after a warm-up), then the rate with a window of kWindow.
Figures Measure(const std::function<void()>& send, Replies& replies);

}  // namespace bench
