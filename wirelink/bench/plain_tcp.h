#pragma once

#include "wirelink/bench/measure.h"

namespace bench {

// Plain TCP over loopback with frames of the library's size, echoed by a thread of its own.
// Per message: the caller writes each frame in one system call, the echo side answers each
// frame with one, and a reader thread counts the echoes.
Figures MeasurePerMessageTcp();
// Batching as the library does: one worker thread owns the client socket, sends are queued from
// the caller's thread and every frame queued in one turn leaves in one gather write; the echo
// side answers all the frames of one read in one write.
Figures MeasureBatchingTcp();

}  // namespace bench
