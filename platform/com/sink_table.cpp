/*
 * Connects a host's event sinks to controls through their connection points and routes each raised
 * event to the handlers of the host's table. Advise creates an EventSink holding a raw pointer
 * back to the SinkTable and keeps it, with its point and cookie, in connections_. Disconnecting
 * first detaches the sink, so an event arriving afterwards is answered with S_OK without reaching
 * the table.
 */
#include "platform/com/sink_table.h"

#include <algorithm>
#include <exception>

#include "platform/com/com_log.h"
#include "platform/com/com_object.h"

namespace com {
namespace {

void LogException(const char* what) {
    Log().Add(DebugError, "Invoke - Exception !!! %s", what);
}

}  // namespace

// The IDispatch a SinkTable connects for one control; it answers the control's event interface
// and forwards each event to the table until the table detaches it.
class EventSink : public ComObject<IDispatch> {
  public:
    EventSink(const SinkTable* table, int control_id, const IID& events_iid)
        : table_(table), control_id_(control_id), events_iid_(events_iid) {}

    void Detach() { table_ = nullptr; }

    HRESULT Invoke(DISPID dispid, const std::vector<Variant>& args, Variant*) override {
        // After Detach the table may be gone, so a detached sink swallows the event.
        return table_ ? table_->Dispatch(control_id_, dispid, args) : S_OK;
    }

  protected:
    void* FindInterface(const IID& iid) override {
        // Answers both IDispatch and the control's event interface with the same pointer, because
        // events arrive through Invoke.
        return iid == IID_IDispatch || iid == events_iid_ ? static_cast<IDispatch*>(this) : nullptr;
    }

  private:
    const SinkTable* table_;
    int control_id_;
    IID events_iid_;
};

SinkTable::SinkTable(std::vector<SinkEntry> entries) : entries_(std::move(entries)) {}

SinkTable::~SinkTable() {
    for (Connection& connection : connections_) {
        Disconnect(connection);
    }
}

HRESULT SinkTable::Advise(int control_id, IUnknown* control, const IID& events_iid) {
    if (!control) {
        return E_POINTER;
    }
    ComPtr<IConnectionPointContainer> container;
    HRESULT hr = control->QueryInterface(IID_IConnectionPointContainer, container.PutVoid());
    if (FAILED(hr)) {
        return hr;
    }
    Connection connection{control_id, nullptr, 0,
                          MakeObject<EventSink>(this, control_id, events_iid)};
    hr = container->FindConnectionPoint(events_iid, connection.point.Put());
    if (FAILED(hr)) {
        return hr;
    }
    hr = connection.point->Advise(static_cast<IDispatch*>(connection.sink.get()),
                                  &connection.cookie);
    if (FAILED(hr)) {
        // The sink got no cookie and is not kept; detaching it stops anything still holding it
        // from calling into the table.
        connection.sink->Detach();
        return hr;
    }
    connections_.push_back(std::move(connection));
    return S_OK;
}

void SinkTable::Unadvise(int control_id) {
    // stable_partition keeps the other connections in their order and moves those of control_id to
    // the end, where they are disconnected and erased.
    auto first = std::stable_partition(
        connections_.begin(), connections_.end(),
        [control_id](const Connection& connection) { return connection.control_id != control_id; });
    for (auto it = first; it != connections_.end(); ++it) {
        Disconnect(*it);
    }
    connections_.erase(first, connections_.end());
}

void SinkTable::Disconnect(Connection& connection) {
    connection.sink->Detach();
    connection.point->Unadvise(connection.cookie);
}

HRESULT SinkTable::Dispatch(int control_id, DISPID dispid, const std::vector<Variant>& args) const {
    for (const SinkEntry& entry : entries_) {
        // Every matching entry runs, in table order; an entry with an empty handler is skipped.
        if (entry.control_id != control_id || entry.dispid != dispid || !entry.handler) {
            continue;
        }
        try {
            entry.handler(args);
        } catch (const std::exception& error) {
            LogException(error.what());
            // The first handler that throws ends the dispatch, and later matching handlers are not
            // called.
            return DISP_E_EXCEPTION;
        } catch (...) {
            LogException("unknown");
            return DISP_E_EXCEPTION;
        }
    }
    return S_OK;
}

}  // namespace com
