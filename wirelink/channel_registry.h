#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "wirelink/communicating.h"

namespace wirelink {

// Which listener takes the messages of each channel name, and the one road by which callbacks
// reach listeners. A callback is handed to the delivery hook when one is set, else run where it
// is raised; either way it finds its listener when it runs, so a channel removed in between
// receives nothing, and once Remove returns no call to that channel is in progress.
class ChannelRegistry {
  public:
    using Hook = std::function<void(std::function<void()>)>;
    using Entry = std::pair<std::string, Communicating*>;

    void Open();
    // Forgets every channel; nothing is registered until the next Open.
    void Close();
    // Maps the name to the listener, replacing an earlier entry; false while closed.
    bool Register(const std::string& channel, Communicating* listener);
    void Remove(const std::string& channel);

    void SetHook(Hook hook);
    void Hand(std::function<void()> work);

    // Calls `call` with the channel's listener when it has one, under the delivery lock; false
    // when it has none.
    bool WithListener(const std::string& channel, const std::function<void(Communicating*)>& call);
    // Calls `call` once for every listener registered now, in ascending order of channel name,
    // skipping those removed or replaced during the round.
    void ForEachListener(const std::function<void(Communicating*)>& call);

  private:
    Communicating* Find(const std::string& channel) const;

    mutable std::mutex mutex_;
    // Held while a listener is called; recursive, so a listener may remove its channel.
    std::recursive_mutex delivery_;
    bool open_ = false;
    std::map<std::string, Communicating*> listeners_;
    Hook hook_;
};

}  // namespace wirelink
