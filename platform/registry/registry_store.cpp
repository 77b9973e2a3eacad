/*
 * Works out the store folder from the environment and provides the one-call form of each store
 * operation. Each call wraps a single Transaction method: reads go through Transaction::Read and
 * changes through Transaction::Run, so a lone call is a transaction of its own.
 */
#include "platform/registry/registry_store.h"

#include <cstdlib>

#include "platform/registry/transaction.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to "" counts as unset, so QUILLORY_REGISTRY="" falls through to the next
    // source.
    return value && *value ? value : nullptr;
}

}  // namespace

std::array<std::string_view, 3> StoreFolderSource() {
    // At most one slot is filled, which tells StoreFolder the source that won: {folder, "", ""},
    // {"", xdg, ""} or {"", "", home}. All three are empty when HOME is unset too.
    if (const char* folder = Environment("QUILLORY_REGISTRY")) {
        return {folder, "", ""};
    }
    // Only an absolute path is taken (one that starts at the root).
    if (const char* xdg = Environment("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        return {"", xdg, ""};
    }
    const char* home = Environment("HOME");
    return {"", "", home ? home : ""};
}

fs::path StoreFolder() {
    const auto [folder, xdg, home] = StoreFolderSource();
    // QUILLORY_REGISTRY is used as the folder itself, with nothing appended.
    if (!folder.empty()) {
        return folder;
    }
    fs::path config;
    if (!xdg.empty()) {
        config = xdg;
    } else if (!home.empty()) {
        config = fs::path(home) / ".config";
    } else {
        // With none of the variables usable, the store goes under the system temporary folder, for
        // example /tmp/quillory/registry.
        config = fs::temp_directory_path();
    }
    return config / "quillory" / "registry";
}

bool KeyExists(Hive hive, std::string_view path) {
    return Transaction::Read([&](Transaction& store) { return store.KeyExists(hive, path); });
}

// The transaction test shows that a changing call made inside another transaction is refused and
// returns false.
bool CreateKey(Hive hive, std::string_view path) {
    return Transaction::Run([&](Transaction& store) { return store.CreateKey(hive, path); });
}

bool DeleteKey(Hive hive, std::string_view path) {
    return Transaction::Run([&](Transaction& store) { return store.DeleteKey(hive, path); });
}

std::vector<std::string> SubKeys(Hive hive, std::string_view path) {
    return Transaction::Read([&](Transaction& store) { return store.SubKeys(hive, path); });
}

std::optional<ValueData> ReadValue(Hive hive, std::string_view path, std::string_view name) {
    return Transaction::Read([&](Transaction& store) { return store.ReadValue(hive, path, name); });
}

std::optional<std::string> ReadText(Hive hive, std::string_view path, std::string_view name) {
    std::optional<ValueData> value = ReadValue(hive, path, name);
    // get_if gives null when the value holds a number or bytes, so those read as nothing, just
    // like a missing value.
    if (std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) {
        return std::move(*text);
    }
    return std::nullopt;
}

bool WriteValue(Hive hive, std::string_view path, std::string_view name, const ValueData& value) {
    return Transaction::Run(
        [&](Transaction& store) { return store.WriteValue(hive, path, name, value); });
}

bool DeleteValue(Hive hive, std::string_view path, std::string_view name) {
    return Transaction::Run(
        [&](Transaction& store) { return store.DeleteValue(hive, path, name); });
}

}  // namespace registry
