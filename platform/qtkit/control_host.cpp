#include "platform/qtkit/control_host.h"

#include <QWidget>

#include "platform/com/control_widget.h"
#include "platform/com/creation.h"

namespace qtkit {

HRESULT ControlHost::Create(const CLSID& clsid) {
    control_.Reset();
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, control_.PutVoid());
}

QWidget* ControlHost::Embed(QWidget* parent, const QRect& place) const {
    com::ComPtr<IControlWidget> control;
    if (FAILED(control_.As(IID_IControlWidget, &control)) || !control) {
        return nullptr;
    }
    QWidget* widget = control->GetWidget();
    if (widget) {
        widget->setParent(parent);
        widget->setGeometry(place);
        widget->show();
    }
    return widget;
}

}  // namespace qtkit
