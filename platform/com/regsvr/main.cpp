/*
 * Command-line front end that registers or unregisters each named module through
 * RegisterModuleFile or UnregisterModuleFile and reports the outcome per module.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/com/module_loader.h"

// regsvr [/u] module...
// Registers (or with /u unregisters) each module through its exports; exits with 1 when any
// fails, 2 on bad usage.
int main(int argc, char** argv) {
    bool unregister = false;
    int first = 1;
    // Only the first argument can be the switch, in either case; a "/u" further on is taken as a
    // module name.
    if (argc > 1 && (std::strcmp(argv[1], "/u") == 0 || std::strcmp(argv[1], "/U") == 0)) {
        unregister = true;
        first = 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: regsvr [/u] module...\n");
        return 2;
    }
    int status = 0;
    for (int i = first; i < argc; ++i) {
        const std::filesystem::path module = std::filesystem::absolute(argv[i]);
        HRESULT hr =
            unregister ? com::UnregisterModuleFile(module) : com::RegisterModuleFile(module);
        if (FAILED(hr)) {
            std::fprintf(stderr, "regsvr: cannot %s %s (0x%08X)\n",
                         unregister ? "unregister" : "register", module.c_str(),
                         static_cast<uint32_t>(hr));
            status = 1;
            // A failure marks the exit status, but the remaining modules are still tried.
            continue;
        }
        std::printf("%s %s\n", unregister ? "Unregistered" : "Registered", module.c_str());
    }
    return status;
}
