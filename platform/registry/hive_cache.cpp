/*
 * Holds parsed hive roots by file name under one mutex, handing one out only for an exact stamp
 * match.
 */
#include "platform/registry/hive_cache.h"

namespace registry {
namespace {

constexpr int64_t kSettledNs = 1'000'000'000;

}  // namespace

std::shared_ptr<const KeyNode> HiveCache::Find(const std::string& file, const Stamp& stamp) {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(file);
    // Any difference in device, inode, size or change time is a miss; the stale entry stays until
    // Keep replaces or erases it.
    if (found == entries_.end() || !(found->second.stamp == stamp)) {
        return nullptr;
    }
    return found->second.root;
}

void HiveCache::Keep(const std::string& file, const Stamp& stamp,
                     std::shared_ptr<const KeyNode> root, int64_t now_ns) {
    std::lock_guard lock(mutex_);
    // A file changed at 5.2 s and parsed at 5.9 s is too fresh: any entry for it is erased and
    // nothing is kept.
    if (now_ns - stamp.changed_ns < kSettledNs) {
        entries_.erase(file);
        return;
    }
    entries_.insert_or_assign(file, Entry{stamp, std::move(root)});
}

}  // namespace registry
