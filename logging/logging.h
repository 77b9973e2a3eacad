#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "logging/seat_direction.h"

// Importance of a log line: 1 failures and exceptions, 2 received notices and major events,
// 3 steps of requests and of the transport, 4 detail.
enum DebugLevel : int {
    DebugError = 1,
    DebugNotice = 2,
    DebugStep = 3,
    DebugDetail = 4,
};

namespace logging_detail {
struct PendingLine;
struct NamesHolder;
}  // namespace logging_detail

// Closes a streamed log line; its text (the user's own name in the table session's classes,
// empty elsewhere) is written at the end of the line.
struct Print {
    explicit Print(std::string text = {}) : text(std::move(text)) {}
    std::string text;
};

// The logging object that every class owns. A line is either one Add call or a chain
// `log << level << ... << Print()`; the level starts a new line. Safe from any thread: the
// pieces of a chain are collected per thread and the finished line is written whole. A line
// that neither the log file nor an observer takes is not formatted at all.
class Logging {
  public:
    explicit Logging(bool shared = false);
    Logging(const Logging& other);
    Logging& operator=(const Logging& other);
    virtual ~Logging();

    void SetClassName(const char* name);
    void SetRoomName(const char* name);
    void SetTableName(const char* name);

    unsigned long Add(DebugLevel level, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    Logging& operator<<(DebugLevel level);
    Logging& operator<<(const char* text);
    Logging& operator<<(const std::string& text);
    Logging& operator<<(int value);
    Logging& operator<<(unsigned int value);
    Logging& operator<<(long value);
    Logging& operator<<(unsigned long value);
    Logging& operator<<(float value);
    Logging& operator<<(bool value);
    Logging& operator<<(Direction value);
    Logging& operator<<(Print print);

    std::string class_name() const;

  private:
    // The line this thread is building on this object; null while it is one nobody takes.
    logging_detail::PendingLine* Building();
    void Write(DebugLevel level, std::string_view text, std::string_view print_text);

    bool shared_;
    // Key of this object's pending lines, never reused.
    uint64_t serial_;
    // Owned, never null: the names with their lock, kept out of this header so that a class
    // that logs does not parse the standard library's locks and shared pointers.
    logging_detail::NamesHolder* names_;
};

long GetLoggingVersion();

// Holds back the lines this thread writes while it lives, and writes them when it ends: each log
// file's lines in one write of whole lines, so that the lines of one received message reach the
// file together and never mix with another process's. A failure line (DebugError) is written at
// once with the lines before it, and so are the lines held when they grow large or when the
// process exits: a crash loses at most the lines held since the last failure line. A batch begun
// inside another (a message delivered inside a modal dialog's loop) first writes what the
// outer one holds.
class LogBatch {
  public:
    LogBatch();
    ~LogBatch();
    LogBatch(const LogBatch&) = delete;
    LogBatch& operator=(const LogBatch&) = delete;
};
