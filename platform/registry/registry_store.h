#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The per-user registry store: each hive is a file in the store folder. Key paths are
// backslash-separated and compared without regard to letter case; the value name "" is the
// key's default value. Every change rewrites its hive through a temporary file renamed over the
// old one, under a lock shared by the processes of the user. Changes that belong together go
// into one registry::Transaction (transaction.h).
namespace registry {

enum class Hive { CurrentUser, LocalMachine, ClassesRoot };

// Bounds of every key path, given by a caller or read from a hive file (a deeper or longer key
// in a file makes the hive damaged). They keep the tree shallow for the recursive walks over it
// and the rewrite of a hive, which spells out every key's whole path, small.
constexpr size_t kMaxKeyDepth = 64;
constexpr size_t kMaxKeyNameLength = 255;

// REG_SZ, REG_DWORD, REG_BINARY.
using ValueData = std::variant<std::string, uint32_t, std::vector<uint8_t>>;

// $QUILLORY_REGISTRY when set, otherwise $XDG_CONFIG_HOME/quillory/registry
// (~/.config/quillory/registry).
std::filesystem::path StoreFolder();

// The values of the environment StoreFolder is worked out from ("" for each it does not read):
// the folder stays the same while they do. Much cheaper than the folder; they stand until the
// environment changes.
std::array<std::string_view, 3> StoreFolderSource();

// How many changes this process has written to the store: what a reader kept of the store
// stands while it stays the same.
uint64_t ChangesWritten();

bool KeyExists(Hive hive, std::string_view path);
// Creates the key and every missing key above it; true when it exists afterwards.
bool CreateKey(Hive hive, std::string_view path);
// Removes the key with everything below it; true when it existed.
bool DeleteKey(Hive hive, std::string_view path);
std::vector<std::string> SubKeys(Hive hive, std::string_view path);

// Nothing when the key or the value is missing or the hive cannot be read.
std::optional<ValueData> ReadValue(Hive hive, std::string_view path, std::string_view name);
// The same for a text value; nothing also when the value is not a text.
std::optional<std::string> ReadText(Hive hive, std::string_view path, std::string_view name);
// Writes into an existing key only; false when the key is missing or the hive cannot be written.
bool WriteValue(Hive hive, std::string_view path, std::string_view name, const ValueData& value);
bool DeleteValue(Hive hive, std::string_view path, std::string_view name);

}  // namespace registry
