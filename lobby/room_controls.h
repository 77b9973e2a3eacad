#pragma once

#include <memory>
#include <vector>

#include "controls/common/event_control.h"
#include "lobby/lobby_interfaces.h"
#include "lobby/room_session.h"
#include "lobby/room_widget.h"

namespace lobby {

// What the room and the desk share: the session, its window, the room's chat and the raising
// of events after the call that caused them has returned.
template <class Interface>
class LobbyControl : public controls::EventControl<Interface, RoomWidget, IRoomChat> {
    using Base = controls::EventControl<Interface, RoomWidget, IRoomChat>;

  public:
    LobbyControl(RoomSession::Kind kind, const IID& iid, const IID& events_iid);

    HRESULT AttachGui(BaseGui* gui) override;
    HRESULT SendChat(std::string text, std::string to) override;

  protected:
    void* FindInterface(const IID& iid) override;
    RoomWidget* MakeWidget() override;

    HRESULT OpenSession(OpenArgs args);
    // Raises the events one by one from the window thread's loop, in order; those still waiting
    // when the control goes are dropped.
    void Raise(std::vector<RoomEvent> events);
    RoomSession& session() { return *session_; }

  private:
    std::shared_ptr<RoomSession> session_;
};

// "Lobby.Room": the room.
class CRoom : public LobbyControl<IRoom> {
  public:
    CRoom();

    HRESULT Open(std::string room_name, int16_t room_flags, std::string user, std::string password,
                 std::string server, int16_t player_mode, std::string partner, int16_t o, int16_t i,
                 int16_t c, int16_t z, int16_t spades, int16_t vugraph, int16_t hearts) override;
    HRESULT PresetJoin(std::string table_name, int16_t seat, int16_t mode) override;
    HRESULT PresetOpen() override;
    HRESULT Show() override;
    HRESULT Chat(std::string text, std::string from, std::string to) override;
    HRESULT JoinRequested(std::string table_name, int16_t seat) override;
    HRESULT JoinFailed(std::string table_name, int16_t seat) override;
    HRESULT NextRound(std::string table_name) override;
    HRESULT ViewLobby() override;
    HRESULT Hide() override;
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;
};

// "Lobby.Desk": the desk of a tournament player.
class CDesk : public LobbyControl<IDesk> {
  public:
    CDesk();

    HRESULT Open(std::string room_name, int16_t room_flags, std::string user, std::string password,
                 std::string server, int16_t player_mode, std::string partner, int16_t o, int16_t i,
                 int16_t c, int16_t z, int16_t spades, int16_t vugraph, int16_t hearts) override;
    HRESULT NextRound(std::string table_name) override;
    HRESULT Show() override;
    HRESULT Hide() override;
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;
};

}  // namespace lobby
