#include "logging/logging.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "logging/log_observer.h"
#include "logging/log_sink.h"

namespace logging_detail {

struct PendingLine {
    DebugLevel level = DebugDetail;
    // False for a line that nobody takes: its pieces are not even formatted.
    bool taken = true;
    // False between lines: the entry stays for the object's next line, with its text's room.
    bool open = false;
    std::string text;

    void Start(DebugLevel line_level) {
        level = line_level;
        taken = Takes(line_level);
        open = true;
        text.clear();
    }
};

struct NamesHolder {
    // Guards the names, which one thread may set while another writes a line.
    std::mutex mutex;
    // Never null; shared with copies of the object until one of them is named anew.
    std::shared_ptr<const Names> names;
};

}  // namespace logging_detail

namespace {

using logging_detail::NamesHolder;
using logging_detail::PendingLine;

std::atomic<uint64_t> next_serial{1};

// A written line's text keeps its room for the next line up to this size.
constexpr size_t kKeptRoom = 1024;

// The lines each thread is building, by object.
struct ThreadLines {
    PendingLine* Find(uint64_t serial) {
        if (serial != last_serial) {
            const auto found = lines.find(serial);
            if (found == lines.end()) {
                return nullptr;
            }
            Remember(serial, found->second);
        }
        return last;
    }

    PendingLine& Entry(uint64_t serial) {
        if (serial != last_serial) {
            Remember(serial, lines[serial]);
        }
        return *last;
    }

    void Erase(uint64_t serial) {
        lines.erase(serial);
        if (serial == last_serial) {
            last_serial = 0;
            last = nullptr;
        }
    }

    std::unordered_map<uint64_t, PendingLine> lines;

  private:
    // A line is mostly built by one object from its level to its end: its entry is kept at
    // hand. Serials start at 1.
    void Remember(uint64_t serial, PendingLine& line) {
        last_serial = serial;
        last = &line;
    }

    uint64_t last_serial = 0;
    PendingLine* last = nullptr;
};

// This thread's lines, reached through one trivially destructible thread-local, so that each
// piece of a line looks up the thread's storage once. Objects may still log while the thread's
// storage is being torn down; they then find no lines.
struct ThreadState {
    ThreadLines* lines = nullptr;
    bool gone = false;
};
thread_local ThreadState thread_state;

ThreadLines* MakeThreadLines() {
    struct Owner {
        ~Owner() { thread_state = {nullptr, true}; }
        ThreadLines lines;
    };
    thread_local Owner owner;
    thread_state.lines = &owner.lines;
    return &owner.lines;
}

ThreadLines* PendingLines() {
    const ThreadState& state = thread_state;
    if (state.lines != nullptr || state.gone) {
        return state.lines;
    }
    return MakeThreadLines();
}

// The names of an object that was given none, shared by all of them.
const std::shared_ptr<const logging_detail::Names>& NoNames() {
    // Lives to the end of the process: objects are made in other statics' constructors.
    static const auto* none =
        new std::shared_ptr<const logging_detail::Names>(logging_detail::MakeNames({}, {}, {}));
    return *none;
}

// The names of every object named alike. Objects are made for every board under a few names,
// which are worked out once; the names kept are bounded, as a name may come from outside. A kept
// entry's key views the strings of its own names, so a look-up copies no string.
std::shared_ptr<const logging_detail::Names> SharedNames(std::string_view class_name,
                                                         std::string_view room_name,
                                                         std::string_view table_name) {
    using Key = std::tuple<std::string_view, std::string_view, std::string_view>;
    constexpr size_t kMostKept = 256;
    static auto* mutex = new std::mutex;  // as NoNames
    static auto* kept = new std::map<Key, std::shared_ptr<const logging_detail::Names>>;
    std::lock_guard lock(*mutex);
    if (const auto found = kept->find(Key(class_name, room_name, table_name));
        found != kept->end()) {
        return found->second;
    }
    auto names = logging_detail::MakeNames(std::string(class_name), std::string(room_name),
                                           std::string(table_name));
    if (kept->size() < kMostKept) {
        kept->emplace(Key(names->class_name, names->room_name, names->table_name), names);
    }
    return names;
}

// Formats into `buffer`, or into `longer` when the text does not fit there.
std::string_view Format(char (&buffer)[512], std::vector<char>& longer, const char* format,
                        va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    if (static_cast<size_t>(length) < sizeof buffer) {
        return {buffer, static_cast<size_t>(length)};
    }
    longer.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(longer.data(), longer.size(), format, args);
    return {longer.data(), static_cast<size_t>(length)};
}

}  // namespace

