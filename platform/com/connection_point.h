#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/com/com_object.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/dispatch.h"

namespace com {

// The connection point of one event interface: keeps its sinks by cookie and raises events on
// them through IDispatch::Invoke.
class ConnectionPoint : public ComObject<IConnectionPoint> {
  public:
    explicit ConnectionPoint(const IID& events_iid) : events_iid_(events_iid) {}

    const IID& events_iid() const { return events_iid_; }

    HRESULT Advise(IUnknown* sink, uint32_t* cookie) override;
    HRESULT Unadvise(uint32_t cookie) override;

    // Calls every sink connected when the event starts, each held by a reference during its
    // call. A sink may unadvise itself or another during the call: one unadvised before its turn
    // is not called. Results of the sinks are ignored.
    void Fire(DISPID dispid, const std::vector<Variant>& args);
    // The same for an event called through the sinks' table of functions: `call` gets each sink
    // as its event interface (an IDispatch).
    void ForEachSink(const std::function<void(IDispatch* sink)>& call);

    // The connected sinks (as their event interface) in the order they connected.
    std::vector<ComPtr<IDispatch>> Sinks() const;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    bool Connected(uint32_t cookie) const;

    IID events_iid_;
    uint32_t last_cookie_ = 0;
    std::vector<std::pair<uint32_t, ComPtr<IDispatch>>> sinks_;
};

// FindConnectionPoint for a container that owns `points`.
HRESULT FindConnectionPoint(std::initializer_list<ConnectionPoint*> points, const IID& iid,
                            IConnectionPoint** out);

}  // namespace com
