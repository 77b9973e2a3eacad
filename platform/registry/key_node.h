#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry_store.h"

namespace registry {

// The names of a backslash-separated key path ("" is the hive's root; one trailing backslash is
// allowed). Nothing when a name in it is empty or longer than kMaxKeyNameLength, or when it has
// more than kMaxKeyDepth names.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path);

// One key of a hive held in memory, with its values and the keys below it. Names of keys and
// values keep their letter case but are looked up without regard to it.
class KeyNode {
  public:
    struct Value {
        std::string name;
        ValueData data;
    };

    explicit KeyNode(std::string name = {}) : name_(std::move(name)) {}
    // A copy holds copies of every key below.
    KeyNode(const KeyNode& other);
    KeyNode& operator=(const KeyNode& other);
    KeyNode(KeyNode&&) = default;
    KeyNode& operator=(KeyNode&&) = default;

    const std::string& name() const { return name_; }

    // The key at `names` below this one, or null.
    KeyNode* Find(const std::vector<std::string>& names);
    const KeyNode* Find(const std::vector<std::string>& names) const;
    // The key at `names`, created with every missing key above it.
    KeyNode& Create(const std::vector<std::string>& names);
    // Removes the key at `names` (not this one) with everything below it.
    bool Remove(const std::vector<std::string>& names);

    const Value* FindValue(std::string_view name) const;
    void SetValue(std::string_view name, ValueData data);
    bool RemoveValue(std::string_view name);

    // In order of their names without letter case.
    std::vector<const KeyNode*> SubKeys() const;
    std::vector<const Value*> Values() const;

  private:
    KeyNode* Child(const std::string& name) const;

    std::string name_;
    std::map<std::string, Value> values_;
    std::map<std::string, std::unique_ptr<KeyNode>> subkeys_;
};

}  // namespace registry
