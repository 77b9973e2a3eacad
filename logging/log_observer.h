#pragma once

#include <functional>
#include <string>

#include "logging/logging.h"

// One written line, as an observer sees it.
struct LogRecord {
    DebugLevel level;
    bool shared;
    std::string class_name;
    std::string room_name;
    std::string table_name;
    std::string text;
    std::string print_text;
};

// Observes every line written by any thread (for tests and diagnostics); an empty function
// removes it. Called under the log's lock and the writing object's, it uses no logging object.
void SetLogObserver(std::function<void(const LogRecord&)> observer);
