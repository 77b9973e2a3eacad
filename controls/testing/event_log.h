#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/sink_table.h"

namespace controls_test {

// A host of one control that records the events it raises.
class EventLog {
  public:
    struct Event {
        DISPID dispid;
        std::vector<com::Variant> args;
    };

    // Connects to the event interface `events` of `control` and records the events `dispids`.
    EventLog(IUnknown* control, const IID& events, std::initializer_list<DISPID> dispids);

    // The events recorded since the last take, each as "dispid(arg,arg,...)".
    std::vector<std::string> Take();
    // The same with their arguments as raised.
    std::vector<Event> TakeEvents();

  private:
    std::vector<Event> events_;
    com::SinkTable table_;
};

}  // namespace controls_test
