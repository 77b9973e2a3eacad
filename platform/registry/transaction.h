#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry_store.h"

namespace registry {

class KeyNode;

// Several reads and changes of the store made as one, for other processes too: the store's lock
// is held from the first read to the last write, each hive is read once, and each changed hive
// is written once at the end. The operations answer like the free functions of the same names.
class Transaction {
  public:
    // Runs `work` in a transaction and writes its changes when it answers true; changes of a
    // `work` that answers false are dropped. False when `work` does, or when the store cannot be
    // locked, a hive it used cannot be read or a changed one cannot be written. A store that
    // does not exist yet is made only for a change: `work` then runs first on an empty store in
    // memory, and once more on the real one when it changed anything.
    // Inside `work` use only the transaction: there the store's free functions that change it
    // refuse (false, and a line in the log), and those that read it see the store without this
    // transaction's changes. A transaction on another thread or in another process waits for
    // the lock.
    static bool Run(const std::function<bool(Transaction&)>& work);

    // Runs `work` on the store as it is, without its lock; nothing is written.
    template <class Work>
    static auto Read(Work&& work) {
        Transaction view(StoreFolder(), false);
        return work(view);
    }

    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool KeyExists(Hive hive, std::string_view path);
    bool CreateKey(Hive hive, std::string_view path);
    bool DeleteKey(Hive hive, std::string_view path);
    std::vector<std::string> SubKeys(Hive hive, std::string_view path);
    std::optional<ValueData> ReadValue(Hive hive, std::string_view path, std::string_view name);
    bool WriteValue(Hive hive, std::string_view path, std::string_view name,
                    const ValueData& value);
    bool DeleteValue(Hive hive, std::string_view path, std::string_view name);

  private:
    struct Loaded;

    // With `locked`, takes the store's lock (the folder must exist) for the transaction's life.
    Transaction(std::filesystem::path folder, bool locked);

    // The hive, read on first use, and the names of `path`; null when either is bad.
    Loaded* Open(Hive hive, std::string_view path, std::vector<std::string>* names);
    // The key at `path` as this transaction sees it; null when it is missing or the path or the
    // hive is bad.
    const KeyNode* FindKey(Hive hive, std::string_view path);
    // The root of this transaction's own copy of the hive, made on first use, and the names of
    // `path`; null when either is bad.
    KeyNode* Change(Hive hive, std::string_view path, std::vector<std::string>* names);
    void MarkChanged(Hive hive);
    bool changed() const;
    // Writes every changed hive; false when one could not be read or written.
    bool Commit();

    std::filesystem::path folder_;
    // The store's lock file, held locked; -1 for a view without the lock.
    int lock_ = -1;
    // A hive could not be read, or the lock could not be taken.
    bool failed_ = false;
    std::map<Hive, std::unique_ptr<Loaded>> hives_;
};

}  // namespace registry
