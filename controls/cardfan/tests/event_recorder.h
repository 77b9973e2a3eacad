/*
 * A test sink object whose FindInterface answers only IDispatch and the event IID given at
 * construction. Each Invoke appends its dispid and arguments to the public events vector in
 * arrival order and returns S_OK.
 */
#pragma once

#include <vector>

#include "platform/com/com_object.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

// A sink of one event interface that records every event raised on it.
class EventRecorder : public com::ComObject<IDispatch> {
  public:
    struct Event {
        DISPID dispid;
        std::vector<com::Variant> args;
    };

    explicit EventRecorder(const IID& events) : events_(events) {}

    // The result variant is ignored, so a caller asking for a return value gets none.
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant*) override {
        events.push_back({dispid, args});
        return S_OK;
    }

    std::vector<Event> events;

  protected:
    void* FindInterface(const IID& iid) override {
        return iid == events_ || iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    }

  private:
    IID events_;
};
