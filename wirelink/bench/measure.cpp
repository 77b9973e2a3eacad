/*
 * Runs one road's measurement: warm-up round trips, then timed single round trips reduced to
 * percentiles, then a windowed rate. Every phase shares the running total `sent`, so each wait on
 * Replies names the cumulative reply number it needs.
 */
#include "wirelink/bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUp = 500;
constexpr int kRoundTrips = 10000;
constexpr int kRateMessages = 60000;

// Nearest rank: the smallest sample at or above the given share of the sorted samples.
double Percentile(const std::vector<double>& sorted, double share) {
    // With 10000 samples, a share of 0.99 gives rank 9900, read at index 9899; the clamp keeps a
    // share of zero at the first sample.
    auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

Figures Measure(const std::function<void()>& send, Replies& replies) {
    long sent = 0;
    for (int i = 0; i < kWarmUp; ++i) {
        send();
        replies.WaitFor(++sent);
    }
    std::vector<double> round_trips;
    round_trips.reserve(kRoundTrips);
    for (int i = 0; i < kRoundTrips; ++i) {
        auto start = Clock::now();
        send();
        replies.WaitFor(++sent);
        round_trips.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // The samples are sorted once here, which Percentile relies on.
    std::sort(round_trips.begin(), round_trips.end());
    Figures figures;
    figures.median_us = Percentile(round_trips, 0.5);
    figures.p90_us = Percentile(round_trips, 0.9);
    figures.p99_us = Percentile(round_trips, 0.99);

    auto start = Clock::now();
    long first = sent;
    for (int i = 0; i < kRateMessages; ++i) {
        // Keeps at most kWindow messages unanswered. Once 32 have been sent past `first`, the code
        // waits for reply number sent - 31, so after this send at most 32 are under way.
        if (sent - first >= kWindow) {
            replies.WaitFor(sent - kWindow + 1);
        }
        send();
        ++sent;
    }
    // The rate runs from the first windowed send until the last echo has arrived.
    replies.WaitFor(sent);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.messages_per_second = kRateMessages / seconds;
    return figures;
}

}  // namespace bench
