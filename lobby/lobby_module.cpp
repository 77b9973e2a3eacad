/*
 * Registers the Lobby component library, with the creatable Room and Desk classes and the version
 * check class, in one function-local module built on first use.
 */
#include "lobby/room_controls.h"
#include "platform/com/com_module.h"

namespace {

const com::ComModule& DescribeLobby() {
    static const com::ComModule module{
        "Lobby",
        LIBID_LOBBYLib,
        {{CLSID_Room, "Lobby.Room", "Room Class", true, 101, &com::CreateInstance<lobby::CRoom>},
         {CLSID_Desk, "Lobby.Desk", "Desk Class", true, 101, &com::CreateInstance<lobby::CDesk>}},
        {CLSID_LobbyVerCheck, IID_ILobbyVerCheck, "Lobby.LobbyVerCheck"},
    };
    return module;
}

}  // namespace

QUILLORY_COM_SERVER(DescribeLobby)
