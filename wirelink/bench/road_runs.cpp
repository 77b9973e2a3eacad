#include "wirelink/bench/road_runs.h"

#include <algorithm>

namespace bench {

namespace {

// Folds the runs figure by figure: `rate` picks between two rates, `time` between two times.
template <typename Pick>
Figures Fold(const std::vector<Figures>& runs, Pick rate, Pick time) {
    Figures folded = runs.empty() ? Figures{} : runs.front();
    for (const Figures& run : runs) {
        folded.messages_per_second = rate(folded.messages_per_second, run.messages_per_second);
        folded.median_us = time(folded.median_us, run.median_us);
        folded.p90_us = time(folded.p90_us, run.p90_us);
        folded.p99_us = time(folded.p99_us, run.p99_us);
    }
    return folded;
}

double Lower(double a, double b) {
    return std::min(a, b);
}
double Higher(double a, double b) {
    return std::max(a, b);
}

}  // namespace

Figures RoadRuns::Best() const {
    return Fold(runs_, Higher, Lower);
}

Figures RoadRuns::Worst() const {
    return Fold(runs_, Lower, Higher);
}

}  // namespace bench
