/*
 * Runs reads and changes of the registry hives as one locked transaction and writes each changed
 * hive back with a write-then-rename. Transaction::Run takes an exclusive lock on the store
 * folder's lock file, and each hive is loaded through LoadHive on first use. A parsed hive is
 * shared through a process-wide cache keyed by file and stamp, and a transaction copies a hive
 * only at its first change. Commit writes every changed hive with StoreHive and then bumps a
 * counter that ChangesWritten exposes.
 */
#include "platform/registry/transaction.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "logging/logging.h"
#include "platform/registry/hive_cache.h"
#include "platform/registry/hive_text.h"
#include "platform/registry/key_node.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

// Built on first use and never deleted, so logging still works while statics are destroyed at
// exit.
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
    // Reached only for a value outside the three enumerators; such a hive shares the current
    // user's file.
    return "HKEY_CURRENT_USER";
}

fs::path HiveFile(const fs::path& folder, Hive hive) {
    // For example, a folder "/s" and Hive::LocalMachine give "/s/HKEY_LOCAL_MACHINE.hive".
    return folder / (std::string(HiveName(hive)) + ".hive");
}

// Counts commits that changed something; ChangesWritten reads it.
std::atomic<uint64_t> changes_written{0};

HiveCache& ParsedHives() {
    // Never deleted, like the log, so cached hives outlive static destruction.
    static HiveCache* cache = new HiveCache;
    return *cache;
}

int64_t Nanoseconds(const timespec& time) {
    // For example, 2 s and 5 ns give 2'000'000'005.
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

HiveCache::Stamp StampOf(const struct stat& status) {
    // Device and inode change when a rename replaces the file, and size and modification time
    // change when it is rewritten in place; any difference misses the cache.
    return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim)};
}

// The hive as stored: empty when its file does not exist yet, null when it cannot be read. A
// hive read before and unchanged since is shared, not parsed or copied again; finding it takes
// one system call.
std::shared_ptr<const KeyNode> LoadHive(const fs::path& file) {
    if (struct stat status{}; stat(file.c_str(), &status) == 0) {
        if (std::shared_ptr<const KeyNode> kept = ParsedHives().Find(file, StampOf(status))) {
            return kept;
        }
    }
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            // A missing file reads as an empty hive and is not cached; a dry run in Run relies on
            // this for a store folder that does not exist.
            return std::make_shared<const KeyNode>();
        }
        Log().Add(DebugError, "LoadHive - Cannot open %s: %s", file.c_str(), std::strerror(errno));
        return nullptr;
    }
    // The stamp of what is read, which a rename may have replaced since the look above.
    struct stat status {};
    std::optional<HiveCache::Stamp> stamp;
    if (fstat(fd, &status) == 0) {
        stamp = StampOf(status);
    }
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        // An interrupted read is retried; any other error drops the whole hive.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Log().Add(DebugError, "LoadHive - Cannot read %s: %s", file.c_str(),
                      std::strerror(errno));
            close(fd);
            return nullptr;
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    std::string error;
    std::optional<KeyNode> parsed = ParseHive(text, &error);
    if (!parsed) {
        Log().Add(DebugError, "LoadHive - %s is damaged (%s); it is left as it is", file.c_str(),
                  error.c_str());
        return nullptr;
    }
    auto root = std::make_shared<const KeyNode>(std::move(*parsed));
    if (stamp) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // Without a stamp from fstat the hive is still returned, only not cached.
        ParsedHives().Keep(file, *stamp, root, Nanoseconds(now));
    }
    return root;
}

// Removes what a writer that died before its rename left beside the hive. Called under the
// store's lock, when no other writer is at work.
void RemoveLeftovers(const fs::path& file) {
    // The prefix matches the names StoreHive gives its temporary files: "HKEY_CURRENT_USER.hive"
    // gives ".HKEY_CURRENT_USER.hive.", which matches ".HKEY_CURRENT_USER.hive.a1B2c3".
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += '.';
    // Errors are collected and ignored; a folder that cannot be listed leaves nothing removed.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            fs::remove(entry.path(), error);
        }
    }
}

