#pragma once

#include <filesystem>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace com {

// The exports of a loaded component module.
struct LoadedModule {
    HRESULT (*register_server)();
    HRESULT (*unregister_server)();
    HRESULT (*get_class_object)(const CLSID& clsid, const IID& iid, void** out);
    HRESULT (*can_unload_now)();
};

// Loads the component module at `path` once per process and keeps it loaded. Null (and a log
// line) unless `path` is an absolute path to a regular file that loads and has the four exports.
const LoadedModule* LoadModule(const std::filesystem::path& path);

// Registers or unregisters the module at `path` (made absolute against the current folder)
// through its exports, in the store of this process. CO_E_DLLNOTFOUND when it cannot be loaded.
HRESULT RegisterModuleFile(const std::filesystem::path& path);
HRESULT UnregisterModuleFile(const std::filesystem::path& path);

}  // namespace com
