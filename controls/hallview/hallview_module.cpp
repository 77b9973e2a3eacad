/*
 * Describes the Hallview COM server to the platform: its library id, the creatable Lobby class
 * with its factory, and the version-check class.
 */
#include "controls/hallview/lobby.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeHallview() {
    // Built once on first call and kept for the life of the program, so every caller gets the same
    // descriptor.
    static const com::ComModule module{
        "Hallview",
        LIBID_HALLVIEWLib,
        {{CLSID_Lobby, "Hallview.Lobby", "Lobby Class", true, 101,
          &com::CreateInstance<hallview::Lobby>}},
        {CLSID_HallviewVerCheck, IID_IHallviewVerCheck, "Hallview.HallviewVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeHallview)
