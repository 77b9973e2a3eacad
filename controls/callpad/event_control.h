#pragma once

#include <vector>

#include <QObject>
#include <QPointer>

#include "controls/callpad/control_lifetime.h"
#include "platform/com/com_object.h"
#include "platform/com/connection_point.h"
#include "platform/com/control_widget.h"

namespace controls {

// What every small control with events shares: its dual interface `Interface`, one connection
// point for its event interface, and its window of type `Widget`, made on the first request
// and ended with the control.
template <class Interface, class Widget>
class EventControl : public com::ComObject<Interface, IConnectionPointContainer, IControlWidget> {
  public:
    EventControl(const IID& iid, const IID& events_iid)
        : iid_(iid), events_(com::MakeObject<com::ConnectionPoint>(events_iid)) {}
    ~EventControl() override { DisposeWidget(widget_); }

    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override {
        return com::FindConnectionPoint({events_.get()}, iid, point);
    }

    QWidget* GetWidget() override {
        if (!widget_) {
            widget_ = MakeWidget();
        }
        return widget_;
    }

  protected:
    // Makes the window and connects its signals, with `context()` as their context.
    virtual Widget* MakeWidget() = 0;

    void* FindInterface(const IID& iid) override {
        if (iid == iid_ || iid == IID_IDispatch) {
            return static_cast<Interface*>(this);
        }
        if (iid == IID_IConnectionPointContainer) {
            return static_cast<IConnectionPointContainer*>(this);
        }
        if (iid == IID_IControlWidget) {
            return static_cast<IControlWidget*>(this);
        }
        return nullptr;
    }

    // Raises an event to every connected sink. The control is held during the call, so that a
    // host releasing it in its handler does not free the connection point under the call; but
    // nothing of the control may be touched after this returns.
    void Fire(DISPID dispid, const std::vector<com::Variant>& args) {
        const com::ComPtr<IUnknown> keep(this->Identity());
        events_->Fire(dispid, args);
    }

    // Connections made with this context end with the control.
    QObject* context() { return &context_; }
    // The window, null before it is made or after its host deleted it.
    Widget* widget() const { return widget_; }

  private:
    IID iid_;
    com::ComPtr<com::ConnectionPoint> events_;
    QObject context_;
    QPointer<Widget> widget_;
};

}  // namespace controls
