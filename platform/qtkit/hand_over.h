#pragma once

#include <functional>

namespace qtkit {

// Hands work to the window thread. Work runs there one item at a time, in posting order; Post
// may be called from any thread and never runs the work inside the call.
class HandOver {
  public:
    virtual ~HandOver() = default;
    virtual void Post(std::function<void()> work) = 0;
};

}  // namespace qtkit
