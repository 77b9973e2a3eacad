/*
 * Keeps the sinks of one event interface by cookie and calls them. Advise accepts a sink only when
 * it answers the event interface, and gives each connection the next cookie. Unadvise removes a
 * connection. Fire and ForEachSink walk a copy of the list and check each cookie again before
 * calling, so sinks may connect or disconnect during an event. FindConnectionPoint picks the
 * owner's point by its event interface.
 */
#include "platform/com/connection_point.h"

#include <algorithm>

namespace com {

HRESULT ConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie) {
    if (!sink || !cookie) {
        return E_POINTER;
    }
    *cookie = 0;
    ComPtr<IDispatch> events;
    // A success that yields a null pointer is refused too, so every stored sink is non-null.
    if (FAILED(sink->QueryInterface(events_iid_, events.PutVoid())) || !events) {
        return CONNECT_E_CANNOTCONNECT;
    }
    *cookie = ++last_cookie_;
    sinks_.emplace_back(*cookie, std::move(events));
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(uint32_t cookie) {
    auto found = std::find_if(sinks_.begin(), sinks_.end(),
                              [cookie](const auto& entry) { return entry.first == cookie; });
    if (found == sinks_.end()) {
        return CONNECT_E_NOCONNECTION;
    }
    // The sink may be the caller, in the middle of its own event: release it after the erase.
    ComPtr<IDispatch> sink = std::move(found->second);
    sinks_.erase(found);
    return S_OK;
}

bool ConnectionPoint::Connected(uint32_t cookie) const {
    return std::any_of(sinks_.begin(), sinks_.end(),
                       [cookie](const auto& entry) { return entry.first == cookie; });
}

void ConnectionPoint::Fire(DISPID dispid, const std::vector<Variant>& args) {
    ForEachSink([&](IDispatch* sink) { sink->Invoke(dispid, args, nullptr); });
}

void ConnectionPoint::ForEachSink(const std::function<void(IDispatch* sink)>& call) {
    // This reference keeps the point alive if a sink drops the last other reference during its
    // call.
    ComPtr<ConnectionPoint> self(this);
    const std::vector<std::pair<uint32_t, ComPtr<IDispatch>>> snapshot = sinks_;
    for (const auto& [cookie, sink] : snapshot) {
        if (Connected(cookie)) {
            call(sink.get());
        }
    }
}

std::vector<ComPtr<IDispatch>> ConnectionPoint::Sinks() const {
    std::vector<ComPtr<IDispatch>> sinks;
    sinks.reserve(sinks_.size());
    for (const auto& entry : sinks_) {
        sinks.push_back(entry.second);
    }
    return sinks;
}

void* ConnectionPoint::FindInterface(const IID& iid) {
    return iid == IID_IConnectionPoint ? static_cast<IConnectionPoint*>(this) : nullptr;
}

HRESULT FindConnectionPoint(std::initializer_list<ConnectionPoint*> points, const IID& iid,
                            IConnectionPoint** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    for (ConnectionPoint* point : points) {
        if (point && point->events_iid() == iid) {
            point->AddRef();
            *out = point;
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

}  // namespace com
