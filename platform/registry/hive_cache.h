#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/registry/key_node.h"

namespace registry {

// The hive files last parsed, so that a hive read again unchanged (the sound of every card
// played, say) is not parsed again. A file is known by its stamp; it is kept only when it was
// last changed at least a second before it was read: any later rewrite of it then carries a
// newer change time, even on a file system whose clock moves in coarse steps, so it can never
// be taken for the kept one.
class HiveCache {
  public:
    struct Stamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        // Last change of the file, in nanoseconds since the epoch.
        int64_t changed_ns = 0;
        bool operator==(const Stamp&) const = default;
    };

    // The hive kept for `file` with this stamp, null when there is none. Every finder shares
    // it: a change is made to a copy.
    std::shared_ptr<const KeyNode> Find(const std::string& file, const Stamp& stamp);
    // Keeps `root`, parsed from `file` at `now_ns`, when its stamp is old enough.
    void Keep(const std::string& file, const Stamp& stamp, std::shared_ptr<const KeyNode> root,
              int64_t now_ns);

  private:
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const KeyNode> root;
    };

    std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

}  // namespace registry
