#include "outside/logging/logging.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "outside/logging/log_sink.h"

namespace {

// The line a thread is building on one Logging object.
struct PendingLine {
    DebugLevel level = DebugDetail;
    std::string text;
};

std::unordered_map<const Logging*, PendingLine>& PendingLines() {
    thread_local std::unordered_map<const Logging*, PendingLine> lines;
    return lines;
}

std::string Format(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

Logging::Logging(bool shared) : shared_(shared) {}

Logging::Logging(const Logging& other) = default;

Logging& Logging::operator=(const Logging& other) = default;

Logging::~Logging() {
    PendingLines().erase(this);
}

void Logging::SetClassName(const char* name) {
    class_name_ = name ? name : "";
}

void Logging::SetRoomName(const char* name) {
    room_name_ = name ? name : "";
}

void Logging::SetTableName(const char* name) {
    table_name_ = name ? name : "";
}

unsigned long Logging::Add(DebugLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format ? Format(format, args) : std::string();
    va_end(args);
    unsigned long length = text.size();
    logging_detail::WriteRecord(
        LogRecord{level, shared_, class_name_, room_name_, table_name_, std::move(text), {}});
    return length;
}

void Logging::Append(const std::string& piece) {
    PendingLines()[this].text += piece;
}

Logging& Logging::operator<<(DebugLevel level) {
    PendingLine& line = PendingLines()[this];
    line.level = level;
    return *this;
}

Logging& Logging::operator<<(const char* text) {
    Append(text ? text : "(null)");
    return *this;
}

Logging& Logging::operator<<(const std::string& text) {
    Append(text);
    return *this;
}

Logging& Logging::operator<<(int value) {
    Append(std::to_string(value));
    return *this;
}

Logging& Logging::operator<<(unsigned int value) {
    Append(std::to_string(value));
    return *this;
}

Logging& Logging::operator<<(long value) {
    Append(std::to_string(value));
    return *this;
}

Logging& Logging::operator<<(unsigned long value) {
    Append(std::to_string(value));
    return *this;
}

Logging& Logging::operator<<(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    Append(buffer);
    return *this;
}

Logging& Logging::operator<<(bool value) {
    Append(value ? "true" : "false");
    return *this;
}

Logging& Logging::operator<<(Direction value) {
    Append(std::to_string(static_cast<int>(value)));
    return *this;
}

Logging& Logging::operator<<(Print print) {
    auto& lines = PendingLines();
    PendingLine line = std::move(lines[this]);
    lines.erase(this);
    logging_detail::WriteRecord(LogRecord{line.level, shared_, class_name_, room_name_, table_name_,
                                          std::move(line.text), std::move(print.text)});
    return *this;
}

long GetLoggingVersion() {
    return 3;
}

void SetLogObserver(std::function<void(const LogRecord&)> observer) {
    logging_detail::SetObserver(std::move(observer));
}
