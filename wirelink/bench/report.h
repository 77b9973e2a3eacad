#pragma once

#include "wirelink/bench/road_runs.h"

namespace bench {

// The roads a benchmark compares.
struct Roads {
    RoadRuns per_message{"per-message TCP"};
    RoadRuns batching{"batching TCP"};
    RoadRuns one_socket{"CWirelink, 1 socket"};
    RoadRuns three_sockets{"CWirelink, 3 sockets"};
};

// One line per road: its best figures with their spread over the runs, and each as a ratio to
// the per-message baseline's same figure.
void PrintRoads(const Roads& roads);
// The ratios the goals read and whether each goal is met.
void PrintGoals(const Roads& roads);

}  // namespace bench
