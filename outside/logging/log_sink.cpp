#include "outside/logging/log_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Wide enough for every value the seven fields can take, so the text is never cut.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis.count()));
    return buffer;
}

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

class Sink {
  public:
    bool Takes(DebugLevel level) const {
        return level <= max_level_ || observed_.load(std::memory_order_relaxed);
    }

    void Write(const LogRecord& record) {
        const bool filed = record.level <= max_level_;
        const std::string line = filed ? FileLine(record) : std::string();
        std::lock_guard lock(mutex_);
        if (observer_) {
            observer_(record);
        }
        if (!filed) {
            return;
        }
        int& file = record.shared ? transport_ : client_;
        if (file < 0) {
            file = Open(record.shared ? "transport.log" : "client.log");
        }
        if (file < 0) {
            return;
        }
        if (held == nullptr) {
            WriteAll(file, line);
            return;
        }
        std::string& lines = record.shared ? held->transport : held->client;
        lines += line;
        if (record.level == DebugError || lines.size() >= kMostHeld) {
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
    static std::string FileLine(const LogRecord& record) {
        std::string line = Timestamp();
        line += ' ';
        line += std::to_string(::getpid());
        line += ' ';
        line += std::to_string(static_cast<int>(record.level));
        line += ' ';
        if (!record.room_name.empty() || !record.table_name.empty()) {
            line += OneLine(record.room_name) + '/' + OneLine(record.table_name) + ' ';
        }
        line += OneLine(record.class_name) + ": " + OneLine(record.text);
        if (!record.print_text.empty()) {
            line += " [" + OneLine(record.print_text) + ']';
        }
        line += '\n';
        return line;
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
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

void WriteRecord(const LogRecord& record) {
    TheSink().Write(record);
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
