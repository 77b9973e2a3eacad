#include "platform/com/tests/comtest/pinger.h"

#include "platform/com/tests/comtest/comtest_ids.h"

namespace comtest {

Pinger::Pinger() : events_(com::MakeObject<com::ConnectionPoint>(DIID__IPingerEvents)) {}

HRESULT Pinger::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant* result) {
    switch (dispid) {
        case kDispidRing: {
            if (args.size() != 2) {
                return DISP_E_BADPARAMCOUNT;
            }
            std::string text;
            int32_t count = 0;
            HRESULT hr = args[0].GetString(&text);
            if (SUCCEEDED(hr)) {
                hr = args[1].GetInt32(&count);
            }
            if (FAILED(hr)) {
                return hr;
            }
            events_->Fire(kDispidOnRing, {com::Variant(text), com::Variant(count)});
            return S_OK;
        }
        case kDispidSinkCount:
            if (result) {
                *result = com::Variant(static_cast<int32_t>(events_->Sinks().size()));
            }
            return S_OK;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT Pinger::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
    return com::FindConnectionPoint({events_.get()}, iid, point);
}

void* Pinger::FindInterface(const IID& iid) {
    if (iid == IID_IPinger || iid == IID_IDispatch) {
        return static_cast<IDispatch*>(this);
    }
    if (iid == IID_IConnectionPointContainer) {
        return static_cast<IConnectionPointContainer*>(this);
    }
    return nullptr;
}

}  // namespace comtest
