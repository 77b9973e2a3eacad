#include "outside/logging/log_sink.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace logging_detail {
namespace {

std::filesystem::path LogFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) {
        return std::filesystem::path(state) / "quillory" / "logs";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "state" / "quillory" / "logs";
    }
    return std::filesystem::temp_directory_path() / "quillory" / "logs";
}

int MaxLevel() {
    const char* text = std::getenv("QUILLORY_LOG_LEVEL");
    if (text && *text >= '0' && *text <= '9') {
        return std::atoi(text);
    }
    return DebugStep;
}

// Writes `value` in decimal at `out`, at least `digits` wide with leading zeros; returns the end.
char* CopyNumber(char* out, long value, int digits) {
    char text[24];
    int at = sizeof text;
    const bool negative = value < 0;
    unsigned long rest = static_cast<unsigned long>(value);
    if (negative) {
        rest = 0ul - rest;
    }
    do {
        text[--at] = static_cast<char>('0' + rest % 10);
        rest /= 10;
        --digits;
    } while (rest != 0 || digits > 0);
    if (negative) {
        text[--at] = '-';
    }
    const auto length = sizeof text - static_cast<size_t>(at);
    std::memcpy(out, text + at, length);
    return out + length;
}

// The most a number takes.
constexpr size_t kMostNumber = 24;

// Writes the local time as "YYYY-MM-DD HH:MM:SS.mmm" at `out`; returns the end. The date and
// time of a second are worked out once, by the thread's first line in that second.
char* CopyTimestamp(char* out) {
    // Trivially destructible, so that objects may still log while the thread's storage goes.
    struct Second {
        std::time_t seconds;
        size_t length;
        // Wide enough for every value the six fields can take, so the text is never cut.
        char text[80];
    };
    thread_local Second last{-1, 0, {}};
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    if (seconds != last.seconds) {
        std::tm local{};
        localtime_r(&seconds, &local);
        last.seconds = seconds;
        const int length = std::snprintf(
            last.text, sizeof last.text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
            local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        last.length =
            std::clamp<size_t>(static_cast<size_t>(std::max(length, 0)), 0, sizeof last.text - 1);
    }
    const auto millis = static_cast<int>(
        (std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000)
            .count());
    std::memcpy(out, last.text, last.length);
    out += last.length;
    *out++ = '.';
    *out++ = static_cast<char>('0' + millis / 100);
    *out++ = static_cast<char>('0' + millis / 10 % 10);
    *out++ = static_cast<char>('0' + millis % 10);
    return out;
}

// The most a timestamp takes.
constexpr size_t kMostTimestamp = 80 + 4;

// The process id as the lines give it; worked out again in a child after fork.
class ProcessText {
  public:
    ProcessText() {
        Refresh();
        pthread_atfork(nullptr, nullptr, [] { Instance().Refresh(); });
    }

    static ProcessText& Instance() {
        static ProcessText* text = new ProcessText;  // as the sink, for lines in destructors
        return *text;
    }

    char* CopyTo(char* out) const {
        std::memcpy(out, text_, length_);
        return out + length_;
    }

  private:
    void Refresh() { length_ = static_cast<size_t>(CopyNumber(text_, ::getpid(), 1) - text_); }

    char text_[kMostNumber] = {};
    size_t length_ = 0;
};

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// Whether one of the eight bytes of `word` is a control character: below 0x20, or 0x7f.
bool HoldsControl(uint64_t word) {
    constexpr uint64_t kEach = 0x0101010101010101;
    constexpr uint64_t kHigh = 0x8080808080808080;
    const uint64_t below_space = (word - kEach * 0x20) & ~word & kHigh;
    const uint64_t delete_bytes = word ^ (kEach * 0x7f);
    const uint64_t deletes = (delete_bytes - kEach) & ~delete_bytes & kHigh;
    return (below_space | deletes) != 0;
}

// The first control character of `text` from `at`; text.size() when there is none. Eight bytes
// are looked at together, as log lines seldom hold one.
size_t FindControl(std::string_view text, size_t at) {
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (HoldsControl(word)) {
            break;
        }
    }
    for (; at < text.size(); ++at) {
        if (IsControl(text[at])) {
            return at;
        }
    }
    return text.size();
}

