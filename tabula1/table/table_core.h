#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/callpad/callpad_interfaces.h"
#include "logging/logging.h"
#include "platform/com/com_ptr.h"
#include "platform/qtkit/hand_over.h"
#include "sundrykit/sound_player.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/base_table_gui.h"
#include "tabula1/table/content_page.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/gui_kibitzer.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/session_channel.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/table_guard.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/table_view.h"

class CTable;
class QWidget;
class RegistryKey;

namespace table {

struct TableParts;

// What the table control is given from outside; tests replace each.
struct TableServices {
    // Where an ended session is freed; null: the window thread's.
    qtkit::HandOver* hand_over = nullptr;
    // Null: the machine's player.
    sundrykit::SoundPlayer* sounds = nullptr;
    // Called on every new table session before its Init (tests give their channel).
    std::function<void(TableC&)> prepare_session;
    // Makes the table window, which reports to the table while `alive` holds (null: no
    // window). The window calls OnInitTable when it is made and OnDestroy when it ends.
    std::function<QWidget*(CTable& table, std::weak_ptr<bool> alive)> make_window = nullptr;
    // Starts the browser on a page; null: the user's browser.
    ContentPage::Opener open_page = nullptr;
    // Opens a file of the user's data folder with the desktop's opener (no shell); null: the
    // desktop's.
    std::function<void(const std::string& path)> open_file = nullptr;
};

// The state of a table control and its sessions: the window's view and dialogs, the opening
// parameters, the table and chat sessions with their GUI objects, the pieces the topics share
// and the topic parts. It is the context the parts work through.
class TableCore final : public TableContext, public TableGuard::Source {
  public:
    // What the core asks of the control that owns it.
    class Host {
      public:
        // Raises an event of _ITabula2Events.
        virtual void FireEvent(DISPID dispid, const std::vector<com::Variant>& args) = 0;
        // Puts a control's widget on the table window; nothing without a window.
        virtual void EmbedControl(IControlWidget& control, int left, int top, int width,
                                  int height) = 0;
        // A new GUI object that reports to the control.
        virtual std::unique_ptr<BaseTableGui> MakeGui() = 0;

      protected:
        ~Host() = default;
    };

    // Guards report the table gone once `alive` is false or gone.
    TableCore(Host& host, TableServices services, std::weak_ptr<bool> alive);
    ~TableCore();

    // Opening a table: the room and edition, a new table, joining one.
    void Init(std::string room_name, int16_t tournament_room, std::string user_name,
              std::string server_address, int16_t player_mode, int16_t spades, int16_t vugraph,
              int16_t hearts, int16_t rubber);
    void NewTable(const std::string& table_name, bool is_reconnect_player,
                  Direction direction_reconnect);
    int32_t JoinTable(const std::string& table_name, Direction direction, int16_t mode);

    // The window is made: its view and dialogs replace the detached ones and its controls are
    // found; the seats are bound by the control. Then the settings are read and applied.
    void AttachWindow(TableView& view, dialogs::TableDialogs dialogs);
    void ApplySettings();
    // The window ends: the user leaves the table, the sessions end; then its controls and
    // dialogs are let go.
    void EndWindowSessions();
    void DetachWindow();

    const TableServices& services() const { return services_; }
    TableParts& parts() { return *parts_; }
    // The GUI object the open session reports to; null before Init.
    BaseTableGui* gui() { return gui_.get(); }

    TableGeneration Generation() const override;

