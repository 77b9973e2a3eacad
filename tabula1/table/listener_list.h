#pragma once

#include <vector>

namespace table {

// The listeners of a part's events, told in the order they were added.
template <typename Listener>
class ListenerList {
  public:
    void Add(Listener& listener) { listeners_.push_back(&listener); }
    // Calls `event` with each listener in turn.
    template <typename Event>
    void Tell(const Event& event) const {
        for (Listener* listener : listeners_) {
            event(*listener);
        }
    }

  private:
    std::vector<Listener*> listeners_;
};

}  // namespace table
