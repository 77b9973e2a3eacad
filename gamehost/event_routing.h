#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamehost/frame_windows.h"
#include "gamehost/gui_atl.h"
#include "gamehost/program_settings.h"
#include "lobby/lobby_interfaces.h"
#include "logging/logging.h"
#include "platform/com/com_ptr.h"
#include "platform/com/sink_table.h"
#include "tabula1/gui/tabula1_interfaces.h"

namespace gamehost {

// The main frame's routing of the events of the table, room and desk controls: each event
// becomes calls on the other controls and a change of the host shown. Every call on a control
// checks its result (a failure throws com::ComError, which the sink table logs). Runs on the
// window thread.
class EventRouter : public ChatFrame {
  public:
    // Control identifiers of the sink table: the table, and the room or the desk.
    static constexpr int kTableControl = 0;
    static constexpr int kLobbyControl = 1;

    EventRouter(ProgramSettings& settings, FrameWindows& windows, GuiATL& gui);

    // The controls made by the start-up; at most one of room and desk. `chat` sends the room's
    // chat lines (null: none).
    void SetControls(com::ComPtr<ITabula2> table, com::ComPtr<IRoom> room, com::ComPtr<IDesk> desk,
                     com::ComPtr<IRoomChat> chat);
    // The sink table's lines: the table's events and those of the room or the desk.
    std::vector<com::SinkEntry> SinkEntries();

    ITabula2* table() const override { return table_.get(); }
    IRoom* room() const override { return room_.get(); }
    IDesk* desk() const { return desk_.get(); }
    FrameWindows& windows() const override { return windows_; }
    bool skip_wait_dialog() const { return skip_wait_dialog_; }

    // Room 1.
    void OnOpenTable(const std::string& table_name, uint16_t room_flags, int16_t rubber);
    // Room 8, desk 4.
    void OnOpenTableKibitz(const std::string& table_name, uint16_t room_flags, int16_t reconnecting,
                           int16_t reconnect_seat, int16_t kibitz_mode);
    // Desk 2.
    void OnOpenDeskTable(const std::string& table_name, uint16_t room_flags);
    // Room 2, table 6 (whose third argument the table names a mode).
    void OnRequestToJoinTable(const std::string& table_name, int16_t seat, uint16_t room_flags,
                              int16_t set_up, int16_t rubber);
    // Room 3.
    void OnKibitzTable(const std::string& table_name, int16_t seat, uint16_t room_flags,
                       int16_t rubber);
    // Room 7.
    void OnShowTable();
    // Room 10, desk 5.
    void OnShowLobby();
    // Table 1.
    void OnLeaveTable();
    // Table 4.
    void OnMoveToNextRound(const std::string& table_name);
    // Table 5.
    void OnRequestToViewLobby();
    // Table 3, room 4, desk 1.
    void OnRequestToExit();
    // Table 7, room 9, desk 3.
    void OnRequestToMinimize();
    // Table 8.
    void OnRequestToMaximize();
    // Room 6.
    void OnAttachGui();
    // Table 2, room 5.
    void OnRequestToChat(const std::string& message, const std::string& destination);

  private:
    // Joins the table set up for it in `mode`: a refused join is told to the room, a granted one
    // shows the table.
    void JoinSetUpTable(const std::string& table_name, int16_t seat, int16_t mode);
    void TellRoomJoinFailed(const std::string& table_name, int16_t seat);
    // False, with a message and a log line, when the table's channel name would not fit.
    bool TableNameFits(const std::string& table_name, int16_t seat, bool tell_room);
    std::unique_ptr<FrameWindows::WaitWindow> WaitWindowUnlessSkipped();
    void SetUpTable(const std::string& table_name, int16_t rubber);
    void LeaveLobby();
    void SwitchToTable();

    ProgramSettings& settings_;
    FrameWindows& windows_;
    GuiATL& gui_;
    com::ComPtr<ITabula2> table_;
    com::ComPtr<IRoom> room_;
    com::ComPtr<IDesk> desk_;
    com::ComPtr<IRoomChat> chat_;
    bool skip_wait_dialog_ = false;
    Logging log_;
};

}  // namespace gamehost
