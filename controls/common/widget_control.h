#pragma once

#include <QObject>
#include <QPointer>

#include "controls/common/control_lifetime.h"
#include "platform/com/com_object.h"
#include "platform/com/control_widget.h"
#include "platform/com/dispatch.h"

namespace controls {

// What every control shares: its dual interface `Interface` (and `More...` interfaces the
// derived control answers itself), and its window of type `Widget`, made on the first request
// and ended with the control by DisposeWidget.
template <class Interface, class Widget, class... More>
class WidgetControl : public com::ComObject<Interface, IControlWidget, More...> {
  public:
    explicit WidgetControl(const IID& iid) : iid_(iid) {}
    ~WidgetControl() override { DisposeWidget(widget_); }

    QWidget* GetWidget() override {
        if (!widget_) {
            widget_ = MakeWidget();
        }
        return widget_;
    }

  protected:
    // Makes the window and connects its signals, with `context()` as their context. The window
    // may outlive the control by the call it is in, so it shares what it shows with the control.
    virtual Widget* MakeWidget() = 0;

    void* FindInterface(const IID& iid) override {
        if (iid == iid_ || iid == IID_IDispatch) {
            return static_cast<Interface*>(this);
        }
        if (iid == IID_IControlWidget) {
            return static_cast<IControlWidget*>(this);
        }
        return nullptr;
    }

    // Connections made with this context end with the control.
    QObject* context() { return &context_; }
    // The window, null before it is made or after its host deleted it.
    Widget* widget() const { return widget_; }
    // Repaints the window, if there is one.
    void Repaint() {
        if (widget_) {
            widget_->update();
        }
    }

  private:
    IID iid_;
    QObject context_;
    QPointer<Widget> widget_;
};

}  // namespace controls