// Writes the whole hive to a new file in the folder, then renames it over the old one.
bool StoreHive(const fs::path& file, const KeyNode& root) {
    RemoveLeftovers(file);
    const std::string text = FormatHive(root);
    // The temporary file is made in the hive's own folder so the rename stays on one file system,
    // where it replaces the old file in one step and readers see either the old hive or the new
    // one.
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
        // A write of zero bytes stops the loop, and the size check below then fails.
        if (count <= 0) {
            break;
        }
        written += static_cast<size_t>(count);
    }
    // The data is synced before the rename so the name never points at a file whose contents are
    // not on disk yet.
    bool ok = written == text.size() && fsync(fd) == 0;
    // The close always runs, even when the write or sync failed.
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), file.c_str()) != 0) {
        Log().Add(DebugError, "StoreHive - Cannot write %s: %s", file.c_str(),
                  std::strerror(errno));
        // On any failure the old hive stays in place and the temporary file is removed.
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The store's lock file, locked; -1 when it cannot be opened or locked.
int LockStore(const fs::path& folder) {
    int fd = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log().Add(DebugError, "LockStore - Cannot open the lock in %s: %s", folder.c_str(),
                  std::strerror(errno));
        return -1;
    }
    // Blocks until every other holder closes the lock; only an interrupted wait is retried.
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            Log().Add(DebugError, "LockStore - Cannot lock %s: %s", folder.c_str(),
                      std::strerror(errno));
            close(fd);
            return -1;
        }
    }
    // The lock lasts as long as this descriptor stays open; the Transaction's destructor closes
    // it.
    return fd;
}

// Set while this thread runs a transaction, whose lock a second one would wait for forever.
thread_local bool in_transaction = false;

class Running {
  public:
    // Set and cleared by scope, so the flag is also cleared when `work` throws.
    Running() { in_transaction = true; }
    ~Running() { in_transaction = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

}  // namespace

struct Transaction::Loaded {
    // The hive as read, shared with other readers; null when it could not be read.
    std::shared_ptr<const KeyNode> read;
    // This transaction's copy, made at its first change.
    std::optional<KeyNode> own;
    bool changed = false;

