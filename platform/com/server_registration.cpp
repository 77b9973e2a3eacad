/*
 * Writes and removes the class-store entries of every class a ComModule serves, inside one
 * registry transaction. RegisterServer finds the module's own file from an address inside it. For
 * each class it then removes the old keys with Unregister and writes fresh ones with Register, and
 * the first class that fails aborts the whole transaction. UnregisterServer removes the keys of
 * every class the same way.
 */
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/com/com_log.h"
#include "platform/com/com_module.h"
#include "platform/registry/transaction.h"

namespace com {
namespace {

constexpr registry::Hive kClasses = registry::Hive::ClassesRoot;

// MiscStatus of the controls: recompose on resize, can't link inside, inside-out, activate
// when visible, set client site first.
constexpr const char* kControlMiscStatus = "131473";

// Creates the key and, when `value` is given, sets its default value.
bool Key(registry::Transaction& store, const std::string& path, const char* value = nullptr) {
    // The empty value name is the key's default value; when creating the key fails, no value is
    // written.
    return store.CreateKey(kClasses, path) &&
           (!value || store.WriteValue(kClasses, path, "", std::string(value)));
}

std::string ClassKey(const ComClass& served) {
    return "CLSID\\" + ToString(served.clsid);
}

// Deleting before writing leaves no stale subkey behind, such as a Version key that Register would
// now skip.
void Unregister(registry::Transaction& store, const ComClass& served) {
    store.DeleteKey(kClasses, served.prog_id + ".1");
    store.DeleteKey(kClasses, served.prog_id);
    store.DeleteKey(kClasses, ClassKey(served));
}

// Writes the version-dependent ProgID, the version-independent ProgID and the CLSID key; the &&
// chain stops at the first failed write. For prog_id "Comtest.Pinger", "Comtest.Pinger.1\CLSID"
// and "Comtest.Pinger\CLSID" both hold the class id, and "Comtest.Pinger\CurVer" holds
// "Comtest.Pinger.1".
bool Register(registry::Transaction& store, const ComClass& served, const GUID& type_library,
              const std::string& path) {
    const std::string clsid = ToString(served.clsid);
    const std::string current = served.prog_id + ".1";
    const std::string key = ClassKey(served);
    const char* description = served.description.c_str();
    bool ok = Key(store, current, description) && Key(store, current + "\\CLSID", clsid.c_str()) &&
              Key(store, served.prog_id, description) &&
              Key(store, served.prog_id + "\\CLSID", clsid.c_str()) &&
              Key(store, served.prog_id + "\\CurVer", current.c_str()) &&
              Key(store, key, description) && Key(store, key + "\\ProgID", current.c_str()) &&
              Key(store, key + "\\VersionIndependentProgID", served.prog_id.c_str()) &&
              (!served.programmable || Key(store, key + "\\Programmable")) &&
              Key(store, key + "\\InprocServer32", path.c_str()) &&
              store.WriteValue(kClasses, key + "\\InprocServer32", "ThreadingModel",
                               std::string("Apartment")) &&
              Key(store, key + "\\TypeLib", ToString(type_library).c_str()) &&
              (!served.versioned || Key(store, key + "\\Version", "1.0"));
    if (ok && served.control) {
        // The toolbox entry is the module path, a comma and the bitmap number, as in
        // "/path/module.so, 103".
        const std::string bitmap = path + ", " + std::to_string(served.toolbox_bitmap);
        ok = Key(store, key + "\\Control") && Key(store, key + "\\Insertable") &&
             Key(store, key + "\\ToolboxBitmap32", bitmap.c_str()) &&
             (served.versioned ? Key(store, key + "\\MiscStatus", "0") &&
                                     Key(store, key + "\\MiscStatus\\1", kControlMiscStatus)
                               : Key(store, key + "\\MiscStatus", kControlMiscStatus));
    }
    return ok;
}

}  // namespace

HRESULT RegisterServer(const ComModule& module, const void* anchor) {
    Dl_info info{};
    std::error_code error;
    std::filesystem::path path;
    // `anchor` must be an address inside the module being registered: dladdr maps it to the file
    // it was loaded from, and canonical makes that path absolute and resolves links.
    if (dladdr(anchor, &info) && info.dli_fname) {
        path = std::filesystem::canonical(info.dli_fname, error);
    }
    if (path.empty() || error) {
        Log().Add(DebugError, "DllRegisterServer - %s: cannot find the module's file",
                  module.name.c_str());
        return SELFREG_E_CLASS;
    }
    // One transaction: a process registering the same module meanwhile sees the keys of one
    // registration whole, and a failure leaves the store as it was.
    std::string failed;
    const bool done = registry::Transaction::Run([&](registry::Transaction& store) {
        for (const ComClass& served : module.Served()) {
            Unregister(store, served);
            if (!Register(store, served, module.type_library, path.string())) {
                // Recorded so the log names the class; it stays empty when Run fails for another
                // reason, and the log then says "its classes".
                failed = served.prog_id;
                return false;
            }
        }
        return true;
    });
    if (!done) {
        Log().Add(DebugError, "DllRegisterServer - %s: cannot register %s", module.name.c_str(),
                  failed.empty() ? "its classes" : failed.c_str());
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT UnregisterServer(const ComModule& module) {
    const bool done = registry::Transaction::Run([&](registry::Transaction& store) {
        for (const ComClass& served : module.Served()) {
            Unregister(store, served);
        }
        return true;
    });
    if (!done) {
        Log().Add(DebugError, "DllUnregisterServer - %s: cannot write the store",
                  module.name.c_str());
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

}  // namespace com
