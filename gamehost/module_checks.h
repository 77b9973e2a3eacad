#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/guid.h"

namespace gamehost {

// How the start-up reads the versions of the client's modules; tests give their own.
struct VersionServices {
    // Creates the version-check object and reads its Version; -1 when it cannot.
    std::function<int32_t(const CLSID& clsid, const IID& iid)> object_version;
    std::function<long()> comm_version;
    std::function<long()> logging_version;
};

// One module of the client and how its version is read.
struct ModuleCheck {
    enum class Source { Object, Comm, Logging };
    // The line the failure message names it by.
    const char* line;
    Source source;
    CLSID clsid;
    IID iid;
};

// The version every module answers.
inline constexpr int32_t kRequiredModuleVersion = 3;

// The versions of this machine: version-check objects created by class through the component
// layer, the communications and logging libraries asked directly.
VersionServices MachineVersions();

// The client's modules, in the order they are checked.
const std::vector<ModuleCheck>& ClientModules();

// The lines of the modules whose version is not 3, each followed by an empty line ("Unknown
// Error" when the checks themselves fail); empty when every module passes.
std::string FailedModules(const VersionServices& versions);

// The message shown for failed modules.
std::string ReinstallMessage(const std::string& failed_lines);

}  // namespace gamehost
