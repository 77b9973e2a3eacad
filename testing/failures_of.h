#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// The messages of the failures `run` reports, which then fail no test.
template <class Run>
std::vector<std::string> FailuresOf(Run run) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        run();
    }
    std::vector<std::string> messages;
    for (int index = 0; index < results.size(); ++index) {
        messages.push_back(results.GetTestPartResult(index).message());
    }
    return messages;
}

}  // namespace testing_support
