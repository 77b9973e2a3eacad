/*
 * Exposes a module's classes to the loader. Served appends the version-check object to the
 * declared classes, GetClassObject wraps the matching class's creation function in a class
 * factory, and CanUnloadNow asks the module lock.
 */
#include "platform/com/com_module.h"

#include "platform/com/module_lock.h"
#include "platform/com/version_check.h"

namespace com {

std::vector<ComClass> ComModule::Served() const {
    std::vector<ComClass> served = classes;
    const std::string& prog_id = version_check.prog_id;
    const IID iid = version_check.iid;
    // The description is the text after the last dot, e.g. "Pen.PenVerCheck" gives "PenVerCheck
    // Class". Without a dot, rfind's npos plus one wraps to 0, which keeps the whole ProgID.
    served.push_back(ComClass{version_check.clsid, prog_id,
                              prog_id.substr(prog_id.rfind('.') + 1) + " Class", false, 0,
                              [iid](IUnknown* outer, const IID& wanted, void** out) {
                                  return CreateInstance<VersionCheck>(outer, wanted, out, iid);
                              }});
    return served;
}

HRESULT GetClassObject(const ComModule& module, const CLSID& clsid, const IID& iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    for (ComClass& served : module.Served()) {
        if (served.clsid == clsid) {
            return MakeObject<ClassFactory>(std::move(served.create))->QueryInterface(iid, out);
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CanUnloadNow() {
    return module_lock::Count() == 0 ? S_OK : S_FALSE;
}

}  // namespace com
