// Messages per second and round trips of 138-byte messages over loopback: through a table
// channel of CWirelink with one and three sockets against the library's own server side, and
// through two plain TCP baselines (one system call per message, and batching as the library
// does). Every road is measured once per run, the runs taking turns, and the best of each is
// reported.
#include "wirelink/bench/plain_tcp.h"
#include "wirelink/bench/report.h"
#include "wirelink/bench/wirelink_road.h"

namespace {

constexpr int kRuns = 5;

}  // namespace

int main() {
    bench::Roads roads;
    for (int run = 0; run < kRuns; ++run) {
        roads.per_message.Add(bench::MeasurePerMessageTcp());
        roads.batching.Add(bench::MeasureBatchingTcp());
        roads.one_socket.Add(bench::MeasureWirelink(1));
        roads.three_sockets.Add(bench::MeasureWirelink(3));
    }
    bench::PrintRoads(roads);
    bench::PrintGoals(roads);
    return 0;
}
