/*
 * Builds log lines for Logging objects and hands each finished one, together with the object's
 * names, to logging_detail::WriteRecord. A chain of << pieces is kept in a thread-local map keyed
 * by the object's serial, so two threads building on one object, or two objects on one thread,
 * never share a line. A level starts a new pending line, and Print removes it and writes it; Add
 * formats printf-style in a single call. Names are guarded by a mutex and copied into each record.
 */
#include "outside/logging/logging.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "outside/logging/log_sink.h"

namespace logging_detail {

struct PendingLine {
    // A chain or bare Print with no level given is written at this default level.
    DebugLevel level = DebugDetail;
    // False for a line that nobody takes: its pieces are not even formatted.
    bool taken = true;
    std::string text;
};

}  // namespace logging_detail

namespace {

using logging_detail::PendingLine;

// Every construction, copies included, takes a new serial, so no two live objects share a key;
// assignment keeps the target's serial.
std::atomic<uint64_t> next_serial{1};

// The lines each thread is building, by object. Objects may still log while the thread's
// storage is being torn down; they then find no lines.
struct ThreadLines {
    // Set once this thread's map is destroyed, so that later lookups return null instead of
    // touching a dead map.
    ~ThreadLines() { gone = true; }
    std::unordered_map<uint64_t, PendingLine> lines;
    static thread_local bool gone;
};
thread_local bool ThreadLines::gone = false;

std::unordered_map<uint64_t, PendingLine>* PendingLines() {
    if (ThreadLines::gone) {
        return nullptr;
    }
    thread_local ThreadLines lines;
    return &lines.lines;
}

std::string Format(const char* format, va_list args) {
    // Most lines fit here and are formatted once.
    char buffer[512];
    va_list copy;
    va_copy(copy, args);
    // vsnprintf returns the full length even when it cuts the text; formatting from a copy leaves
    // args usable for a second pass.
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A format error or an empty result gives an empty line.
    if (length <= 0) {
        return {};
    }
    if (static_cast<size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<size_t>(length));
    }
    // A 608-byte text, for example, gets a 609-byte buffer, leaving room for the terminating null.
    std::vector<char> longer(static_cast<size_t>(length) + 1);
    std::vsnprintf(longer.data(), longer.size(), format, args);
    return std::string(longer.data(), static_cast<size_t>(length));
}

}  // namespace

Logging::Logging(bool shared) : shared_(shared), serial_(next_serial++) {}

// The copy gets its own serial and none of the source's pending pieces.
Logging::Logging(const Logging& other) : shared_(other.shared_), serial_(next_serial++) {
    std::lock_guard lock(other.names_mutex_);
    class_name_ = other.class_name_;
    room_name_ = other.room_name_;
    table_name_ = other.table_name_;
}

Logging& Logging::operator=(const Logging& other) {
    if (this != &other) {
        // scoped_lock takes both mutexes without deadlock, even when two objects are assigned to
        // each other at the same moment.
        std::scoped_lock lock(names_mutex_, other.names_mutex_);
        shared_ = other.shared_;
        class_name_ = other.class_name_;
        room_name_ = other.room_name_;
        table_name_ = other.table_name_;
    }
    return *this;
}

Logging::~Logging() {
    // This clears only this thread's pending line; other threads' entries stay under a serial that
    // no later object reuses.
    if (auto* lines = PendingLines()) {
        lines->erase(serial_);
    }
}

void Logging::SetClassName(const char* name) {
    std::lock_guard lock(names_mutex_);
    class_name_ = name ? name : "";
}

void Logging::SetRoomName(const char* name) {
    std::lock_guard lock(names_mutex_);
    room_name_ = name ? name : "";
}

void Logging::SetTableName(const char* name) {
    std::lock_guard lock(names_mutex_);
    table_name_ = name ? name : "";
}

std::string Logging::class_name() const {
    std::lock_guard lock(names_mutex_);
    return class_name_;
}

