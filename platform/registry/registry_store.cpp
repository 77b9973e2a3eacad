#include "platform/registry/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <system_error>

#include "outside/logging/logging.h"
#include "platform/registry/hive_text.h"
#include "platform/registry/key_node.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

Logging& Log() {
    static Logging* log = [] {
        auto* created = new Logging(false);
        created->SetClassName("RegistryStore");
        return created;
    }();
    return *log;
}

const char* HiveName(Hive hive) {
    switch (hive) {
        case Hive::CurrentUser:
            return "HKEY_CURRENT_USER";
        case Hive::LocalMachine:
            return "HKEY_LOCAL_MACHINE";
        case Hive::ClassesRoot:
            return "HKEY_CLASSES_ROOT";
    }
    return "HKEY_CURRENT_USER";
}

fs::path HiveFile(const fs::path& folder, Hive hive) {
    return folder / (std::string(HiveName(hive)) + ".hive");
}

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The hive as stored: empty when its file does not exist yet, nothing when it cannot be read.
std::optional<KeyNode> LoadHive(const fs::path& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return KeyNode();
        }
        Log().Add(DebugError, "LoadHive - Cannot open %s: %s", file.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Log().Add(DebugError, "LoadHive - Cannot read %s: %s", file.c_str(),
                      std::strerror(errno));
            close(fd);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    std::string error;
    std::optional<KeyNode> root = ParseHive(text, &error);
    if (!root) {
        Log().Add(DebugError, "LoadHive - %s is damaged (%s); it is left as it is", file.c_str(),
                  error.c_str());
    }
    return root;
}

// Writes the whole hive to a new file in the folder, then renames it over the old one.
bool StoreHive(const fs::path& file, const KeyNode& root) {
    const std::string text = FormatHive(root);
    std::string temporary = file.parent_path() / ".";
    temporary += file.filename().string();
    temporary += ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Log().Add(DebugError, "StoreHive - Cannot create a file beside %s: %s", file.c_str(),
                  std::strerror(errno));
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        written += static_cast<size_t>(count);
    }
    bool ok = written == text.size() && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), file.c_str()) != 0) {
        Log().Add(DebugError, "StoreHive - Cannot write %s: %s", file.c_str(),
                  std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Holds the store's lock file locked while it lives.
class StoreLock {
  public:
    explicit StoreLock(const fs::path& folder)
        : fd_(open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0) {
            Log().Add(DebugError, "StoreLock - Cannot open the lock in %s: %s", folder.c_str(),
                      std::strerror(errno));
            return;
        }
        while (flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                Log().Add(DebugError, "StoreLock - Cannot lock %s: %s", folder.c_str(),
                          std::strerror(errno));
                close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool locked() const { return fd_ >= 0; }

  private:
    int fd_;
};

// What a change did: its answer to the caller, and whether the hive must be written.
struct Change {
    bool result = false;
    bool modified = false;
};

std::optional<KeyNode> ReadHive(Hive hive) {
    return LoadHive(HiveFile(StoreFolder(), hive));
}

// Read-modify-write of one hive under the store's lock. A change that modifies nothing writes
// nothing, and creates no folder when the store does not exist yet.
bool Modify(Hive hive, const std::function<Change(KeyNode&)>& change) {
    const fs::path folder = StoreFolder();
    std::error_code error;
    if (!fs::exists(folder, error)) {
        KeyNode empty;
        Change dry = change(empty);
        if (!dry.modified) {
            return dry.result;
        }
        fs::create_directories(folder, error);
        if (error) {
            Log().Add(DebugError, "Modify - Cannot create %s: %s", folder.c_str(),
                      error.message().c_str());
            return false;
        }
    }
    StoreLock lock(folder);
    if (!lock.locked()) {
        return false;
    }
    const fs::path file = HiveFile(folder, hive);
    std::optional<KeyNode> root = LoadHive(file);
    if (!root) {
        return false;
    }
    Change done = change(*root);
    if (!done.modified) {
        return done.result;
    }
    return StoreHive(file, *root) && done.result;
}

}  // namespace

fs::path StoreFolder() {
    if (const char* folder = Environment("QUILLORY_REGISTRY")) {
        return folder;
    }
    fs::path config;
    if (const char* xdg = Environment("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute()) {
        config = xdg;
    } else if (const char* home = Environment("HOME")) {
        config = fs::path(home) / ".config";
    } else {
        config = fs::temp_directory_path();
    }
    return config / "quillory" / "registry";
}

bool KeyExists(Hive hive, std::string_view path) {
    std::optional<std::vector<std::string>> names = SplitKeyPath(path);
    if (!names) {
        return false;
    }
    std::optional<KeyNode> root = ReadHive(hive);
    return root && root->Find(*names);
}

bool CreateKey(Hive hive, std::string_view path) {
    std::optional<std::vector<std::string>> names = SplitKeyPath(path);
    if (!names) {
        return false;
    }
    return Modify(hive, [&](KeyNode& root) {
        bool exists = root.Find(*names) != nullptr;
        if (!exists) {
            root.Create(*names);
        }
        return Change{true, !exists};
    });
}

bool DeleteKey(Hive hive, std::string_view path) {
    std::optional<std::vector<std::string>> names = SplitKeyPath(path);
    if (!names) {
        return false;
    }
    return Modify(hive, [&](KeyNode& root) {
        bool removed = root.Remove(*names);
        return Change{removed, removed};
    });
}

std::vector<std::string> SubKeys(Hive hive, std::string_view path) {
    std::vector<std::string> names;
    std::optional<std::vector<std::string>> path_names = SplitKeyPath(path);
    std::optional<KeyNode> root = path_names ? ReadHive(hive) : std::nullopt;
    if (const KeyNode* key = root ? root->Find(*path_names) : nullptr) {
        for (const KeyNode* sub : key->SubKeys()) {
            names.push_back(sub->name());
        }
    }
    return names;
}

std::optional<ValueData> ReadValue(Hive hive, std::string_view path, std::string_view name) {
    std::optional<std::vector<std::string>> names = SplitKeyPath(path);
    std::optional<KeyNode> root = names ? ReadHive(hive) : std::nullopt;
    const KeyNode* key = root ? root->Find(*names) : nullptr;
    const KeyNode::Value* value = key ? key->FindValue(name) : nullptr;
    if (!value) {
        return std::nullopt;
    }
    return value->data;
}

bool WriteValue(Hive hive, std::string_view path, std::string_view name, const ValueData& value) {
    std::optional<std::vector<std::string>> names = SplitKeyPath(path);
    if (!names) {
        return false;
    }
    return Modify(hive, [&](KeyNode& root) {
        KeyNode* key = root.Find(*names);
        if (!key) {
            return Change{};
        }
        key->SetValue(name, value);
        return Change{true, true};
    });
}

bool DeleteValue(Hive hive, std::string_view path, std::string_view name) {
    std::optional<std::vector<std::string>> names = SplitKeyPath(path);
    if (!names) {
        return false;
    }
    return Modify(hive, [&](KeyNode& root) {
        KeyNode* key = root.Find(*names);
        bool removed = key && key->RemoveValue(name);
        return Change{removed, removed};
    });
}

}  // namespace registry
