/*
 * Implements Pinger, which owns one ConnectionPoint for _IPingerEvents, created in the
 * constructor. Invoke routes by dispatch id. Ring fires OnRing through that point with the text
 * and count it received. SinkCount answers how many sinks the point holds. FindConnectionPoint and
 * FindInterface expose the point and the object's interfaces.
 */
#include "platform/com/tests/comtest/pinger.h"

#include "platform/com/dispatch_args.h"
#include "platform/com/tests/comtest/comtest_ids.h"

namespace comtest {

Pinger::Pinger() : events_(com::MakeObject<com::ConnectionPoint>(DIID__IPingerEvents)) {}

HRESULT Pinger::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant* result) {
    switch (dispid) {
        case kDispidRing: {
            std::string text;
            int32_t count = 0;
            // If ReadArgs refuses the arguments (a wrong count, a wrong type or an overflow), its
            // error is returned and no event is fired.
            if (const HRESULT hr = com::ReadArgs(args, &text, &count); FAILED(hr)) {
                return hr;
            }
            events_->Fire(kDispidOnRing, {com::Variant(text), com::Variant(count)});
            return S_OK;
        }
        case kDispidSinkCount:
            return com::Answer(result, static_cast<int32_t>(events_->Sinks().size()));
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT Pinger::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
    return com::FindConnectionPoint({events_.get()}, iid, point);
}

void* Pinger::FindInterface(const IID& iid) {
    // IID_IPinger and IID_IDispatch both resolve to the same IDispatch pointer. Any IID not tested
    // here gives null.
    if (iid == IID_IPinger || iid == IID_IDispatch) {
        return static_cast<IDispatch*>(this);
    }
    if (iid == IID_IConnectionPointContainer) {
        return static_cast<IConnectionPointContainer*>(this);
    }
    return nullptr;
}

}  // namespace comtest
