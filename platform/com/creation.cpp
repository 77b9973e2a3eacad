/*
 * Resolves and creates classes through the registry's classes root. A ProgID maps to a class
 * through its CLSID key, and a class maps to the path of its in-process module, which is loaded
 * and asked for its class factory. Each lookup that finds nothing logs a debug error before
 * returning its failure code.
 */
#include "platform/com/creation.h"

#include <string>

#include "platform/com/class_factory.h"
#include "platform/com/com_log.h"
#include "platform/com/com_ptr.h"
#include "platform/com/module_loader.h"
#include "platform/registry/registry_store.h"

namespace {

// The default value of a key of HKEY_CLASSES_ROOT, when it is a text.
std::optional<std::string> DefaultText(const std::string& path) {
    return registry::ReadText(registry::Hive::ClassesRoot, path, "");
}

}  // namespace

HRESULT CLSIDFromProgID(std::string_view prog_id, CLSID* clsid) {
    if (!clsid) {
        return E_POINTER;
    }
    std::optional<GUID> parsed;
    // An empty ProgID, or one holding a backslash, would read some other key, so it is treated as
    // unregistered.
    if (!prog_id.empty() && prog_id.find('\\') == std::string_view::npos) {
        std::optional<std::string> text = DefaultText(std::string(prog_id) + "\\CLSID");
        parsed = text ? com::ParseGuid(*text) : std::nullopt;
    }
    if (!parsed) {
        com::Log().Add(DebugError, "CLSIDFromProgID - %.*s is not registered",
                       static_cast<int>(prog_id.size()), prog_id.data());
        return CO_E_CLASSSTRING;
    }
    *clsid = *parsed;
    return S_OK;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                         void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    const std::string name = com::ToString(clsid);
    // Only in-process servers are looked up. A context without that bit fails as not registered,
    // e.g. CLSCTX_LOCAL_SERVER alone.
    std::optional<std::string> path = (context & CLSCTX_INPROC_SERVER)
                                          ? DefaultText("CLSID\\" + name + "\\InprocServer32")
                                          : std::nullopt;
    if (!path) {
        com::Log().Add(DebugError, "CoCreateInstance - %s is not registered", name.c_str());
        return REGDB_E_CLASSNOTREG;
    }
    const com::LoadedModule* module = com::LoadModule(*path);
    if (!module) {
        return CO_E_DLLNOTFOUND;
    }
    com::ComPtr<IClassFactory> factory;
    HRESULT hr = module->get_class_object(clsid, IID_IClassFactory, factory.PutVoid());
    if (FAILED(hr) || !factory) {
        com::Log().Add(DebugError, "CoCreateInstance - %s does not serve %s", path->c_str(),
                       name.c_str());
        // A success that yields no factory is reported as the class being unavailable, not as
        // success.
        return FAILED(hr) ? hr : CLASS_E_CLASSNOTAVAILABLE;
    }
    return factory->CreateInstance(outer, iid, out);
}

HRESULT CoCreateInstance(std::string_view prog_id, IUnknown* outer, uint32_t context,
                         const IID& iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(prog_id, &clsid);
    // *out stays null when the ProgID does not resolve.
    return FAILED(hr) ? hr : CoCreateInstance(clsid, outer, context, iid, out);
}
