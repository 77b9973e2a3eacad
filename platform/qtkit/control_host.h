#pragma once

#include <QRect>

#include "platform/com/com_ptr.h"
#include "platform/com/unknown.h"

class QWidget;

namespace qtkit {

// Hosts a control made by its class identifier through the component layer: holds the object
// and places its window in the host's.
class ControlHost {
  public:
    // Creates the control; what creation answers. A control already held is released first. A
    // failure (the module is missing or refuses) is logged with the class and the result, and
    // leaves the host empty.
    HRESULT Create(const CLSID& clsid);
    void Release() { control_.Reset(); }
    // The control held; null when the host is empty.
    IUnknown* control() const { return control_.get(); }

    // Asks the control for the interface `iid`, which must be an I; E_POINTER without one.
    template <class I>
    HRESULT Query(const IID& iid, com::ComPtr<I>* out) const {
        return control_.As(iid, out);
    }

    // The control's window, made a child of `parent` at `place`; null when there is no control
    // or it has no window. The window stays the control's.
    QWidget* Embed(QWidget* parent, const QRect& place) const;

  private:
    com::ComPtr<IUnknown> control_;
};

}  // namespace qtkit
