/*
 * Every method that calls or removes listeners takes delivery_ before mutex_, so the two locks are
 * always taken in that order. mutex_ alone guards the map, the open flag and the hook.
 */
#include "wirelink/channel_registry.h"

namespace wirelink {

void ChannelRegistry::Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
}

void ChannelRegistry::Close() {
    // Taking delivery_ first waits out any listener call in progress, so no call runs on a channel
    // that Close has forgotten.
    std::lock_guard delivery(delivery_);
    std::lock_guard lock(mutex_);
    open_ = false;
    listeners_.clear();
}

bool ChannelRegistry::Register(const std::string& channel, Communicating* listener) {
    std::lock_guard lock(mutex_);
    if (!open_) {
        return false;
    }
    // Registering a name again replaces its listener, and the replaced listener receives nothing
    // more.
    listeners_[channel] = listener;
    return true;
}

void ChannelRegistry::Remove(const std::string& channel) {
    std::lock_guard delivery(delivery_);
    std::lock_guard lock(mutex_);
    listeners_.erase(channel);
}

void ChannelRegistry::SetHook(Hook hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

void ChannelRegistry::Hand(std::function<void()> work) {
    Hook hook;
    {
        std::lock_guard lock(mutex_);
        // The hook is copied under the lock and called outside it, so the hook or the work may
        // call back into the registry without deadlock.
        hook = hook_;
    }
    if (hook) {
        hook(std::move(work));
    } else {
        work();
    }
}

Communicating* ChannelRegistry::Find(const std::string& channel) const {
    std::lock_guard lock(mutex_);
    auto it = listeners_.find(channel);
    return it == listeners_.end() ? nullptr : it->second;
}

bool ChannelRegistry::WithListener(const std::string& channel,
                                   const std::function<void(Communicating*)>& call) {
    std::lock_guard delivery(delivery_);
    // Find holds mutex_ only for the lookup. delivery_ stays held through the call, so a Remove on
    // another thread waits until the call finishes.
    Communicating* listener = Find(channel);
    if (listener) {
        call(listener);
    }
    // A channel registered with a null listener counts as having none.
    return listener != nullptr;
}

void ChannelRegistry::ForEachListener(const std::function<void(Communicating*)>& call) {
    std::lock_guard delivery(delivery_);
    std::vector<Entry> snapshot;
    {
        std::lock_guard lock(mutex_);
        snapshot.assign(listeners_.begin(), listeners_.end());
    }
    for (const auto& [channel, listener] : snapshot) {
        // The re-check skips a channel that an earlier call in this round removed or mapped to
        // another listener.
        if (listener && Find(channel) == listener) {
            call(listener);
        }
    }
}

}  // namespace wirelink
