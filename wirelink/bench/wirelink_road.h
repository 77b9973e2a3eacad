#pragma once

#include "wirelink/bench/measure.h"

namespace bench {

// A table channel of CWirelink over a connection of `sockets` sockets to the library's own
// server side, which echoes every message to its sender.
Figures MeasureWirelink(int sockets);

}  // namespace bench
