#pragma once

#include <cstdint>
#include <string>

#include "controls/roomgrid/roomgrid_interfaces.h"
#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Hallview module: the lobby list, which shows the tables of a
// room through an embedded table list and its players beside them.

inline constexpr GUID LIBID_HALLVIEWLib =
    com::GuidLiteral("{CE89EF63-0732-11D5-B9A9-00508B5B9FD9}");

inline constexpr CLSID CLSID_Lobby = com::GuidLiteral("{CE89EF70-0732-11D5-B9A9-00508B5B9FD9}");
inline constexpr IID IID_ILobby = com::GuidLiteral("{CE89EF6F-0732-11D5-B9A9-00508B5B9FD9}");
inline constexpr IID DIID__ILobbyEvents =
    com::GuidLiteral("{CE89EF71-0732-11D5-B9A9-00508B5B9FD9}");

inline constexpr CLSID CLSID_HallviewVerCheck =
    com::GuidLiteral("{EE3BC8E3-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_IHallviewVerCheck =
    com::GuidLiteral("{EE3BC8E2-238C-11D5-B2E7-00D0B70E739B}");

// One player of the room. The two texts (UTF-8, null for none) stay the caller's.
struct PlayerItemInfo {
    const char* zsName;
    const char* zsCountry;
    uint8_t bIsTournamentDirector;
    uint8_t bIsTeacher;
    uint8_t bIsHelper;
    uint8_t bIsQLWorker;
    uint8_t bIsNewComer;
    uint8_t bIsRobot;
    uint8_t bIsTopPlayer;
    uint8_t bIsFriend;
    uint8_t bIsUndesirable;
    // 0 seated at a table, 1 to 5 watching, other values neither.
    int32_t modeKibitz;
};

// The lobby list. Methods return S_OK.
class ILobby : public IDispatch {
  public:
    static constexpr DISPID kDispidRefresh = 1;
    static constexpr DISPID kDispidAddTable = 2;
    static constexpr DISPID kDispidAddPlayer = 3;
    static constexpr DISPID kDispidSetSpades = 4;

    virtual HRESULT Refresh() = 0;
    // Hands the table to the embedded table list.
    virtual HRESULT AddTable(tagTABLEINFO tableInfo) = 0;
    // Appends a row unless the player is a robot.
    virtual HRESULT AddPlayer(PlayerItemInfo pPlayer) = 0;
    virtual HRESULT SetSpades(int32_t bSpades) = 0;

  protected:
    ~ILobby() = default;
};

// Events of the lobby list, raised through IDispatch::Invoke.
namespace hallview_events {
// The Close button was pressed; no arguments.
inline constexpr DISPID kOnClose = 1;
// A player row was clicked: the player's name (String, at most 13 characters).
inline constexpr DISPID kOnSelect = 2;
}  // namespace hallview_events
