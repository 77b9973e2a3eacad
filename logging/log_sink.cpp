#include "logging/log_sink.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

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

// The date and time of the second a thread's last line was written in.
struct Second {
    std::time_t seconds = -1;
    size_t length = 0;
    // Wide enough for every value the six fields can take, so the text is never cut.
    char text[80] = {};
};

// Writes the local time as "YYYY-MM-DD HH:MM:SS.mmm" at `out`; returns the end. The date and
// time of a second are worked out once, by the thread's first line in that second.
char* CopyTimestamp(char* out, Second& last) {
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

// Sixteen bytes of text, looked at together.
using Block = unsigned char __attribute__((vector_size(16)));

// Whether one of the bytes of `block` is a control character: below 0x20, or 0x7f.
bool HoldsControl(Block block) {
    const auto controls = (block < 0x20) | (block == 0x7f);
    uint64_t halves[2];
    std::memcpy(halves, &controls, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// What one character of outside text may take once written on one line ("\\xNN").
constexpr size_t kMostPerCharacter = 4;

// Writes the control character `c` as OneLine gives it at `out`; returns the end.
char* CopyEscaped(char* out, char c) {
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
    return out;
}

// Writes `text` at `out` as OneLine gives it, at most kMostPerCharacter bytes a character;
// returns the end. Sixteen bytes are looked at and copied together while they hold no control
// character, as log lines seldom hold one.
char* CopyOneLine(char* out, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in != end) {
        Block block;
        while (end - in >= static_cast<ptrdiff_t>(sizeof block)) {
            std::memcpy(&block, in, sizeof block);
            if (HoldsControl(block)) {
                break;
            }
            std::memcpy(out, &block, sizeof block);
            in += sizeof block;
            out += sizeof block;
        }
        // The last bytes, with those before them that were copied as they are.
        const auto rest = static_cast<size_t>(end - in);
        if (rest > 0 && rest < sizeof block && text.size() >= sizeof block) {
            std::memcpy(&block, end - sizeof block, sizeof block);
            if (!HoldsControl(block)) {
                std::memcpy(out + rest - sizeof block, &block, sizeof block);
                return out + rest;
            }
        }
        while (in != end && !IsControl(*in)) {
            *out++ = *in++;
        }
        if (in != end) {
            out = CopyEscaped(out, *in++);
        }
    }
    return out;
}

// Lines written through a cursor into room made beforehand; unlike a string's, the room is not
// filled first.
class LineBuffer {
  public:
    // Room for `most` more bytes at the end; End takes what was written there.
    char* Room(size_t most) {
        if (size_ + most > capacity_) {
            Reserve(std::max(size_ + most, 2 * capacity_));
        }
        return data_.get() + size_;
    }
    void End(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }

    void Reserve(size_t capacity) {
        if (capacity <= capacity_) {
            return;
        }
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(data.get(), data_.get(), size_);
        }
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::string_view text() const { return {data_.get(), size_}; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    void clear() { size_ = 0; }

  private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Lines held back by this thread's open batches, by file.
struct HeldLines {
    LineBuffer client;
    LineBuffer transport;
    int depth = 0;
};

// This thread's part of the sink, looked up once a line. Trivially destructible, so that objects
// may still log while the thread's storage goes.
struct ThreadSink {
    HeldLines* held = nullptr;
    Second second;
};
thread_local ThreadSink thread_sink;

// Not inlined: the compiler would look the thread's storage up again after each call a line's
// formatting makes.
[[gnu::noinline]] ThreadSink& ThisThread() {
    return thread_sink;
}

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
        // Formatted straight into the batch's lines; outside a batch, into a line of its own.
        ThreadSink& thread = ThisThread();
        HeldLines* const held = thread.held;
        LineBuffer line;
        LineBuffer& lines = held == nullptr ? line : parts.shared ? held->transport : held->client;
        if (held != nullptr) {
            lines.Reserve(kFirstHeld);
        }
        AppendFileLine(lines, parts, thread.second);
        if (held == nullptr) {
            WriteAll(file, lines.text());
        } else if (parts.level == DebugError || lines.size() >= kMostHeld) {
            WriteHeldLocked(*held);
        }
    }

    void WriteHeld(HeldLines& lines) {
        std::lock_guard lock(mutex_);
        WriteHeldLocked(lines);
    }

    // Lines for a new batch, with the room the last batch left.
    HeldLines* StartHeld() {
        std::lock_guard lock(mutex_);
        HeldLines* lines = spare_ != nullptr ? spare_ : new HeldLines;
        spare_ = nullptr;
        return lines;
    }

    // Writes and ends a batch's lines. Their room is kept for the next batch, one batch's at
    // most, unless a long line made it large.
    void EndHeld(HeldLines* lines) {
        std::lock_guard lock(mutex_);
        WriteHeldLocked(*lines);
        if (spare_ == nullptr && lines->client.capacity() <= 2 * kMostHeld &&
            lines->transport.capacity() <= 2 * kMostHeld) {
            spare_ = lines;
            return;
        }
        delete lines;
    }

    void SetObserver(std::function<void(const LogRecord&)> observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
        observed_.store(static_cast<bool>(observer_), std::memory_order_relaxed);
    }

  private:
    static void AppendFileLine(LineBuffer& lines, const LineParts& parts, Second& second) {
        const std::string& names = parts.names.file_part;
        // The separators: " ", " ", " ", " [", "]" and the line's end.
        constexpr size_t kSeparators = 8;
        char* out = lines.Room(kMostTimestamp + 2 * kMostNumber + kSeparators + names.size() +
                               kMostPerCharacter * (parts.text.size() + parts.print_text.size()));
        out = CopyTimestamp(out, second);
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
        lines.End(out);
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
        if (lines.client.size() > 0) {
            WriteAll(client_, lines.client.text());
            lines.client.clear();
        }
        if (lines.transport.size() > 0) {
            WriteAll(transport_, lines.transport.text());
            lines.transport.clear();
        }
    }

    // One write for whole lines, so that lines of several processes never mix.
    static void WriteAll(int file, std::string_view line) {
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
    HeldLines* spare_ = nullptr;
};

Sink& TheSink() {
    static Sink* sink = new Sink;  // lives to the end of the process: objects log in destructors
    return *sink;
}

}  // namespace

std::string OneLine(std::string_view text) {
    std::string line(kMostPerCharacter * text.size(), '\0');
    line.resize(static_cast<size_t>(CopyOneLine(line.data(), text) - line.data()));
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
    HeldLines*& held = ThisThread().held;
    if (held != nullptr) {
        TheSink().WriteHeld(*held);
        ++held->depth;
        return;
    }
    // std::exit unwinds no stack: the lines of the batch the exiting thread has open are
    // written on the way out.
    static const bool registered = std::atexit([] {
                                       if (HeldLines* lines = ThisThread().held) {
                                           TheSink().WriteHeld(*lines);
                                       }
                                   }) == 0;
    static_cast<void>(registered);
    held = TheSink().StartHeld();
}

void EndHolding() {
    HeldLines*& held = ThisThread().held;
    if (held == nullptr) {
        return;
    }
    if (held->depth > 0) {
        TheSink().WriteHeld(*held);
        --held->depth;
        return;
    }
    TheSink().EndHeld(held);
    held = nullptr;
}

}  // namespace logging_detail
