/*
 * Describes the COM server once, in a function-local static: its type library, the RoomgridX class
 * made through com::CreateInstance, and the version-check class. QUILLORY_COM_SERVER exports that
 * description.
 */
#include "controls/roomgrid/roomgrid_x.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeRoomgrid() {
    static const com::ComModule module{
        "Roomgrid",
        LIBID_ROOMGRIDLib,
        {{CLSID_RoomgridX, "Roomgrid.RoomgridX", "RoomgridX Class", true, 101,
          &com::CreateInstance<roomgrid::RoomgridX>, false}},
        {CLSID_RoomgridVerCheck, IID_IRoomgridVerCheck, "Roomgrid.RoomgridVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeRoomgrid)
