#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "platform/qtkit/manual_hand_over.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/testing/recording_table_gui.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/gui_kibitzer.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/session_channel.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/testing/recording_table_view.h"

namespace table {

// A table for one topic part at a time, without a window: a recording view, dialogs a test
// sets, a session a test opens on a channel that records what is sent, and the real parts.
// Sounds, events and what the outside opens are written as lines.
class FakeTableContext : public TableContext, public TableGuard::Source {
  public:
    FakeTableContext();
    ~FakeTableContext();

    // Opens a session of table `table_name` whose sends land in `sent`; it reports to
    // `session_gui`. An open session is ended first.
    TableC& OpenSession(const std::string& table_name = "3-12");
    // Opens a session with the user seated at `me` among three others and its game made, no
    // board yet.
    TableC& SeatAtGame(Direction me);
    // How many of the messages sent are of `type`.
    size_t SentCount(int32_t type) const;
    // Ends the open session, as the table does when a table ends.
    void EndSession();
    // Delivers a notice to the open session as the transport does: nothing once the session
    // blocked its reception.
    void Deliver(const std::vector<uint8_t>& notice);
    // The window is replaced: a guard taken before tells so.
    void NextWindow() { ++window_generation_; }

    gui_testing::RecordingTableView view;
    dialogs::TableDialogs dialogs;
    engine::Edition edition;
    int room_flags = 0;
    std::string user_name = "ann";
    std::string room_name = "Main Room";
    int player_mode = 0;
    Logging log;
    qtkit::ManualHandOver hand_over;
    gui_testing::RecordingTableGui session_gui;
    std::vector<std::vector<uint8_t>> sent;
    std::unique_ptr<ChatC> chat_session;
    // "Sound(event)", "Fire(dispid)", "Browser(address)", "Process(address)", "File(path)" and
    // "Embed(rectangle)", in order.
    std::vector<std::string> lines;

    SeatRecords seat_records;
    SeatMap seats_by_position;
    TableSettings table_settings;
    OnPaintItems painted{view};
    ShowPlayerTurn turns;
    GuiResultsCtl results;
    GuiAuctrailCtl history_pane;
    GUIkibitzer kibitzer_list{view};
    std::array<std::string, 4> names{};
    TeacherState teacher;
    DealState deal;

    TableView& View() override { return view; }
    const dialogs::TableDialogs& Dialogs() const override { return dialogs; }
    TableC* Session() override { return session_.get(); }
    ChatC* ChatSession() override { return chat_session.get(); }
    const engine::Edition& Edition() const override { return edition; }
    int RoomFlags() const override { return room_flags; }
    const std::string& UserName() const override { return user_name; }
    const std::string& RoomName() const override { return room_name; }
    int PlayerMode() const override { return player_mode; }
    const std::string& Caption() const override;
    Logging& Log() override { return log; }
    qtkit::HandOver& HandOver() override { return hand_over; }
    void PlaySoundEvent(const std::string& event) override;
    void Fire(DISPID dispid, const std::vector<com::Variant>& args = {}) override;
    TableGuard Guard() const override { return TableGuard(alive_, *this); }
    TableGeneration Generation() const override;
    void OpenInBrowser(const std::string& address) override;
    ContentPage::Opener PageProcessOpener() override;
    void OpenFile(const std::string& path) override;
    void EmbedControl(IControlWidget& control, int left, int top, int width, int height) override;
    SeatRecords& seats() override { return seat_records; }
    SeatMap& seat_map() override { return seats_by_position; }
    TableSettings& settings() override { return table_settings; }
    OnPaintItems& paint_items() override { return painted; }
    ShowPlayerTurn& turn_indicators() override { return turns; }
    GuiResultsCtl& results_control() override { return results; }
    GuiAuctrailCtl& auctrail() override { return history_pane; }
    IAuctrail* history() override { return nullptr; }
    IBoardX* board() override { return nullptr; }
    GUIkibitzer& kibitzers() override { return kibitzer_list; }
    std::array<std::string, 4>& seat_names() override { return names; }
    TeacherState& teacher_state() override { return teacher; }
    DealState& deal_state() override { return deal; }
    // The real parts.
    TableParts& parts() { return *parts_; }
    // As the table: a new chat session on the open session's channel, dropped, and the session
    // forgotten after its log line.
    void OpenChat() override;
    void DropChat() override;
    void ForgetSession(const char* line) override;

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    uint64_t window_generation_ = 1;
    std::unique_ptr<TableC> session_;
    bool rx_blocked_ = false;
    SessionChannel chat_channel_;
    // Sessions forgotten inside their own notice, freed with the fake.
    std::vector<std::unique_ptr<TableC>> forgotten_sessions_;
    std::unique_ptr<TableParts> parts_;
};

}  // namespace table
