/*
 * Checks that each module the client loads answers the required version, through a set of
 * replaceable reading functions, and builds the text shown when any fails. MachineVersions
 * supplies the real readers and ClientModules is the fixed list, checked in order. FailedModules
 * asks each entry by its source and collects the lines of those whose version differs.
 * ReinstallMessage puts those lines under the reinstall request.
 */
#include "gamehost/module_checks.h"

#include <exception>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/callpad/callpad_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/hallview/hallview_interfaces.h"
#include "controls/roomgrid/roomgrid_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/tallyview/tallyview_interfaces.h"
#include "lobby/lobby_interfaces.h"
#include "logging/logging.h"
#include "platform/com/com_ptr.h"
#include "platform/com/creation.h"
#include "platform/com/version_check.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "wirelink/wirelink.h"

namespace gamehost {

namespace {

// A failure to create the object, a null result, a failed Version read and a thrown exception all
// give -1, which never equals the required version.
int32_t CreatedObjectVersion(const CLSID& clsid, const IID& iid) {
    try {
        void* out = nullptr;
        if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, iid, &out)) || !out) {
            return -1;
        }
        // The created pointer is handed to ComPtr with Adopt, taking over the reference
        // CoCreateInstance returned.
        const auto check = com::ComPtr<IVersionCheck>::Adopt(static_cast<IVersionCheck*>(out));
        int32_t version = -1;
        return SUCCEEDED(check->get_Version(&version)) ? version : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

VersionServices MachineVersions() {
    return {&CreatedObjectVersion, &GetCommVersion, &GetLoggingVersion};
}

const std::vector<ModuleCheck>& ClientModules() {
    using Source = ModuleCheck::Source;
    // Built once on first use; the Comm and Logging entries carry empty class and interface ids,
    // which FailedModules never reads for them.
    static const std::vector<ModuleCheck> modules{
        {"Cardfan.dll\n", Source::Object, CLSID_CardfanVerCheck, IID_ICardfanVerCheck},
        {"Wirelink.dll\n", Source::Comm, {}, {}},
        {"Lobby.dll\n", Source::Object, CLSID_LobbyVerCheck, IID_ILobbyVerCheck},
        {"Tabula.dll\n", Source::Object, CLSID_TabulaVerCheck, IID_ITabulaVerCheck},
        {"Logging.dll\n", Source::Logging, {}, {}},
        {"Tallyview.dll\n", Source::Object, CLSID_TallyviewVerCheck, IID_ITallyviewVerCheck},
        {"Callpad.dll\n", Source::Object, CLSID_CallpadVerCheck, IID_ICallpadVerCheck},
        {"Auctrail.dll\n", Source::Object, CLSID_AuctrailVerCheck, IID_IAuctrailVerCheck},
        {"Hallview.dll\n", Source::Object, CLSID_HallviewVerCheck, IID_IHallviewVerCheck},
        {"Roomgrid.dll\n", Source::Object, CLSID_RoomgridVerCheck, IID_IRoomgridVerCheck},
        {"Seatcard.dll\n", Source::Object, CLSID_ScVerCheck, IID_IScVerCheck},
    };
    return modules;
}

std::string FailedModules(const VersionServices& versions) {
    std::string lines;
    try {
        for (const ModuleCheck& module : ClientModules()) {
            // Stays -1 if the source matches no case.
            long version = -1;
            switch (module.source) {
                case ModuleCheck::Source::Object:
                    version = versions.object_version(module.clsid, module.iid);
                    break;
                case ModuleCheck::Source::Comm:
                    version = versions.comm_version();
                    break;
                case ModuleCheck::Source::Logging:
                    version = versions.logging_version();
                    break;
            }
            if (version != kRequiredModuleVersion) {
                lines += module.line;
                // Each line already ends in a newline, so this adds an empty line after it: a
                // failing Wirelink entry gives the module's line followed by a blank line.
                lines += "\n";
            }
        }
    } catch (const std::exception&) {
        // A throw stops the loop; lines already collected are kept and this one follows them.
        lines += "Unknown Error\n";
    }
    return lines;
}

std::string ReinstallMessage(const std::string& failed_lines) {
    return "Quillory has detected a problem with your client, please reinstall it. If the problem "
           "persists please contact Quillory and provide them with the following information:\n" +
           failed_lines;
}

}  // namespace gamehost
