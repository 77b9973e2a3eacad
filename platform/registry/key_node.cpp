/*
 * Keeps a hive in memory as a tree of KeyNode objects. Each node owns its children through
 * unique_ptr in a map keyed by the lower-cased name, while the node itself keeps the name as it
 * was given. Find, Create and Remove take names already split by SplitKeyPath and walk down from
 * this node one child at a time. Values sit in a second map keyed the same way, so lookups and the
 * order of SubKeys and Values both follow the folded names.
 */
#include "platform/registry/key_node.h"

#include <algorithm>

namespace registry {
namespace {

// Key and value names compare like the original store: ASCII letters without case.
std::string Folded(std::string_view name) {
    std::string folded(name);
    // Only A to Z are lowered, and every other byte, including each byte of a UTF-8 sequence,
    // stays as it is, so "É" and "é" remain different names.
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

}  // namespace

std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path) {
    std::vector<std::string> names;
    if (path.empty()) {
        return names;
    }
    // Only one trailing backslash is dropped, so "Software\\" splits like "Software"; a second one
    // leaves an empty last name, which is refused below.
    if (path.back() == '\\') {
        path.remove_suffix(1);
    }
    size_t start = 0;
    while (true) {
        size_t end = path.find('\\', start);
        std::string_view name =
            path.substr(start, end == std::string_view::npos ? end : end - start);
        // The depth check runs before the name is added, so with kMaxKeyDepth 64 the 65th name is
        // refused. An empty name catches a leading backslash, a doubled one and the path "\\"
        // alone.
        if (name.empty() || name.size() > kMaxKeyNameLength || names.size() == kMaxKeyDepth) {
            return std::nullopt;
        }
        names.emplace_back(name);
        if (end == std::string_view::npos) {
            return names;
        }
        start = end + 1;
    }
}

KeyNode* KeyNode::Child(const std::string& name) const {
    // The folded lookup lets "SOFTWARE" find a key created as "Software".
    auto found = subkeys_.find(Folded(name));
    return found == subkeys_.end() ? nullptr : found->second.get();
}

KeyNode* KeyNode::Find(const std::vector<std::string>& names) {
    KeyNode* node = this;
    for (const std::string& name : names) {
        node = node->Child(name);
        if (!node) {
            return nullptr;
        }
    }
    return node;
}

const KeyNode* KeyNode::Find(const std::vector<std::string>& names) const {
    return const_cast<KeyNode*>(this)->Find(names);
}

// Each child is copied by make_unique<KeyNode>(*child), which recurses back into this constructor,
// so the copy shares no node with `other`.
KeyNode::KeyNode(const KeyNode& other) : name_(other.name_), values_(other.values_) {
    for (const auto& [folded, child] : other.subkeys_) {
        subkeys_.emplace(folded, std::make_unique<KeyNode>(*child));
    }
}

KeyNode& KeyNode::operator=(const KeyNode& other) {
    // The copy is built before anything is moved, so a throw while copying leaves *this unchanged,
    // and self-assignment copies first.
    KeyNode copy(other);
    *this = std::move(copy);
    return *this;
}

KeyNode& KeyNode::Create(const std::vector<std::string>& names) {
    KeyNode* node = this;
    for (const std::string& name : names) {
        // operator[] inserts an empty pointer for a missing folded name, which is filled just
        // below. An existing key keeps the case of its first creation, so Create({"SOFTWARE"})
        // after Create({"Software"}) renames nothing.
        std::unique_ptr<KeyNode>& child = node->subkeys_[Folded(name)];
        if (!child) {
            child = std::make_unique<KeyNode>(name);
        }
        node = child.get();
    }
    return *node;
}

bool KeyNode::Remove(const std::vector<std::string>& names) {
    if (names.empty()) {
        return false;
    }
    // Remove looks up the parent of the last name; with no names it returns false, so a node can
    // never remove itself. Erasing the unique_ptr frees the whole subtree.
    KeyNode* parent = Find(std::vector<std::string>(names.begin(), names.end() - 1));
    return parent && parent->subkeys_.erase(Folded(names.back())) > 0;
}

const KeyNode::Value* KeyNode::FindValue(std::string_view name) const {
    auto found = values_.find(Folded(name));
    return found == values_.end() ? nullptr : &found->second;
}

void KeyNode::SetValue(std::string_view name, ValueData data) {
    // try_emplace leaves an existing entry in place, so a value keeps the case of the name it was
    // first written with while its data is replaced.
    auto [entry, added] = values_.try_emplace(Folded(name), Value{std::string(name), {}});
    entry->second.data = std::move(data);
}

bool KeyNode::RemoveValue(std::string_view name) {
    return values_.erase(Folded(name)) > 0;
}

// The pointers point into this node's maps and stay valid only until that entry is removed or the
// node is destroyed.
std::vector<const KeyNode*> KeyNode::SubKeys() const {
    std::vector<const KeyNode*> keys;
    keys.reserve(subkeys_.size());
    for (const auto& [folded, key] : subkeys_) {
        keys.push_back(key.get());
    }
    return keys;
}

std::vector<const KeyNode::Value*> KeyNode::Values() const {
    std::vector<const Value*> values;
    values.reserve(values_.size());
    for (const auto& [folded, value] : values_) {
        values.push_back(&value);
    }
    return values;
}

}  // namespace registry
