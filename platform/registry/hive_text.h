#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/key_node.h"

// The text form of a hive file: a header line, then one line per key ("K", then the names of its
// path) followed by a line per value of it ("V", name, type S/D/B, data), fields separated by
// tabs. Control bytes, DEL and '%' in names and texts are written as %XX; binary data as hex.
namespace registry {

std::string FormatHive(const KeyNode& root);
// Nothing, with the reason in `error`, when the text is not a well-formed hive or a key in it
// is deeper or has a longer name than the store's bounds.
std::optional<KeyNode> ParseHive(std::string_view text, std::string* error);

}  // namespace registry
