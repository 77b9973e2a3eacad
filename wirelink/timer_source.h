#pragma once

#include <asio.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace wirelink {

// A running periodic timer; destroying it (on its worker) stops it.
class PeriodicTimer {
  public:
    virtual ~PeriodicTimer() = default;
};

// The clock and the periodic timers of the transport. The real one follows the steady clock;
// tests give one they drive themselves, so keep-alive, rotation and time-out are tested without
// waiting for real seconds.
class TimerSource {
  public:
    virtual ~TimerSource() = default;
    virtual int64_t NowMs() = 0;
    // Calls `tick` on `io`'s thread every `period` until the returned timer goes. `id` names the
    // timer (32776 time-out, 32777 keep-alive).
    virtual std::unique_ptr<PeriodicTimer> Start(asio::io_context& io, int id,
                                                 std::chrono::milliseconds period,
                                                 std::function<void()> tick) = 0;
};

constexpr int kTimeoutTimerId = 32776;
constexpr int kKeepAliveTimerId = 32777;
constexpr std::chrono::milliseconds kKeepAlivePeriod{40000};

std::shared_ptr<TimerSource> SteadyTimerSource();

// The source the connection opened by a room channel uses: the steady one unless a test set
// another. A connection keeps the source it was created with.
void SetConnectionTimerSource(std::shared_ptr<TimerSource> source);
std::shared_ptr<TimerSource> ConnectionTimerSource();

}  // namespace wirelink