void Logging::Write(DebugLevel level, std::string text, std::string print_text) {
    LogRecord record{level, shared_, {}, {}, {}, std::move(text), std::move(print_text)};
    {
        // Names are copied under the lock, so a concurrent Set gives either the old name or the
        // new one whole.
        std::lock_guard lock(names_mutex_);
        record.class_name = class_name_;
        record.room_name = room_name_;
        record.table_name = table_name_;
    }
    logging_detail::WriteRecord(record);
}

unsigned long Logging::Add(DebugLevel level, const char* format, ...) {
    // Checked before formatting, so the arguments of a line nobody takes are never read.
    if (!logging_detail::Takes(level)) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    std::string text = format ? Format(format, args) : std::string();
    va_end(args);
    unsigned long length = text.size();
    Write(level, std::move(text), {});
    return length;
}

PendingLine* Logging::Building() {
    auto* lines = PendingLines();
    if (!lines) {
        return nullptr;
    }
    auto found = lines->find(serial_);
    // A piece with no earlier level starts a DebugDetail line.
    if (found == lines->end()) {
        found =
            lines
                ->emplace(serial_, PendingLine{DebugDetail, logging_detail::Takes(DebugDetail), {}})
                .first;
    }
    // Null for a line nobody takes, so its pieces are skipped rather than formatted.
    return found->second.taken ? &found->second : nullptr;
}

Logging& Logging::operator<<(DebugLevel level) {
    if (auto* lines = PendingLines()) {
        (*lines)[serial_] = PendingLine{level, logging_detail::Takes(level), {}};
    }
    return *this;
}

Logging& Logging::operator<<(const char* text) {
    if (PendingLine* line = Building()) {
        line->text += text ? text : "(null)";
    }
    return *this;
}

Logging& Logging::operator<<(const std::string& text) {
    if (PendingLine* line = Building()) {
        line->text += text;
    }
    return *this;
}

Logging& Logging::operator<<(int value) {
    if (PendingLine* line = Building()) {
        line->text += std::to_string(value);
    }
    return *this;
}

Logging& Logging::operator<<(unsigned int value) {
    if (PendingLine* line = Building()) {
        line->text += std::to_string(value);
    }
    return *this;
}

Logging& Logging::operator<<(long value) {
    if (PendingLine* line = Building()) {
        line->text += std::to_string(value);
    }
    return *this;
}

Logging& Logging::operator<<(unsigned long value) {
    if (PendingLine* line = Building()) {
        line->text += std::to_string(value);
    }
    return *this;
}

Logging& Logging::operator<<(float value) {
    if (PendingLine* line = Building()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        line->text += buffer;
    }
    return *this;
}

Logging& Logging::operator<<(bool value) {
    if (PendingLine* line = Building()) {
        line->text += value ? "true" : "false";
    }
    return *this;
}

Logging& Logging::operator<<(Direction value) {
    if (PendingLine* line = Building()) {
        line->text += std::to_string(static_cast<int>(value));
    }
    return *this;
}

Logging& Logging::operator<<(Print print) {
    auto* lines = PendingLines();
    if (!lines) {
        return *this;
    }
    PendingLine line;
    // The pending line is moved out and erased, so the next chain starts fresh.
    if (auto found = lines->find(serial_); found != lines->end()) {
        line = std::move(found->second);
        lines->erase(found);
    } else {
        // With nothing pending, Print writes an empty DebugDetail line holding only the print
        // text.
        line.taken = logging_detail::Takes(line.level);
    }
    if (line.taken) {
        Write(line.level, std::move(line.text), std::move(print.text));
    }
    return *this;
}

long GetLoggingVersion() {
    return 3;
}

// Lines written while a LogBatch lives are held by BeginHolding until its matching EndHolding.
LogBatch::LogBatch() {
    logging_detail::BeginHolding();
}

LogBatch::~LogBatch() {
    logging_detail::EndHolding();
}

void SetLogObserver(std::function<void(const LogRecord&)> observer) {
    logging_detail::SetObserver(std::move(observer));
}
