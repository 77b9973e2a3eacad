#pragma once

#include <cstdio>
#include <functional>
#include <memory>

namespace gamehost {

// Measures the window thread's processor time spent handling each received message, for
// scripts/measure. Each item of work the connection delivers is one line of the file:
//
//   <wall-clock milliseconds since the epoch at its start> <processor microseconds>
//
// Only the work itself is counted (the sessions, the table, the window calls they make), not
// writing the line nor the drawing Qt does later from its loop.
class HandlingMeter {
  public:
    // The variable naming the file the lines go to.
    static constexpr char kFileVariable[] = "QUILLORY_MEASURE_HANDLING";

    // The meter the variable asks for; null when it is unset or empty, or the file cannot be
    // created.
    static std::unique_ptr<HandlingMeter> FromEnvironment();

    ~HandlingMeter();
    HandlingMeter(const HandlingMeter&) = delete;
    HandlingMeter& operator=(const HandlingMeter&) = delete;

    // Runs `work` on the calling thread and writes its line.
    void Run(const std::function<void()>& work);

  private:
    explicit HandlingMeter(std::FILE* file);

    std::FILE* file_;
};

}  // namespace gamehost
