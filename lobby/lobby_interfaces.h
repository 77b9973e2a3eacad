#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/unknown.h"

class BaseGui;

// The component interfaces of the Lobby module: the room and desk controls and its version
// check.

inline constexpr GUID LIBID_LOBBYLib = com::GuidLiteral("{38F9AFD8-1913-11D4-B230-00508B5BA7F5}");

inline constexpr CLSID CLSID_Room = com::GuidLiteral("{38F9AFE5-1913-11D4-B230-00508B5BA7F5}");
inline constexpr IID IID_IRoom = com::GuidLiteral("{38F9AFE4-1913-11D4-B230-00508B5BA7F5}");
inline constexpr IID DIID__IRoomEvents = com::GuidLiteral("{38F9AFE6-1913-11D4-B230-00508B5BA7F5}");

inline constexpr CLSID CLSID_Desk = com::GuidLiteral("{BA2017D4-79B2-11D4-B262-00508B5BA7F5}");
inline constexpr IID IID_IDesk = com::GuidLiteral("{BA2017D3-79B2-11D4-B262-00508B5BA7F5}");
inline constexpr IID DIID__IDeskEvents = com::GuidLiteral("{38F9AFE6-1913-11D4-B230-00509B5BA7F6}");

inline constexpr CLSID CLSID_LobbyVerCheck =
    com::GuidLiteral("{EE3BC8D9-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_ILobbyVerCheck =
    com::GuidLiteral("{EE3BC8D8-238C-11D5-B2E7-00D0B70E739B}");

inline constexpr IID IID_IRoomChat = com::GuidLiteral("{5C1E7A0B-2D44-4F6E-9B8A-3E2F61D0C7A4}");

// The room control. Texts are strings, the other arguments 16-bit integers. Its methods stand at
// the positions after the dispatch methods by their dispatch ids (id 1 at position 7): ids 2 and
// 6 to 9 are methods the client never calls.
class IRoom : public IDispatch {
  public:
    static constexpr DISPID kDispidOpen = 1;
    static constexpr DISPID kDispidPresetJoin = 3;
    static constexpr DISPID kDispidPresetOpen = 4;
    static constexpr DISPID kDispidShow = 5;
    static constexpr DISPID kDispidChat = 10;
    static constexpr DISPID kDispidJoinRequested = 11;
    static constexpr DISPID kDispidJoinFailed = 12;
    static constexpr DISPID kDispidNextRound = 13;
    static constexpr DISPID kDispidViewLobby = 14;
    static constexpr DISPID kDispidHide = 15;

    // Room name, room flags, user, password, server, player mode, partner, numbers o (port),
    // i (time-out) and C (sockets), z, spades, vugraph, hearts.
    virtual HRESULT Open(std::string room_name, int16_t room_flags, std::string user,
                         std::string password, std::string server, int16_t player_mode,
                         std::string partner, int16_t o, int16_t i, int16_t c, int16_t z,
                         int16_t spades, int16_t vugraph, int16_t hearts) = 0;
    // Before Open: the table is joined (mode 1) or watched (mode 2) once the room is open.
    virtual HRESULT PresetJoin(std::string table_name, int16_t seat, int16_t mode) = 0;
    // Before Open: a new table is opened once the room is open.
    virtual HRESULT PresetOpen() = 0;
    virtual HRESULT Show() = 0;
    virtual HRESULT Chat(std::string text, std::string from, std::string to) = 0;
    virtual HRESULT JoinRequested(std::string table_name, int16_t seat) = 0;
    virtual HRESULT JoinFailed(std::string table_name, int16_t seat) = 0;
    virtual HRESULT NextRound(std::string table_name) = 0;
    virtual HRESULT ViewLobby() = 0;
    virtual HRESULT Hide() = 0;

  protected:
    ~IRoom() = default;
};

// The desk control of a tournament player.
class IDesk : public IDispatch {
  public:
    static constexpr DISPID kDispidOpen = 1;
    static constexpr DISPID kDispidNextRound = 2;
    static constexpr DISPID kDispidShow = 3;
    static constexpr DISPID kDispidHide = 4;

    // The arguments of IRoom::Open.
    virtual HRESULT Open(std::string room_name, int16_t room_flags, std::string user,
                         std::string password, std::string server, int16_t player_mode,
                         std::string partner, int16_t o, int16_t i, int16_t c, int16_t z,
                         int16_t spades, int16_t vugraph, int16_t hearts) = 0;
    virtual HRESULT NextRound(std::string table_name) = 0;
    virtual HRESULT Show() = 0;
    virtual HRESULT Hide() = 0;

  protected:
    ~IDesk() = default;
};

// The room's chat, answered by the room and desk controls: the room channel and the 500s
// received on it live in the control, so the client's chat requests and its GUI reach the
// room's chat session through here.
class IRoomChat : public IUnknown {
  public:
    // The GUI that receives the room's chat lines (not owned; null detaches).
    virtual HRESULT AttachGui(BaseGui* gui) = 0;
    // Sends a chat line from the user to `to`; E_FAIL when the room has no chat session or the
    // line could not be sent.
    virtual HRESULT SendChat(std::string text, std::string to) = 0;

  protected:
    ~IRoomChat() = default;
};

// Events of the room control, raised through IDispatch::Invoke.
namespace lobby::room_events {
// (table name, room flags, rubber)
inline constexpr DISPID kOpenTable = 1;
// (table name, seat, room flags, set up, rubber)
inline constexpr DISPID kJoinTable = 2;
// (table name, seat, room flags, rubber)
inline constexpr DISPID kWatchTable = 3;
inline constexpr DISPID kExit = 4;
// (message, destination)
inline constexpr DISPID kChat = 5;
inline constexpr DISPID kAttachGui = 6;
inline constexpr DISPID kShowTable = 7;
// (table name, room flags, reconnecting, reconnect seat, kibitz mode)
inline constexpr DISPID kOpenTableKibitz = 8;
inline constexpr DISPID kMinimize = 9;
inline constexpr DISPID kShowLobby = 10;
}  // namespace lobby::room_events

// Events of the desk control.
namespace lobby::desk_events {
inline constexpr DISPID kExit = 1;
// (table name, room flags)
inline constexpr DISPID kOpenTable = 2;
inline constexpr DISPID kMinimize = 3;
// As the room's kOpenTableKibitz.
inline constexpr DISPID kOpenTableKibitz = 4;
inline constexpr DISPID kShowLobby = 5;
}  // namespace lobby::desk_events

// Channel names travel in 13-byte fields: at most 12 characters and the terminator.
inline constexpr size_t kMaxChannelNameLength = 12;