Logging::Logging(bool shared)
    : shared_(shared), serial_(next_serial++), names_(new NamesHolder{{}, NoNames()}) {}

Logging::Logging(const Logging& other)
    : shared_(other.shared_), serial_(next_serial++), names_(new NamesHolder) {
    std::lock_guard lock(other.names_->mutex);
    names_->names = other.names_->names;
}

Logging& Logging::operator=(const Logging& other) {
    if (this != &other) {
        std::scoped_lock lock(names_->mutex, other.names_->mutex);
        shared_ = other.shared_;
        names_->names = other.names_->names;
    }
    return *this;
}

Logging::~Logging() {
    if (auto* lines = PendingLines()) {
        lines->Erase(serial_);
    }
    delete names_;
}

void Logging::SetClassName(const char* name) {
    std::lock_guard lock(names_->mutex);
    const logging_detail::Names& names = *names_->names;
    names_->names = SharedNames(name ? name : "", names.room_name, names.table_name);
}

void Logging::SetRoomName(const char* name) {
    std::lock_guard lock(names_->mutex);
    const logging_detail::Names& names = *names_->names;
    names_->names = SharedNames(names.class_name, name ? name : "", names.table_name);
}

void Logging::SetTableName(const char* name) {
    std::lock_guard lock(names_->mutex);
    const logging_detail::Names& names = *names_->names;
    names_->names = SharedNames(names.class_name, names.room_name, name ? name : "");
}

std::string Logging::class_name() const {
    std::lock_guard lock(names_->mutex);
    return names_->names->class_name;
}

void Logging::Write(DebugLevel level, std::string_view text, std::string_view print_text) {
    // The sink takes no object's lock, and its observer uses no logging object: holding the names
    // while the line is written spares copying them.
    std::lock_guard lock(names_->mutex);
    logging_detail::WriteLine({level, shared_, *names_->names, text, print_text});
}

unsigned long Logging::Add(DebugLevel level, const char* format, ...) {
    if (!logging_detail::Takes(level)) {
        return 0;
    }
    // Most lines fit here and are formatted once.
    char buffer[512];
    std::vector<char> longer;
    std::string_view text;
    if (format) {
        va_list args;
        va_start(args, format);
        text = Format(buffer, longer, format, args);
        va_end(args);
    }
    Write(level, text, {});
    return text.size();
}

PendingLine* Logging::Building() {
    auto* lines = PendingLines();
    if (!lines) {
        return nullptr;
    }
    PendingLine& line = lines->Entry(serial_);
    if (!line.open) {
        line.Start(DebugDetail);
    }
    return line.taken ? &line : nullptr;
}

Logging& Logging::operator<<(DebugLevel level) {
    if (auto* lines = PendingLines()) {
        lines->Entry(serial_).Start(level);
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
    PendingLine* line = lines->Find(serial_);
    if (line == nullptr || !line->open) {
        if (logging_detail::Takes(DebugDetail)) {
            Write(DebugDetail, {}, print.text);
        }
        return *this;
    }
    line->open = false;
    if (line->taken) {
        Write(line->level, line->text, print.text);
    }
    line->text.clear();
    if (line->text.capacity() > kKeptRoom) {
        line->text.shrink_to_fit();
    }
    return *this;
}

long GetLoggingVersion() {
    return 3;
}

LogBatch::LogBatch() {
    logging_detail::BeginHolding();
}

LogBatch::~LogBatch() {
    logging_detail::EndHolding();
}

void SetLogObserver(std::function<void(const LogRecord&)> observer) {
    logging_detail::SetObserver(std::move(observer));
}
