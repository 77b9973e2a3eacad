#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class Logging;

namespace table {

// The game clock of a money table: a thread of its own that counts the seconds of the board
// once a period while no pause is pending and reports each count; it touches no window (the
// report posts to the window thread). The seconds and the pauses belong to its owner, who
// changes them from the window thread. Stopped and joined by its owner or its destruction; a
// tick that throws stops it, with a line in the log.
class GameClock {
  public:
    // `tick` runs on the clock's thread with the seconds counted so far.
    GameClock(Logging& log, std::atomic<int>& seconds, const std::atomic<int>& pauses,
              std::function<void(int seconds)> tick,
              std::chrono::milliseconds period = std::chrono::milliseconds(999));
    ~GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // Ends the thread at its next wait and joins it; the tick in progress finishes first.
    void Stop();

  private:
    void Run();

    Logging& log_;
    std::atomic<int>& seconds_;
    const std::atomic<int>& pauses_;
    std::function<void(int)> tick_;
    std::chrono::milliseconds period_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace table
