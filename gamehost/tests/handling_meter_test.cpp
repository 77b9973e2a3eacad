/*
 * Tests HandlingMeter from the environment variable's side through to the file it writes. A meter
 * exists only when the variable names a file that can be created. Each Run then appends a line
 * holding the wall-clock start in milliseconds and the thread's processor time in microseconds.
 * Spin burns a known amount of processor time, so the recorded figures can be bounded from both
 * sides.
 */
#include "gamehost/handling_meter.h"

#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

#include "testing/file_text.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace gamehost {
namespace {

using testing_support::FileText;
using testing_support::ScopedEnvironment;
using testing_support::ScratchFolder;

// Uses thread processor time, not wall time; for example, 2 s plus 500,000 ns gives 2,000,500 µs.
int64_t ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

// Keeps the processor busy until this thread has used `microseconds` more of it.
void Spin(int64_t microseconds) {
    const int64_t until = ThreadMicroseconds() + microseconds;
    // Busy waiting is needed because sleeping would add wall time but no processor time.
    while (ThreadMicroseconds() < until) {
    }
}

TEST(HandlingMeterTest, NoMeterUnlessTheVariableNamesAFileThatCanBeCreated) {
    ScratchFolder folder;
    const std::string missing_folder = (folder.path() / "none" / "handling").string();
    // Covers three cases: variable unset (null), set to an empty string, and naming a file inside
    // a folder that does not exist.
    for (const char* value : {static_cast<const char*>(nullptr), "", missing_folder.c_str()}) {
        ScopedEnvironment variable(HandlingMeter::kFileVariable, value);
        EXPECT_EQ(HandlingMeter::FromEnvironment(), nullptr) << (value ? value : "(unset)");
    }
}

TEST(HandlingMeterTest, WritesEachWorksTimeAndProcessorTimeAsItRuns) {
    ScratchFolder folder;
    const std::string file = (folder.path() / "handling").string();
    ScopedEnvironment variable(HandlingMeter::kFileVariable, file.c_str());
    const std::unique_ptr<HandlingMeter> meter = HandlingMeter::FromEnvironment();
    ASSERT_NE(meter, nullptr);

    // time() is truncated to whole seconds, so this lower bound never exceeds the true start.
    const int64_t before = std::time(nullptr) * int64_t{1000};
    int runs = 0;
    meter->Run([&] {
        ++runs;
        Spin(3'000);
    });
    meter->Run([&] { ++runs; });
    EXPECT_EQ(runs, 2);

    // Both lines are in the file while the meter is still open.
    std::istringstream lines(FileText(file));
    int64_t started_ms = 0;
    int64_t used_us = 0;
    ASSERT_TRUE(lines >> started_ms >> used_us);
    EXPECT_GE(started_ms, before);
    EXPECT_LT(started_ms, before + 60'000);
    EXPECT_GE(used_us, 3'000) << "the work's own processor time";
    ASSERT_TRUE(lines >> started_ms >> used_us);
    // The second run does no work, so a value under 3,000 shows the first run's time is not
    // carried into it.
    EXPECT_LT(used_us, 3'000);
    // Exactly two lines: one for each Run.
    EXPECT_FALSE(lines >> started_ms);
}

}  // namespace
}  // namespace gamehost
