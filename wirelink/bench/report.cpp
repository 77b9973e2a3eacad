/*
 * Prints the comparison table and the goal checks from every road's runs. Each row shows the best
 * figures with their spread, then their ratios to the per-message road's best, so that road's own
 * ratios read 1.00.
 */
#include "wirelink/bench/report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// How many times the best the worst run lay off (a rate below, a time above): 1 when the runs
// agree.
double Spread(double best, double worst) {
    // A rate of 1000 at best and 800 at worst gives 1.25. A zero or negative figure gives 0 rather
    // than dividing by it.
    double low = std::min(best, worst);
    return low > 0 ? std::max(best, worst) / low : 0;
}

void PrintRoad(const RoadRuns& road, const Figures& baseline) {
    Figures best = road.Best();
    Figures worst = road.Worst();
    std::printf(
        "%-21s %8.0f x%-5.2f %7.1f x%-5.2f %7.1f x%-5.2f %7.1f x%-5.2f  %5.2f %5.2f %5.2f "
        "%5.2f\n",
        road.name().c_str(), best.messages_per_second,
        Spread(best.messages_per_second, worst.messages_per_second), best.median_us,
        Spread(best.median_us, worst.median_us), best.p90_us, Spread(best.p90_us, worst.p90_us),
        best.p99_us, Spread(best.p99_us, worst.p99_us),
        best.messages_per_second / baseline.messages_per_second,
        best.median_us / baseline.median_us, best.p90_us / baseline.p90_us,
        best.p99_us / baseline.p99_us);
}

void PrintGoal(const char* what, double ratio, double goal, bool at_least) {
    // at_least picks the direction: a rate ratio must reach the goal, while a time ratio must stay
    // at or below it.
    bool met = at_least ? ratio >= goal : ratio <= goal;
    std::printf("  %-58s %5.2f   %s %.2f   %s\n", what, ratio, at_least ? "at least" : "at most ",
                goal, met ? "met" : "MISSED");
}

}  // namespace

void PrintRoads(const Roads& roads) {
    // The run count shown is the per-message road's; main adds one run to every road per loop.
    std::printf(
        "%zu-byte messages over loopback, window of %d for the rate, round trips in us; best of "
        "%zu runs, each followed by its spread (how far the worst run lay from the best, as a "
        "factor)\n",
        kMessageSize, kWindow, roads.per_message.count());
    std::printf("%-21s %8s %6s %7s %6s %7s %6s %7s %6s  %s\n", "road", "msg/s", "", "median", "",
                "p90", "", "p99", "", "to per-message TCP: msg/s median p90 p99");
    // The baseline is the per-message road's best figures, so every ratio compares best against
    // best.
    Figures baseline = roads.per_message.Best();
    for (const RoadRuns* road :
         {&roads.per_message, &roads.batching, &roads.one_socket, &roads.three_sockets}) {
        PrintRoad(*road, baseline);
    }
}

void PrintGoals(const Roads& roads) {
    Figures per_message = roads.per_message.Best();
    Figures batching = roads.batching.Best();
    Figures one = roads.one_socket.Best();
    Figures three = roads.three_sockets.Best();
    std::printf("goals:\n");
    // Rate goals divide by batching TCP's rate and must be at least the goal. Round-trip goals
    // divide by per-message TCP's times and must be at most the goal.
    PrintGoal("CWirelink, 1 socket, msg/s to batching TCP",
              one.messages_per_second / batching.messages_per_second, 0.5, true);
    PrintGoal("CWirelink, 3 sockets, msg/s to batching TCP",
              three.messages_per_second / batching.messages_per_second, 0.35, true);
    PrintGoal("CWirelink, 1 socket, median round trip to per-message TCP",
              one.median_us / per_message.median_us, 1.5, false);
    PrintGoal("CWirelink, 1 socket, p99 round trip to per-message TCP",
              one.p99_us / per_message.p99_us, 2.0, false);
}

}  // namespace bench