// What one character of outside text may take once written on one line ("\xNN").
constexpr size_t kMostPerCharacter = 4;

// Writes `text` at `out` as OneLine gives it, at most kMostPerCharacter bytes a character;
// returns the end.
char* CopyOneLine(char* out, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    for (size_t at = 0; at < text.size();) {
        const size_t end = FindControl(text, at);
        std::memcpy(out, text.data() + at, end - at);
        out += end - at;
        if (end == text.size()) {
            break;
        }
        const char c = text[end];
        *out++ = '\\';
        if (c == '\n') {
            *out++ = 'n';
        } else if (c == '\r') {
            *out++ = 'r';
        } else if (c == '\t') {
            *out++ = 't';
        } else {
            static constexpr char kDigits[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            *out++ = 'x';
            *out++ = kDigits[byte >> 4];
            *out++ = kDigits[byte & 0xf];
        }
        at = end + 1;
    }
    return out;
}

// Writes a line into room made once at the end of `line`, and gives back what it left over.
class LineRoom {
  public:
    LineRoom(std::string& line, size_t most) : line_(line) {
        const size_t start = line.size();
        line.resize(start + most);
        out_ = line.data() + start;
    }
    ~LineRoom() { line_.resize(static_cast<size_t>(out_ - line_.data())); }
    LineRoom(const LineRoom&) = delete;
    LineRoom& operator=(const LineRoom&) = delete;

    char*& out() { return out_; }

  private:
    std::string& line_;
    char* out_;
};

// Lines held back by this thread's open batches, by file.
struct HeldLines {
    std::string client;
    std::string transport;
    int depth = 0;
};

// Trivially destructible, so that objects may still log while the thread's storage goes.
thread_local HeldLines* held = nullptr;

// Held lines are written once they reach this size.
constexpr size_t kMostHeld = 64 * 1024;
// Room made for a batch's lines at its first line: a received message's lines mostly fit.
constexpr size_t kFirstHeld = 4 * 1024;

class Sink {
  public:
    bool Takes(DebugLevel level) const {
        return level <= max_level_ || observed_.load(std::memory_order_relaxed);
    }

    void Write(const LineParts& parts) {
        const bool filed = parts.level <= max_level_;
        std::lock_guard lock(mutex_);
        if (observer_) {
            observer_(LogRecord{parts.level, parts.shared, parts.names.class_name,
                                parts.names.room_name, parts.names.table_name,
                                std::string(parts.text), std::string(parts.print_text)});
        }
        if (!filed) {
            return;
        }
        int& file = parts.shared ? transport_ : client_;
        if (file < 0) {
            file = Open(parts.shared ? "transport.log" : "client.log");
        }
        if (file < 0) {
            return;
        }
        if (held == nullptr) {
            std::string line;
            AppendFileLine(line, parts);
            WriteAll(file, line);
            return;
        }
        // Formatted straight into the batch's lines.
        std::string& lines = parts.shared ? held->transport : held->client;
        if (lines.capacity() < kFirstHeld) {
            lines.reserve(kFirstHeld);
        }
        AppendFileLine(lines, parts);
        if (parts.level == DebugError || lines.size() >= kMostHeld) {
            WriteHeldLocked(*held);
        }
    }

    void WriteHeld(HeldLines& lines) {
        std::lock_guard lock(mutex_);
        WriteHeldLocked(lines);
    }

    void SetObserver(std::function<void(const LogRecord&)> observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
        observed_.store(static_cast<bool>(observer_), std::memory_order_relaxed);
    }

  private:
    static void AppendFileLine(std::string& line, const LineParts& parts) {
        const std::string& names = parts.names.file_part;
        // The separators: " ", " ", " ", " [", "]" and the line's end.
        constexpr size_t kSeparators = 8;
        LineRoom room(line, kMostTimestamp + 2 * kMostNumber + kSeparators + names.size() +
                                kMostPerCharacter * (parts.text.size() + parts.print_text.size()));
        char*& out = room.out();
        out = CopyTimestamp(out);
        *out++ = ' ';
        out = ProcessText::Instance().CopyTo(out);
        *out++ = ' ';
        out = CopyNumber(out, parts.level, 1);
        *out++ = ' ';
        std::memcpy(out, names.data(), names.size());
        out += names.size();
        out = CopyOneLine(out, parts.text);
        if (!parts.print_text.empty()) {
            *out++ = ' ';
            *out++ = '[';
            out = CopyOneLine(out, parts.print_text);
            *out++ = ']';
        }
        *out++ = '\n';
    }

    // The log file, opened for appending; -1 when it cannot be.
    static int Open(const char* name) {
        std::error_code error;
        const std::filesystem::path folder = LogFolder();
        if (!std::filesystem::exists(folder, error)) {
            std::filesystem::create_directories(folder, error);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        }
        return ::open((folder / name).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }

    void WriteHeldLocked(HeldLines& lines) {
        if (!lines.client.empty()) {
            WriteAll(client_, lines.client);
            lines.client.clear();
        }
        if (!lines.transport.empty()) {
            WriteAll(transport_, lines.transport);
            lines.transport.clear();
        }
    }

    // One write for whole lines, so that lines of several processes never mix.
    static void WriteAll(int file, const std::string& line) {
        size_t written = 0;
        while (written < line.size()) {
            const ssize_t count = ::write(file, line.data() + written, line.size() - written);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return;
            }
            written += static_cast<size_t>(count);
        }
    }

    std::mutex mutex_;
    std::function<void(const LogRecord&)> observer_;
    std::atomic<bool> observed_{false};
    int client_ = -1;
    int transport_ = -1;
    const int max_level_ = MaxLevel();
};

Sink& TheSink() {
    static Sink* sink = new Sink;  // lives to the end of the process: objects log in destructors
    return *sink;
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string line;
    {
        LineRoom room(line, kMostPerCharacter * text.size());
        room.out() = CopyOneLine(room.out(), text);
    }
    return line;
}

std::shared_ptr<const Names> MakeNames(std::string class_name, std::string room_name,
                                       std::string table_name) {
    std::string file_part;
    if (!room_name.empty() || !table_name.empty()) {
        file_part = OneLine(room_name) + '/' + OneLine(table_name) + ' ';
    }
    file_part += OneLine(class_name) + ": ";
    return std::make_shared<const Names>(Names{std::move(class_name), std::move(room_name),
                                               std::move(table_name), std::move(file_part)});
}

void WriteLine(const LineParts& line) {
    TheSink().Write(line);
}

bool Takes(DebugLevel level) {
    return TheSink().Takes(level);
}

void SetObserver(std::function<void(const LogRecord&)> observer) {
    TheSink().SetObserver(std::move(observer));
}

void BeginHolding() {
    if (held != nullptr) {
        TheSink().WriteHeld(*held);
        ++held->depth;
        return;
    }
    // std::exit unwinds no stack: the lines of the batch the exiting thread has open are
    // written on the way out.
    static const bool registered = std::atexit([] {
                                       if (held != nullptr) {
                                           TheSink().WriteHeld(*held);
                                       }
                                   }) == 0;
    static_cast<void>(registered);
    held = new HeldLines;
}

void EndHolding() {
    if (held == nullptr) {
        return;
    }
    TheSink().WriteHeld(*held);
    if (held->depth > 0) {
        --held->depth;
        return;
    }
    delete held;
    held = nullptr;
}

}  // namespace logging_detail
