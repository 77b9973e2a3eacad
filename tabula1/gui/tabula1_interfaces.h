/*
 * Defines the identifiers of the Tabula1 type library and classes, and the ITabula2 vtable, which
 * also answers late-bound calls through IDispatch. Also defines the dispatch ids of the events the
 * control raises back to its host. The GUID constants are built at compile time by
 * com::GuidLiteral from their registry-format strings.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Tabula1 module: the table control and its version check.

inline constexpr GUID LIBID_TABULA1Lib = com::GuidLiteral("{DBB9F456-D974-11D3-8318-00902775BB4D}");

inline constexpr CLSID CLSID_Tabula2 = com::GuidLiteral("{DBB9F463-D974-11D3-8318-00902775BB4D}");
inline constexpr IID IID_ITabula2 = com::GuidLiteral("{DBB9F462-D974-11D3-8318-00902775BB4D}");
inline constexpr IID DIID__ITabula2Events =
    com::GuidLiteral("{DBB9F464-D974-11D3-8318-00902775BB4D}");

inline constexpr CLSID CLSID_TabulaVerCheck =
    com::GuidLiteral("{EE3BC8DB-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_ITabulaVerCheck =
    com::GuidLiteral("{EE3BC8DA-238C-11D5-B2E7-00D0B70E739B}");

// The table control as the client program calls it. Every method answers S_OK.
class ITabula2 : public IDispatch {
  public:
    // Dispatch ids follow the order of the methods below, from Init at 1 to SetFocusChat at 9. A
    // late-bound caller names a method only by its id, so renumbering these would send its calls
    // to the wrong method.
    static constexpr DISPID kDispidInit = 1;
    static constexpr DISPID kDispidNewTable = 2;
    static constexpr DISPID kDispidJoinTable = 3;
    static constexpr DISPID kDispidPrepareToOpenTable = 4;
    static constexpr DISPID kDispidChatMsg = 5;
    static constexpr DISPID kDispidSetDeskGui = 6;
    static constexpr DISPID kDispidSetKibitzMode = 7;
    static constexpr DISPID kDispidRefresh = 8;
    static constexpr DISPID kDispidSetFocusChat = 9;

    virtual HRESULT Init(std::string room_name, int16_t tournament_room, std::string user_name,
                         std::string server_address, int16_t player_mode, std::string partner_name,
                         std::string table_name, int16_t spades, int16_t vugraph, int16_t hearts,
                         int16_t rubber) = 0;
    virtual HRESULT NewTable(std::string table_name, int16_t is_reconnect_player,
                             int16_t direction_reconnect) = 0;
    // Because the return value carries no outcome, the join's answer comes back through result.
    virtual HRESULT JoinTable(std::string table_name, int16_t direction, int16_t mode,
                              int32_t* result) = 0;
    virtual HRESULT PrepareToOpenTable() = 0;
    virtual HRESULT ChatMsg(std::string message, std::string from, std::string to) = 0;
    virtual HRESULT SetDeskGui() = 0;
    virtual HRESULT SetKibitzMode(int16_t mode) = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT SetFocusChat() = 0;

  protected:
    // Protected and non-virtual, so code holding an ITabula2 pointer cannot delete the object; its
    // lifetime runs through IUnknown's reference counting.
    ~ITabula2() = default;
};

// Events of the table control, raised through IDispatch::Invoke.
namespace tabula1_events {
// Event ids count from 1 in their own space, apart from the method ids above.
inline constexpr DISPID kOnLeaveTable = 1;
inline constexpr DISPID kOnRequestToChat = 2;
inline constexpr DISPID kOnRequestToExit = 3;
// (table name)
inline constexpr DISPID kOnMoveToNextRound = 4;
inline constexpr DISPID kOnRequestToViewLobby = 5;
// (table name, direction, mode, do-init, rubber)
inline constexpr DISPID kOnRequestToJoinTable = 6;
inline constexpr DISPID kOnRequestToMinimize = 7;
inline constexpr DISPID kOnRequestToMaximize = 8;
}  // namespace tabula1_events
