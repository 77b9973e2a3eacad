/*
 * Loads component modules with dlopen, caches them by path for the life of the process and drives
 * their registration exports. LoadModule is the single entry point: under a mutex it returns a
 * cached entry or calls Open, which checks the path, loads the file and resolves all four exports
 * before anything is cached. The registration calls make the path absolute first, because Open
 * refuses relative paths.
 */
#include "platform/com/module_loader.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>

#include "platform/com/com_log.h"

namespace com {
namespace {

namespace fs = std::filesystem;

// Stores the symbol cast to the export's function-pointer type; false when dlsym found no such
// name.
template <class Function>
bool Export(void* handle, const char* name, Function* out) {
    *out = reinterpret_cast<Function>(dlsym(handle, name));
    return *out != nullptr;
}

std::optional<LoadedModule> Open(const fs::path& path) {
    std::error_code error;
    if (!path.is_absolute() || !fs::is_regular_file(path, error)) {
        Log().Add(DebugError, "LoadModule - %s is not an absolute path to a file", path.c_str());
        return std::nullopt;
    }
    // RTLD_NOW resolves every symbol at load time, so a module with unresolved imports fails here
    // rather than on a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        Log().Add(DebugError, "LoadModule - Cannot load %s: %s", path.c_str(),
                  reason ? reason : "unknown");
        return std::nullopt;
    }
    LoadedModule module{};
    if (!Export(handle, "DllRegisterServer", &module.register_server) ||
        !Export(handle, "DllUnregisterServer", &module.unregister_server) ||
        !Export(handle, "DllGetClassObject", &module.get_class_object) ||
        !Export(handle, "DllCanUnloadNow", &module.can_unload_now)) {
        Log().Add(DebugError, "LoadModule - %s is no component module", path.c_str());
        // Only a complete module is kept; a handle missing an export is closed again.
        dlclose(handle);
        return std::nullopt;
    }
    return module;
}

HRESULT CallRegistration(const fs::path& path, bool unregister) {
    const LoadedModule* module = LoadModule(fs::absolute(path));
    if (!module) {
        return CO_E_DLLNOTFOUND;
    }
    return unregister ? module->unregister_server() : module->register_server();
}

}  // namespace

const LoadedModule* LoadModule(const fs::path& path) {
    static std::mutex mutex;
    // Allocated and never deleted, so the entries and the pointers handed out stay valid until the
    // process ends.
    static auto* loaded = new std::map<fs::path, LoadedModule>();
    std::lock_guard lock(mutex);
    if (auto found = loaded->find(path); found != loaded->end()) {
        return &found->second;
    }
    std::optional<LoadedModule> module = Open(path);
    if (!module) {
        return nullptr;
    }
    return &loaded->emplace(path, *module).first->second;
}

HRESULT RegisterModuleFile(const fs::path& path) {
    return CallRegistration(path, false);
}

HRESULT UnregisterModuleFile(const fs::path& path) {
    return CallRegistration(path, true);
}

}  // namespace com
