/*
 * Serves the version-check object: get_Version gives the fixed module version, and Invoke routes
 * DISPID 1 to it through a one-entry dispatch table.
 */
#include "platform/com/version_check.h"

#include "platform/com/dispatch_table.h"

namespace com {

HRESULT VersionCheck::get_Version(int32_t* version) {
    if (!version) {
        return E_POINTER;
    }
    *version = kModuleVersion;
    return S_OK;
}

HRESULT VersionCheck::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    static const DispatchTable<VersionCheck> table{
        {kDispidVersion, Method<&VersionCheck::get_Version>},
    };
    return table.Invoke(*this, dispid, args, result);
}

void* VersionCheck::FindInterface(const IID& iid) {
    // Both identifiers give the same interface pointer; any other identifier gives null.
    return iid == iid_ || iid == IID_IDispatch ? static_cast<IVersionCheck*>(this) : nullptr;
}

}  // namespace com
