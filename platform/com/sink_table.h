#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/dispatch.h"

namespace com {

class EventSink;

using EventHandler = std::function<void(const std::vector<Variant>& args)>;

// One line of a host's event table: the event `dispid` of the control `control_id`.
struct SinkEntry {
    int control_id;
    DISPID dispid;
    EventHandler handler;
};

// A host's event table: connects a sink per control to the control's event interface and
// calls the handler of each (control id, dispid) that the control raises. Events without an
// entry are accepted and ignored. Going away disconnects every sink.
class SinkTable {
  public:
    explicit SinkTable(std::vector<SinkEntry> entries);
    ~SinkTable();
    SinkTable(const SinkTable&) = delete;
    SinkTable& operator=(const SinkTable&) = delete;

    // Connects the sink of `control_id` to the event interface `events_iid` of `control`.
    HRESULT Advise(int control_id, IUnknown* control, const IID& events_iid);
    // Disconnects every sink of `control_id`.
    void Unadvise(int control_id);

    // Calls the handlers of (control_id, dispid); S_OK also when there is none. A handler that
    // throws is logged and answered with DISP_E_EXCEPTION.
    HRESULT Dispatch(int control_id, DISPID dispid, const std::vector<Variant>& args) const;

  private:
    struct Connection {
        int control_id;
        ComPtr<IConnectionPoint> point;
        uint32_t cookie;
        ComPtr<EventSink> sink;
    };

    void Disconnect(Connection& connection);

    std::vector<SinkEntry> entries_;
    std::vector<Connection> connections_;
};

}  // namespace com
