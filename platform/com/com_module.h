#pragma once

#include <string>
#include <vector>

#include "platform/com/class_factory.h"
#include "platform/com/guid.h"

namespace com {

// One class a component module serves.
struct ComClass {
    CLSID clsid;
    // Version-independent ProgID, "<Module>.<Class>"; "<ProgID>.1" names the current version.
    std::string prog_id;
    // "<Class> Class".
    std::string description;
    // A control is also registered with Control, Insertable, ToolboxBitmap32 (this module's
    // bitmap `toolbox_bitmap`) and MiscStatus.
    bool control = false;
    int toolbox_bitmap = 101;
    CreateFunction create;
    // Registered Programmable.
    bool programmable = true;
    // Registered with a Version "1.0" key and, as a control, MiscStatus "0" with its value in
    // the subkey "1"; otherwise without Version and with the value in MiscStatus itself.
    bool versioned = false;
};

// The module's version-check object: its class, its interface and its ProgID
// ("<Module>.<Module>VerCheck").
struct VersionCheckClass {
    CLSID clsid;
    IID iid;
    std::string prog_id;
};

// What a component module serves; QUILLORY_COM_SERVER makes the module's exports from it.
struct ComModule {
    std::string name;
    GUID type_library;  // version 1.0
    std::vector<ComClass> classes;
    VersionCheckClass version_check;

    // The classes, then the version-check object as a class.
    std::vector<ComClass> Served() const;
};

// The bodies of the four exports. `anchor` is any address inside the module, to find its file.
HRESULT RegisterServer(const ComModule& module, const void* anchor);
HRESULT UnregisterServer(const ComModule& module);
HRESULT GetClassObject(const ComModule& module, const CLSID& clsid, const IID& iid, void** out);
HRESULT CanUnloadNow();

}  // namespace com

// The exports of a component module, from `describe`, a function that returns the module's
// `const com::ComModule&`. Use once in one source file of the module.
#define QUILLORY_COM_SERVER(describe)                                                 \
    extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {   \
        static const char anchor = 0;                                                 \
        return com::RegisterServer(describe(), &anchor);                              \
    }                                                                                 \
    extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() { \
        return com::UnregisterServer(describe());                                     \
    }                                                                                 \
    extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(      \
        const CLSID& clsid, const IID& iid, void** out) {                             \
        return com::GetClassObject(describe(), clsid, iid, out);                      \
    }                                                                                 \
    extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {     \
        return com::CanUnloadNow();                                                   \
    }
