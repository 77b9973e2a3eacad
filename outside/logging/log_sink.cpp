#include "outside/logging/log_sink.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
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
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis.count()));
    return buffer;
}

class Sink {
  public:
    bool Takes(DebugLevel level) const {
        return level <= max_level_ || observed_.load(std::memory_order_relaxed);
    }

    void Write(const LogRecord& record) {
        std::lock_guard lock(mutex_);
        if (observer_) {
            observer_(record);
        }
        if (record.level > max_level_) {
            return;
        }
        std::ofstream& file = record.shared ? transport_ : client_;
        if (!file.is_open()) {
            Open(file, record.shared ? "transport.log" : "client.log");
        }
        if (!file) {
            return;
        }
        file << Timestamp() << ' ' << ::getpid() << ' ' << static_cast<int>(record.level) << ' ';
        if (!record.room_name.empty() || !record.table_name.empty()) {
            file << record.room_name << '/' << record.table_name << ' ';
        }
        file << record.class_name << ": " << record.text;
        if (!record.print_text.empty()) {
            file << " [" << record.print_text << ']';
        }
        file << '\n';
        file.flush();
    }

    void SetObserver(std::function<void(const LogRecord&)> observer) {
        std::lock_guard lock(mutex_);
        observer_ = std::move(observer);
        observed_.store(static_cast<bool>(observer_), std::memory_order_relaxed);
    }

  private:
    static void Open(std::ofstream& file, const char* name) {
        std::error_code error;
        auto folder = LogFolder();
        std::filesystem::create_directories(folder, error);
        file.open(folder / name, std::ios::app);
    }

    std::mutex mutex_;
    std::function<void(const LogRecord&)> observer_;
    std::atomic<bool> observed_{false};
    std::ofstream client_;
    std::ofstream transport_;
    const int max_level_ = MaxLevel();
};

Sink& TheSink() {
    static Sink* sink = new Sink;  // lives to the end of the process: objects log in destructors
    return *sink;
}

}  // namespace

void WriteRecord(const LogRecord& record) {
    TheSink().Write(record);
}

bool Takes(DebugLevel level) {
    return TheSink().Takes(level);
}

void SetObserver(std::function<void(const LogRecord&)> observer) {
    TheSink().SetObserver(std::move(observer));
}

}  // namespace logging_detail