    TableView& View() override { return *view_; }
    const dialogs::TableDialogs& Dialogs() const override { return dialogs_; }
    TableC* Session() override { return session_.get(); }
    ChatC* ChatSession() override { return chat_.get(); }
    const engine::Edition& Edition() const override { return edition_; }
    int RoomFlags() const override { return room_flags_; }
    const std::string& UserName() const override { return user_name_; }
    const std::string& RoomName() const override { return room_name_; }
    int PlayerMode() const override { return player_mode_; }
    const std::string& Caption() const override;
    Logging& Log() override { return log_; }
    qtkit::HandOver& HandOver() override { return *hand_over_; }
    void PlaySoundEvent(const std::string& event) override;
    void Fire(DISPID dispid, const std::vector<com::Variant>& args = {}) override;
    TableGuard Guard() const override { return TableGuard(alive_, *this); }
    void OpenInBrowser(const std::string& address) override;
    ContentPage::Opener PageProcessOpener() override;
    void OpenFile(const std::string& path) override;
    void EmbedControl(IControlWidget& control, int left, int top, int width, int height) override;
    SeatRecords& seats() override { return seats_; }
    SeatMap& seat_map() override { return seat_map_; }
    TableSettings& settings() override { return settings_; }
    OnPaintItems& paint_items() override { return *paint_items_; }
    ShowPlayerTurn& turn_indicators() override { return turn_indicators_; }
    GuiResultsCtl& results_control() override { return results_; }
    GuiAuctrailCtl& auctrail() override { return auctrail_; }
    IAuctrail* history() override { return history_.get(); }
    IBoardX* board() override { return board_.get(); }
    GUIkibitzer& kibitzers() override { return kibitzers_; }
    std::array<std::string, 4>& seat_names() override { return seat_names_; }
    TeacherState& teacher_state() override { return teacher_state_; }
    DealState& deal_state() override { return deal_state_; }

    void OpenChat() override;
    void DropChat() override;
    void ForgetSession(const char* line) override;

  private:
    // A new TableC or TournamentTableC, prepared and initialised with the current GUI.
    void OpenSession(const std::string& table_name);
    // Ends the open session outside its callbacks: terminates and frees it.
    void EndSession();
    // The session ended itself inside a notice: freed from the hand-over.
    void OnSessionEnded(TableC* ended);
    // Frees the earlier GUI objects no session or chat refers to any more.
    void FreeRetiredGuis();

    Host& host_;
    Logging log_;
    TableServices services_;
    std::unique_ptr<qtkit::HandOver> own_hand_over_;
    std::unique_ptr<sundrykit::SoundPlayer> own_sounds_;
    qtkit::HandOver* hand_over_;
    sundrykit::SoundPlayer* sounds_;
    // The key the sound scheme is read through, made at the first sound.
    std::unique_ptr<RegistryKey> sound_key_;
    std::weak_ptr<bool> alive_;
    // Counts the windows the control was given and lost.
    uint64_t window_generation_ = 0;

    class DetachedView;
    std::unique_ptr<TableView> detached_view_;
    TableView* view_;
    dialogs::TableDialogs dialogs_;
    std::unique_ptr<OnPaintItems> paint_items_;
    SeatRecords seats_;
    ShowPlayerTurn turn_indicators_;
    com::ComPtr<IBoardX> board_;
    com::ComPtr<IAuctrail> history_;
    GuiAuctrailCtl auctrail_;
    GUIkibitzer kibitzers_;
    GuiResultsCtl results_;

    std::unique_ptr<TableC> session_;
    std::vector<std::unique_ptr<TableC>> ending_sessions_;
    SessionChannel chat_channel_;
    std::unique_ptr<ChatC> chat_;
    BaseTableGui* chat_gui_ = nullptr;
    std::unique_ptr<BaseTableGui> gui_;
    std::vector<std::unique_ptr<BaseTableGui>> retired_guis_;

    TableSettings settings_;
    SeatMap seat_map_;
    std::array<std::string, 4> seat_names_{};

    // Opening parameters.
    std::string user_name_;
    std::string room_name_;
    std::string server_address_;
    // The room flags given to Init, and the edition they and its flags make.
    int room_flags_ = 0;
    engine::Edition edition_;
    int player_mode_ = 0;
    TeacherState teacher_state_;
    DealState deal_state_;

    // The topic parts, which hold the state and logic of the table's topics; made last and
    // ended first.
    std::unique_ptr<TableParts> parts_;
};

}  // namespace table