    // Reads go to the transaction's own copy once a change has made one, so a transaction sees its
    // own changes.
    const KeyNode* Root() const { return own ? &*own : read.get(); }
};

bool Transaction::Run(const std::function<bool(Transaction&)>& work) {
    // Checked first, before the lock is taken, so a nested Run fails instead of waiting on this
    // thread's own lock.
    if (in_transaction) {
        Log().Add(DebugError, "Run - A transaction is already running on this thread");
        return false;
    }
    const fs::path folder = StoreFolder();
    std::error_code error;
    if (!fs::exists(folder, error)) {
        // Without the folder there is no lock file to lock; the dry run reads every hive as empty,
        // because opening a missing file reads as empty.
        Transaction dry(folder, false);
        const bool done = work(dry);
        // When the dry run changed nothing, nothing is created, and the answer is the dry run's
        // own.
        if (!done || !dry.changed()) {
            return done && !dry.failed_;
        }
        fs::create_directories(folder, error);
        // The user's settings and the modules to load are the user's alone.
        if (!error) {
            fs::permissions(folder, fs::perms::owner_all, error);
        }
        if (error) {
            Log().Add(DebugError, "Run - Cannot create %s: %s", folder.c_str(),
                      error.message().c_str());
            return false;
        }
    }
    // Runs `work` a second time, now under the lock and on the hives as stored.
    Transaction transaction(folder, true);
    if (transaction.failed_) {
        return false;
    }
    const Running running;
    return work(transaction) && transaction.Commit();
}

Transaction::Transaction(fs::path folder, bool locked) : folder_(std::move(folder)) {
    if (locked) {
        lock_ = LockStore(folder_);
        failed_ = lock_ < 0;
    }
}

Transaction::~Transaction() {
    if (lock_ >= 0) {
        close(lock_);
    }
}

// A bad path fails before the hive is read, so it neither loads the hive nor sets failed_.
Transaction::Loaded* Transaction::Open(Hive hive, std::string_view path,
                                       std::vector<std::string>* names) {
    std::optional<std::vector<std::string>> split = SplitKeyPath(path);
    if (!split) {
        return nullptr;
    }
    *names = std::move(*split);
    // The entry is made even when the load fails, so a hive that cannot be read is tried only once
    // per transaction, and failed_ stays set until Commit refuses.
    std::unique_ptr<Loaded>& loaded = hives_[hive];
    if (!loaded) {
        loaded = std::make_unique<Loaded>();
        loaded->read = LoadHive(HiveFile(folder_, hive));
        failed_ = failed_ || !loaded->read;
    }
    return loaded->read ? loaded.get() : nullptr;
}

const KeyNode* Transaction::FindKey(Hive hive, std::string_view path) {
    std::vector<std::string> names;
    const Loaded* loaded = Open(hive, path, &names);
    return loaded ? loaded->Root()->Find(names) : nullptr;
}

KeyNode* Transaction::Change(Hive hive, std::string_view path, std::vector<std::string>* names) {
    Loaded* loaded = Open(hive, path, names);
    if (!loaded) {
        return nullptr;
    }
    if (!loaded->own) {
        // Copies the whole shared tree once; later changes in the same transaction reuse the copy,
        // and the cached tree stays as it was.
        loaded->own = *loaded->read;
    }
    return &*loaded->own;
}

void Transaction::MarkChanged(Hive hive) {
    // Callers reach this only after Change succeeded, so the hive's entry always exists here.
    hives_[hive]->changed = true;
}

bool Transaction::changed() const {
    for (const auto& [hive, loaded] : hives_) {
        if (loaded->changed) {
            return true;
        }
    }
    return false;
}

bool Transaction::Commit() {
    if (failed_) {
        return false;
    }
    bool written = true;
    for (const auto& [hive, loaded] : hives_) {
        // Stops at the first hive that cannot be stored; hives renamed before it stay written.
        if (loaded->changed && !StoreHive(HiveFile(folder_, hive), *loaded->Root())) {
            written = false;
            break;
        }
    }
    // Counted after the files are written: whatever a reader read under the count before, it
    // reads again.
    if (changed()) {
        changes_written.fetch_add(1);
    }
    return written;
}

bool Transaction::KeyExists(Hive hive, std::string_view path) {
    return FindKey(hive, path) != nullptr;
}

bool Transaction::CreateKey(Hive hive, std::string_view path) {
    // An existing key answers true without copying the hive or marking it changed.
    if (FindKey(hive, path)) {
        return true;
    }
    std::vector<std::string> names;
    KeyNode* root = Change(hive, path, &names);
    if (!root) {
        return false;
    }
    root->Create(names);
    MarkChanged(hive);
    return true;
}

bool Transaction::DeleteKey(Hive hive, std::string_view path) {
    // A missing key fails before any copy is made.
    if (!FindKey(hive, path)) {
        return false;
    }
    std::vector<std::string> names;
    KeyNode* root = Change(hive, path, &names);
    if (!root || !root->Remove(names)) {
        return false;
    }
    MarkChanged(hive);
    return true;
}

std::vector<std::string> Transaction::SubKeys(Hive hive, std::string_view path) {
    std::vector<std::string> subkeys;
    if (const KeyNode* key = FindKey(hive, path)) {
        for (const KeyNode* sub : key->SubKeys()) {
            subkeys.push_back(sub->name());
        }
    }
    return subkeys;
}

std::optional<ValueData> Transaction::ReadValue(Hive hive, std::string_view path,
                                                std::string_view name) {
    const KeyNode* key = FindKey(hive, path);
    const KeyNode::Value* value = key ? key->FindValue(name) : nullptr;
    if (!value) {
        return std::nullopt;
    }
    return value->data;
}

bool Transaction::WriteValue(Hive hive, std::string_view path, std::string_view name,
                             const ValueData& value) {
    if (!FindKey(hive, path)) {
        return false;
    }
    std::vector<std::string> names;
    KeyNode* root = Change(hive, path, &names);
    // The key is looked up again in the own copy, because the pointer FindKey gave may point into
    // the shared tree, which must not change.
    KeyNode* key = root ? root->Find(names) : nullptr;
    if (!key) {
        return false;
    }
    key->SetValue(name, value);
    MarkChanged(hive);
    return true;
}

bool Transaction::DeleteValue(Hive hive, std::string_view path, std::string_view name) {
    const KeyNode* found = FindKey(hive, path);
    // The value is checked on the shared tree first, so deleting a missing value copies nothing.
    if (!found || !found->FindValue(name)) {
        return false;
    }
    std::vector<std::string> names;
    KeyNode* root = Change(hive, path, &names);
    KeyNode* key = root ? root->Find(names) : nullptr;
    if (!key || !key->RemoveValue(name)) {
        return false;
    }
    MarkChanged(hive);
    return true;
}

uint64_t ChangesWritten() {
    // A reader that keeps the count from before it reads can compare it later to learn whether a
    // commit has happened since.
    return changes_written.load();
}

}  // namespace registry
