#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/com/com_log.h"
#include "platform/com/com_module.h"
#include "platform/registry/registry_store.h"

namespace com {
namespace {

constexpr registry::Hive kClasses = registry::Hive::ClassesRoot;

// MiscStatus of the controls: recompose on resize, can't link inside, inside-out, activate
// when visible, set client site first.
constexpr const char* kControlMiscStatus = "131473";

// Creates the key and, when `value` is given, sets its default value.
bool Key(const std::string& path, const char* value = nullptr) {
    return registry::CreateKey(kClasses, path) &&
           (!value || registry::WriteValue(kClasses, path, "", std::string(value)));
}

bool Value(const std::string& path, const char* name, const std::string& value) {
    return registry::WriteValue(kClasses, path, name, value);
}

std::string ClassKey(const ComClass& served) {
    return "CLSID\\" + ToString(served.clsid);
}

void Unregister(const ComClass& served) {
    registry::DeleteKey(kClasses, served.prog_id + ".1");
    registry::DeleteKey(kClasses, served.prog_id);
    registry::DeleteKey(kClasses, ClassKey(served));
}

bool Register(const ComClass& served, const GUID& type_library, const std::string& path) {
    const std::string clsid = ToString(served.clsid);
    const std::string current = served.prog_id + ".1";
    const std::string key = ClassKey(served);
    const char* description = served.description.c_str();
    bool ok = Key(current, description) && Key(current + "\\CLSID", clsid.c_str()) &&
              Key(served.prog_id, description) && Key(served.prog_id + "\\CLSID", clsid.c_str()) &&
              Key(served.prog_id + "\\CurVer", current.c_str()) && Key(key, description) &&
              Key(key + "\\ProgID", current.c_str()) &&
              Key(key + "\\VersionIndependentProgID", served.prog_id.c_str()) &&
              Key(key + "\\Programmable") && Key(key + "\\InprocServer32", path.c_str()) &&
              Value(key + "\\InprocServer32", "ThreadingModel", "Apartment") &&
              Key(key + "\\TypeLib", ToString(type_library).c_str()) &&
              Key(key + "\\Version", "1.0");
    if (ok && served.control) {
        const std::string bitmap = path + ", " + std::to_string(served.toolbox_bitmap);
        ok = Key(key + "\\Control") && Key(key + "\\Insertable") &&
             Key(key + "\\ToolboxBitmap32", bitmap.c_str()) && Key(key + "\\MiscStatus", "0") &&
             Key(key + "\\MiscStatus\\1", kControlMiscStatus);
    }
    return ok;
}

}  // namespace

HRESULT RegisterServer(const ComModule& module, const void* anchor) {
    Dl_info info{};
    std::error_code error;
    std::filesystem::path path;
    if (dladdr(anchor, &info) && info.dli_fname) {
        path = std::filesystem::canonical(info.dli_fname, error);
    }
    if (path.empty() || error) {
        Log().Add(DebugError, "DllRegisterServer - %s: cannot find the module's file",
                  module.name.c_str());
        return SELFREG_E_CLASS;
    }
    const std::vector<ComClass> served_classes = module.Served();
    for (const ComClass& served : served_classes) {
        Unregister(served);
        if (!Register(served, module.type_library, path.string())) {
            for (const ComClass& written : served_classes) {
                Unregister(written);
            }
            Log().Add(DebugError, "DllRegisterServer - %s: cannot register %s", module.name.c_str(),
                      served.prog_id.c_str());
            return SELFREG_E_CLASS;
        }
    }
    return S_OK;
}

HRESULT UnregisterServer(const ComModule& module) {
    for (const ComClass& served : module.Served()) {
        Unregister(served);
    }
    return S_OK;
}

}  // namespace com
