#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/lobby_interfaces.h"
#include "logging/logging.h"
#include "platform/com/variant.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/game/table_channel.h"
#include "tabula1/gui/base_gui.h"
#include "wirelink/communicating.h"

namespace lobby {

// What IRoom::Open and IDesk::Open are given. The password stays in memory only.
struct OpenArgs {
    std::string room_name;
    int16_t room_flags = 0;
    std::string user;
    std::string password;
    std::string server;
    int16_t player_mode = 1;
    std::string partner;
    int16_t o = 0;
    int16_t i = 0;
    int16_t c = 0;
    int16_t z = 0;
    int16_t spades = 0;
    int16_t vugraph = 0;
    int16_t hearts = 0;
};

// An event for the host: its dispid and arguments.
struct RoomEvent {
    DISPID dispid;
    std::vector<com::Variant> args;
};

// The room or desk of the stand-in lobby without its window: opens the room channel, keeps the
// room's chat session, and answers each action with the events to raise. The room protocol is
// not spoken: the room lists the one table named on the command line ("1" otherwise), a
// rubber table when the option z is given.
class RoomSession : public Communicating {
  public:
    enum class Kind { Room, Desk };
    // The chat lines the room keeps; beyond them the oldest go.
    static constexpr size_t kMaxChatLines = 3000;
    using ChannelFactory = std::function<std::unique_ptr<TableChannel>(Communicating* listener)>;
    // The dotted IPv4 address of a server name; nothing when it has none.
    using Resolver = std::function<std::optional<std::string>(const std::string& server)>;

    RoomSession(Kind kind, ChannelFactory channels, Resolver resolve);
    ~RoomSession() override;
    RoomSession(const RoomSession&) = delete;
    RoomSession& operator=(const RoomSession&) = delete;

    void AttachGui(BaseGui* gui) { client_gui_ = gui; }
    void PresetJoin(std::string table_name, int16_t seat, int16_t mode);
    void PresetOpen();

    // Opens the room channel; the events to raise: for a room the GUI attachment, then what was
    // preset. None when the room could not be opened (the reason is shown and logged).
    std::vector<RoomEvent> Open(OpenArgs args);
    // The window's buttons.
    std::vector<RoomEvent> OpenTable();
    std::vector<RoomEvent> JoinTable();
    std::vector<RoomEvent> WatchTable();
    std::vector<RoomEvent> NextRound(std::string table_name);

    void JoinRequested(const std::string& table_name, int16_t seat);
    void JoinFailed(const std::string& table_name, int16_t seat);
    void ViewLobby();
    // A received line, its texts kept on one row, as "from to to: text".
    void AddChatLine(const std::string& text, const std::string& from, const std::string& to);
    // Shown after a table: the status line is the server's again, no longer the join.
    void SetShown(bool shown);
    // Sends a chat line from the user; false without a room channel or when it was not sent.
    bool SendChat(std::string text, std::string to);

    Kind kind() const { return kind_; }
    bool is_open() const { return channel_ != nullptr; }
    bool shown() const { return shown_; }
    const std::string& title() const { return title_; }
    const std::string& status() const { return status_; }
    const std::string& error() const { return error_; }
    const std::string& table_name() const { return table_name_; }
    const std::deque<std::string>& chat_lines() const { return chat_lines_; }
    // Called after every change of what the window shows.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Communicating: the room channel's listener.
    long GetVersion() override { return 3; }
    void OnReceive(std::string name, const uint8_t* message, size_t length) override;
    void SetValue(std::string, int) override {}
    int GetValue(std::string) override { return 0; }

  private:
    // Shows received chat lines in the client's GUI, or in the room window before there is one.
    class ChatGui : public BaseGui {
      public:
        explicit ChatGui(RoomSession& room) : room_(room) {}
        void OnChat(std::string from, std::string to, unsigned int flags,
                    std::string text) override;
        bool IsTournament() override { return false; }

      private:
        RoomSession& room_;
    };

    std::vector<RoomEvent> OpenEvent(const std::string& table_name) const;
    // The rubber flag of the listed table's events.
    int16_t Rubber() const;
    void Fail(const std::string& text);
    void Changed();

    Kind kind_;
    ChannelFactory channels_;
    Resolver resolve_;
    Logging log_;
    OpenArgs args_;
    std::unique_ptr<TableChannel> channel_;
    ChatGui chat_gui_{*this};
    std::unique_ptr<ChatC> chat_;
    BaseGui* client_gui_ = nullptr;
    enum class Preset { None, Join, Watch, Open } preset_ = Preset::None;
    int16_t preset_seat_ = 2;
    bool shown_ = true;
    std::string table_name_;
    std::string title_;
    std::string status_;
    // The status while no table is asked for.
    std::string server_status_;
    std::string error_;
    std::deque<std::string> chat_lines_;
    std::function<void()> changed_;
};

// The dotted IPv4 address of `server`: "localhost" for an empty name, a dotted address as it
// is, any other name looked up (IPv4 only).
std::optional<std::string> ResolveServer(const std::string& server);

// The seat's name for a person: North, East, South, West.
std::string SeatName(int seat);

}  // namespace lobby
