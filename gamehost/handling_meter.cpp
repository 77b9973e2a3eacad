/*
 * Times each item of work on the calling thread with two clocks and appends one text line per item
 * to a file named by an environment variable. The meter exists only when that file could be
 * opened, and its destructor closes it.
 */
#include "gamehost/handling_meter.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace gamehost {

namespace {

int64_t Microseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Example: 3 s and 250000 ns give 3000250 microseconds.
    return static_cast<int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

}  // namespace

std::unique_ptr<HandlingMeter> HandlingMeter::FromEnvironment() {
    const char* path = std::getenv(kFileVariable);
    if (path == nullptr || *path == '\0') {
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<HandlingMeter>(new HandlingMeter(file));
}

HandlingMeter::HandlingMeter(std::FILE* file) : file_(file) {}

HandlingMeter::~HandlingMeter() {
    std::fclose(file_);
}

void HandlingMeter::Run(const std::function<void()>& work) {
    // The start is wall-clock time, written in milliseconds; the cost is this thread's processor
    // time, so waiting and other threads are not counted.
    const int64_t started = Microseconds(CLOCK_REALTIME);
    const int64_t before = Microseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    const int64_t used = Microseconds(CLOCK_THREAD_CPUTIME_ID) - before;
    // Flushed at once: the measuring script reads the file while the client runs.
    std::fprintf(file_, "%lld %lld\n", static_cast<long long>(started / 1'000),
                 static_cast<long long>(used));
    std::fflush(file_);
}

}  // namespace gamehost
