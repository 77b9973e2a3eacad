#pragma once

#include "outside/logging/logging.h"

namespace logging_detail {

// Writes finished lines to the log files in the per-user state folder
// ($XDG_STATE_HOME/quillory/logs, or ~/.local/state/quillory/logs): the shared transport log
// to "transport.log", every other object to "client.log". Lines above the level given by
// QUILLORY_LOG_LEVEL (default 3) are not written to the files; observers see every line. The
// folder and the files are made readable by the user alone.
void WriteRecord(const LogRecord& record);
// Whether a line of this level would be written to a file or seen by an observer; cheap.
bool Takes(DebugLevel level);
void SetObserver(std::function<void(const LogRecord&)> observer);

}  // namespace logging_detail
