#pragma once

#include "platform/com/com_ptr.h"
#include "tabula1/table/table_view.h"

namespace table {

// The interface `iid` of the hosted control at `id`; null when the place is empty or the
// control does not answer it.
template <class T>
com::ComPtr<T> ControlAs(TableView& view, int id, const IID& iid) {
    com::ComPtr<T> control;
    if (IUnknown* hosted = view.Control(id)) {
        hosted->QueryInterface(iid, control.PutVoid());
    }
    return control;
}

}  // namespace table
