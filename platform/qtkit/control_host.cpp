/*
 * Creates a control in-process with CoCreateInstance, asking for IUnknown, and places the widget
 * it exposes through IControlWidget inside a Qt parent.
 */
#include "platform/qtkit/control_host.h"

#include <QWidget>

#include "logging/logging.h"
#include "platform/com/control_widget.h"
#include "platform/com/creation.h"
#include "platform/com/guid.h"

namespace qtkit {

HRESULT ControlHost::Create(const CLSID& clsid) {
    control_.Reset();
    const HRESULT result =
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control_.PutVoid());
    if (FAILED(result)) {
        // Clears whatever creation left in the pointer, so a failure leaves the host empty.
        control_.Reset();
        Logging log;
        log.SetClassName("ControlHost");
        log.Add(DebugError, "ControlHost - Create: cannot create control %s: 0x%08X",
                com::ToString(clsid).c_str(), static_cast<unsigned>(result));
    }
    return result;
}

QWidget* ControlHost::Embed(QWidget* parent, const QRect& place) const {
    com::ComPtr<IControlWidget> control;
    // A control without IControlWidget, or one that answers success with a null pointer, embeds
    // nothing.
    if (FAILED(control_.As(IID_IControlWidget, &control)) || !control) {
        return nullptr;
    }
    QWidget* widget = control->GetWidget();
    // A null widget is returned as it is, with no parent or place set.
    if (widget) {
        widget->setParent(parent);
        widget->setGeometry(place);
        widget->show();
    }
    return widget;
}

}  // namespace qtkit
