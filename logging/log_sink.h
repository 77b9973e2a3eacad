#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "logging/log_observer.h"
#include "logging/logging.h"

namespace logging_detail {

// A logging object's names, and the part of a file line that gives them ("room/table class: "),
// worked out once when they are set.
struct Names {
    std::string class_name;
    std::string room_name;
    std::string table_name;
    std::string file_part;
};
std::shared_ptr<const Names> MakeNames(std::string class_name, std::string room_name,
                                       std::string table_name);

// A finished line as the writing object holds it; an observer is given it as a LogRecord.
struct LineParts {
    DebugLevel level;
    bool shared;
    const Names& names;
    std::string_view text;
    std::string_view print_text;
};

// Writes finished lines to the log files in the per-user state folder
// ($XDG_STATE_HOME/quillory/logs, or ~/.local/state/quillory/logs): the shared transport log
// to "transport.log", every other object to "client.log". Lines above the level given by
// QUILLORY_LOG_LEVEL (default 3) are not written to the files; observers see every line at once,
// the files a batch's lines at its end. The folder and the files are made readable by the user
// alone.
void WriteLine(const LineParts& line);
// Whether a line of this level would be written to a file or seen by an observer; cheap.
bool Takes(DebugLevel level);
void SetObserver(std::function<void(const LogRecord&)> observer);
// Begins and ends holding back this thread's lines (see LogBatch); both write what is held.
void BeginHolding();
void EndHolding();

// A piece of a log line as it is written: names, chat and other text from outside may hold line
// breaks that would forge lines of their own. Line breaks at the end are dropped; every other
// control character is written as \n, \r, \t or \xNN.
std::string OneLine(std::string_view text);

}  // namespace logging_detail
