#pragma once

#include <vector>

#include "controls/common/widget_control.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/connection_point.h"

namespace controls {

// A control with events: a WidgetControl with one connection point for its event interface.
template <class Interface, class Widget, class... More>
class EventControl : public WidgetControl<Interface, Widget, IConnectionPointContainer, More...> {
    using Base = WidgetControl<Interface, Widget, IConnectionPointContainer, More...>;

  public:
    EventControl(const IID& iid, const IID& events_iid)
        : Base(iid), events_(com::MakeObject<com::ConnectionPoint>(events_iid)) {}

    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override {
        return com::FindConnectionPoint({events_.get()}, iid, point);
    }

  protected:
    void* FindInterface(const IID& iid) override {
        if (iid == IID_IConnectionPointContainer) {
            return static_cast<IConnectionPointContainer*>(this);
        }
        return Base::FindInterface(iid);
    }

    // Raises an event to every connected sink. The control is held during the call, so that a
    // host releasing it in its handler does not free the connection point under the call; but
    // nothing of the control may be touched after this returns.
    void Fire(DISPID dispid, const std::vector<com::Variant>& args) {
        const com::ComPtr<IUnknown> keep(this->Identity());
        events_->Fire(dispid, args);
    }

  private:
    com::ComPtr<com::ConnectionPoint> events_;
};

}  // namespace controls
