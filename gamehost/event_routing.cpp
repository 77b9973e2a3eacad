/*
 * Turns the events of the table control and of the room or desk control into calls on the other
 * controls and into a change of the host shown. SinkEntries builds one handler per event: it
 * decodes the arguments with Read or TextAt and calls an On method. The open, join and watch paths
 * first record the room flags and check the table name. They then set the table up through Init,
 * create or join it, and swap hosts. OnMoveToNextRound sets skip_wait_dialog_, and the next
 * WaitWindowUnlessSkipped clears it. SetControls must come before SinkEntries, which picks room or
 * desk entries from the pointers it holds then.
 */
#include "gamehost/event_routing.h"

#include "platform/bytes/codepage.h"
#include "platform/bytes/utf8_text.h"
#include "platform/com/com_error.h"
#include "platform/com/dispatch_args.h"

namespace gamehost {

namespace {

using Host = FrameWindows::Host;
using com::ThrowIfFailed;
using com::Variant;

// The JoinTable mode that OnRequestToJoinTable passes to take a seat.
constexpr int16_t kJoinAsPlayer = 1;

// The table's kibitz mode that watches a seat: North 1 to West 4; a seat outside 0-3 watches
// North, as a watch action naming no seat does.
int16_t WatchModeOf(int16_t seat) {
    constexpr int16_t kWatchNorth = 1;
    // Seat 2 gives mode 3; seat -1 or 7 gives mode 1.
    return seat >= 0 && seat <= 3 ? static_cast<int16_t>(kWatchNorth + seat) : kWatchNorth;
}

// Reads an event's arguments; a malformed event throws, and the sink table logs it.
template <class... T>
void Read(const std::vector<Variant>& args, const IID& events, T*... out) {
    // The interface ID goes into the thrown error, so a log line tells which control's event was
    // malformed.
    ThrowIfFailed(com::ReadArgs(args, out...), events);
}

// A text argument, empty when it is missing or no text.
std::string TextAt(const std::vector<Variant>& args, size_t index) {
    std::string text;
    // An index past the end, or a variant that is not text, both give ""; the clear drops any
    // partial text.
    if (index < args.size() && args[index].GetString(&text) != S_OK) {
        text.clear();
    }
    return text;
}

}  // namespace

EventRouter::EventRouter(ProgramSettings& settings, FrameWindows& windows, GuiATL& gui)
    : settings_(settings), windows_(windows), gui_(gui) {
    // Log lines carry the frame's class name, the same as the frame's own.
    log_.SetClassName("CGamehost");
}

void EventRouter::SetControls(com::ComPtr<ITabula2> table, com::ComPtr<IRoom> room,
                              com::ComPtr<IDesk> desk, com::ComPtr<IRoomChat> chat) {
    // The frame's destructor passes four empty pointers here, which drops the router's references
    // before it releases the controls.
    table_ = std::move(table);
    room_ = std::move(room);
    desk_ = std::move(desk);
    chat_ = std::move(chat);
}

std::vector<com::SinkEntry> EventRouter::SinkEntries() {
    namespace table = tabula1_events;
    namespace room = lobby::room_events;
    namespace desk = lobby::desk_events;
    // The table's entries are added whatever lobby control exists.
    std::vector<com::SinkEntry> entries{
        {kTableControl, table::kOnLeaveTable, [this](const auto&) { OnLeaveTable(); }},
        {kTableControl, table::kOnRequestToChat,
         [this](const auto& args) { OnRequestToChat(TextAt(args, 0), TextAt(args, 1)); }},
        {kTableControl, table::kOnRequestToExit, [this](const auto&) { OnRequestToExit(); }},
        {kTableControl, table::kOnMoveToNextRound,
         [this](const auto& args) {
             std::string name;
             Read(args, DIID__ITabula2Events, &name);
             OnMoveToNextRound(name);
         }},
        {kTableControl, table::kOnRequestToViewLobby,
         [this](const auto&) { OnRequestToViewLobby(); }},
        {kTableControl, table::kOnRequestToJoinTable,
         [this](const auto& args) {
             std::string name;
             int16_t seat = 0, flags = 0, set_up = 0, rubber = 0;
             Read(args, DIID__ITabula2Events, &name, &seat, &flags, &set_up, &rubber);
             // The cast keeps the bits: a flags argument of -1 is stored as 65535.
             OnRequestToJoinTable(name, seat, static_cast<uint16_t>(flags), set_up, rubber);
         }},
        {kTableControl, table::kOnRequestToMinimize,
         [this](const auto&) { OnRequestToMinimize(); }},
        {kTableControl, table::kOnRequestToMaximize,
         [this](const auto&) { OnRequestToMaximize(); }},
    };
    // Room and desk entries share kLobbyControl, and only one of the two sets is ever added.
    const auto add = [&entries](DISPID dispid, com::EventHandler handler) {
        entries.push_back({kLobbyControl, dispid, std::move(handler)});
    };
    // One handler shape serves both the room's and the desk's kibitz event; the captured IID names
    // the right interface in errors.
    const auto open_kibitz = [this](IID events) {
        return [this, events](const std::vector<Variant>& args) {
            std::string name;
            int16_t flags = 0, reconnecting = 0, seat = 0, mode = 0;
            Read(args, events, &name, &flags, &reconnecting, &seat, &mode);
            OnOpenTableKibitz(name, static_cast<uint16_t>(flags), reconnecting, seat, mode);
        };
    };
    // A room takes precedence if both were given.
    if (room_) {
        const IID events = DIID__IRoomEvents;
        add(room::kOpenTable, [this, events](const auto& args) {
            std::string name;
            int16_t flags = 0, rubber = 0;
            Read(args, events, &name, &flags, &rubber);
            OnOpenTable(name, static_cast<uint16_t>(flags), rubber);
        });
        add(room::kJoinTable, [this, events](const auto& args) {
            std::string name;
            int16_t seat = 0, flags = 0, set_up = 0, rubber = 0;
            Read(args, events, &name, &seat, &flags, &set_up, &rubber);
            OnRequestToJoinTable(name, seat, static_cast<uint16_t>(flags), set_up, rubber);
        });
        add(room::kWatchTable, [this, events](const auto& args) {
            std::string name;
            int16_t seat = 0, flags = 0, rubber = 0;
            Read(args, events, &name, &seat, &flags, &rubber);
            OnKibitzTable(name, seat, static_cast<uint16_t>(flags), rubber);
        });
        add(room::kExit, [this](const auto&) { OnRequestToExit(); });
        add(room::kChat,
            [this](const auto& args) { OnRequestToChat(TextAt(args, 0), TextAt(args, 1)); });
        add(room::kAttachGui, [this](const auto&) { OnAttachGui(); });
        add(room::kShowTable, [this](const auto&) { OnShowTable(); });
        add(room::kOpenTableKibitz, open_kibitz(events));
        add(room::kMinimize, [this](const auto&) { OnRequestToMinimize(); });
        add(room::kShowLobby, [this](const auto&) { OnShowLobby(); });
    } else if (desk_) {
        const IID events = DIID__IDeskEvents;
        add(desk::kExit, [this](const auto&) { OnRequestToExit(); });
        add(desk::kOpenTable, [this, events](const auto& args) {
            std::string name;
            int16_t flags = 0;
            Read(args, events, &name, &flags);
            OnOpenDeskTable(name, static_cast<uint16_t>(flags));
        });
        add(desk::kMinimize, [this](const auto&) { OnRequestToMinimize(); });
        add(desk::kOpenTableKibitz, open_kibitz(events));
        add(desk::kShowLobby, [this](const auto&) { OnShowLobby(); });
    }
    return entries;
}

void EventRouter::OnOpenTable(const std::string& table_name, uint16_t room_flags, int16_t rubber) {
    // The flags are stored before the name check, so a rejected name still leaves them in the
    // settings.
    settings_.room_flags = room_flags;
    // Seat -1 and no room notice: opening a table is not a join the room waits on.
    if (!TableNameFits(table_name, -1, false)) {
        return;
    }
    {
        // The wait window lives only in this block, so it is gone before LeaveLobby swaps hosts;
        // if a call throws, LeaveLobby is skipped and the lobby stays shown.
        const auto wait = WaitWindowUnlessSkipped();
        SetUpTable(table_name, rubber);
        // 0 and -1 fill the slots that OnOpenTableKibitz names reconnecting and reconnect_seat.
        ThrowIfFailed(table_->NewTable(table_name, 0, -1), table_.get(), IID_ITabula2);
    }
    LeaveLobby();
}

void EventRouter::OnOpenTableKibitz(const std::string& table_name, uint16_t room_flags,
                                    int16_t reconnecting, int16_t reconnect_seat,
                                    int16_t kibitz_mode) {
    settings_.room_flags = room_flags;
    if (!TableNameFits(table_name, -1, false)) {
        return;
    }
    {
        const auto wait = WaitWindowUnlessSkipped();
        SetUpTable(table_name, 0);
        ThrowIfFailed(table_->NewTable(table_name, reconnecting, reconnect_seat), table_.get(),
                      IID_ITabula2);
        // The kibitz mode is set only after NewTable has made the table.
        ThrowIfFailed(table_->SetKibitzMode(kibitz_mode), table_.get(), IID_ITabula2);
    }
    LeaveLobby();
}

void EventRouter::OnOpenDeskTable(const std::string& table_name, uint16_t room_flags) {
    settings_.room_flags = room_flags;
    if (!TableNameFits(table_name, -1, false)) {
        return;
    }
    {
        const auto wait = WaitWindowUnlessSkipped();
        SetUpTable(table_name, 0);
        ThrowIfFailed(table_->NewTable(table_name, 0, -1), table_.get(), IID_ITabula2);
        // The desk's GUI is set only after NewTable.
        ThrowIfFailed(table_->SetDeskGui(), table_.get(), IID_ITabula2);
    }
    LeaveLobby();
}

void EventRouter::OnRequestToJoinTable(const std::string& table_name, int16_t seat,
                                       uint16_t room_flags, int16_t set_up, int16_t rubber) {
    settings_.room_flags = room_flags;
    if (room_) {
        // The room hears of every request, even one with set_up 0 or a name that fails the check
        // below.
        ThrowIfFailed(room_->JoinRequested(table_name, seat), room_.get(), IID_IRoom);
    }
    // With set_up 0 nothing more happens: the room was told, and no table is made.
    if (set_up == 0 || !TableNameFits(table_name, seat, true)) {
        return;
    }
    SetUpTable(table_name, rubber);
    JoinSetUpTable(table_name, seat, kJoinAsPlayer);
}

void EventRouter::OnKibitzTable(const std::string& table_name, int16_t seat, uint16_t room_flags,
                                int16_t rubber) {
    settings_.room_flags = room_flags;
    if (!TableNameFits(table_name, seat, true)) {
        return;
    }
    // Shown whatever the skip flag says, which stays as it is.
    const auto wait = windows_.ShowWaitWindow();
    // Unlike the open paths, this wait window stays up through JoinSetUpTable until the method
    // returns, and skip_wait_dialog_ is left set for the next open.
    SetUpTable(table_name, rubber);
    // The room's "kibitzer" mode is not the table's: the table watches the seat asked for.
    JoinSetUpTable(table_name, seat, WatchModeOf(seat));
}

void EventRouter::JoinSetUpTable(const std::string& table_name, int16_t seat, int16_t mode) {
    int32_t result = 0;
    ThrowIfFailed(table_->JoinTable(table_name, seat, mode, &result), table_.get(), IID_ITabula2);
    // A nonzero result is a refusal: the room gets JoinFailed and the lobby host stays shown.
    if (result != 0) {
        TellRoomJoinFailed(table_name, seat);
        return;
    }
    SwitchToTable();
}

void EventRouter::TellRoomJoinFailed(const std::string& table_name, int16_t seat) {
    if (room_) {
        ThrowIfFailed(room_->JoinFailed(table_name, seat), room_.get(), IID_IRoom);
    }
}

void EventRouter::OnShowTable() {
    SwitchToTable();
}

void EventRouter::OnShowLobby() {
    if (room_) {
        // The lobby host is shown before the table host is hidden.
        windows_.ShowHost(Host::Room, true);
    } else if (desk_) {
        windows_.ShowHost(Host::Desk, true);
    }
    windows_.ShowHost(Host::Table, false);
}

void EventRouter::OnLeaveTable() {
    // The room and desk controls are told to Show; the desk branch leaves the table host as it is.
    log_.Add(DebugStep, "OnLeaveTable - the table has ended");
    if (room_) {
        windows_.ShowHost(Host::Table, false);
        windows_.ShowHost(Host::Room, true);
        ThrowIfFailed(room_->Show(), room_.get(), IID_IRoom);
    } else if (desk_) {
        // The table host keeps its visibility here.
        windows_.ShowHost(Host::Desk, true);
        ThrowIfFailed(desk_->Show(), desk_.get(), IID_IDesk);
    }
}

void EventRouter::OnMoveToNextRound(const std::string& table_name) {
    // Desk is checked before room here, the reverse of the other methods.
    skip_wait_dialog_ = true;
    if (desk_) {
        ThrowIfFailed(desk_->NextRound(table_name), desk_.get(), IID_IDesk);
    } else if (room_) {
        ThrowIfFailed(room_->NextRound(table_name), room_.get(), IID_IRoom);
    }
}

void EventRouter::OnRequestToViewLobby() {
    if (room_) {
        windows_.ShowHost(Host::Room, true);
    } else if (desk_) {
        windows_.ShowHost(Host::Desk, true);
    }
    windows_.ShowHost(Host::Table, false);
    // Only a room has a ViewLobby call; a desk is just shown.
    if (room_) {
        ThrowIfFailed(room_->ViewLobby(), room_.get(), IID_IRoom);
    }
}

void EventRouter::OnRequestToExit() {
    windows_.Close();
}

void EventRouter::OnRequestToMinimize() {
    windows_.Minimize();
}

void EventRouter::OnRequestToMaximize() {
    windows_.Maximize();
}

void EventRouter::OnAttachGui() {
    // The router itself is the ChatFrame given to the GUI.
    gui_.SetFrame(this);
}

void EventRouter::OnRequestToChat(const std::string& message, const std::string& destination) {
    // Chat failures are logged, not thrown, unlike the other control calls.
    if (!chat_) {
        log_.Add(DebugError, "OnRequestToChat - no chat session; line dropped");
        return;
    }
    if (FAILED(chat_->SendChat(message, destination))) {
        log_.Add(DebugError, "OnRequestToChat - the line was not sent");
    }
}

bool EventRouter::TableNameFits(const std::string& table_name, int16_t seat, bool tell_room) {
    // The limit applies to the channel name, prefix included: the name "Oak" is checked as
    // "TableOak".
    const std::string channel = "Table" + table_name;
    const bool short_enough = bytes::CharacterCount(channel) <= kMaxChannelNameLength;
    const bool sendable = bytes::FitsCp1252(table_name);
    if (short_enough && sendable) {
        return true;
    }
    // A name that cannot be sent gets the character message even when it is also too long.
    const std::string text =
        sendable ? "The table name " + table_name + " is too long: its channel name " + channel +
                       " has more than " + std::to_string(kMaxChannelNameLength) + " characters."
                 : "The table name " + table_name +
                       " holds a character that a channel name cannot carry.";
    log_.Add(DebugError, "%s", text.c_str());
    windows_.ShowError(text);
    if (tell_room) {
        TellRoomJoinFailed(table_name, seat);
    }
    return false;
}

std::unique_ptr<FrameWindows::WaitWindow> EventRouter::WaitWindowUnlessSkipped() {
    // The skip is one-shot: it covers exactly one open.
    if (skip_wait_dialog_) {
        skip_wait_dialog_ = false;
        return nullptr;
    }
    return windows_.ShowWaitWindow();
}

void EventRouter::SetUpTable(const std::string& table_name, int16_t rubber) {
    // The password is not passed.
    ThrowIfFailed(
        table_->Init(settings_.room_name, static_cast<int16_t>(settings_.room_flags),
                     settings_.user_name, settings_.server_address,
                     static_cast<int16_t>(settings_.player_mode), settings_.partner_name,
                     table_name, settings_.spades, settings_.vugraph, settings_.hearts, rubber),
        table_.get(), IID_ITabula2);
}

void EventRouter::LeaveLobby() {
    // Here the lobby control is told to Hide as well; SwitchToTable only hides its host.
    if (room_) {
        ThrowIfFailed(room_->Hide(), room_.get(), IID_IRoom);
        windows_.ShowHost(Host::Room, false);
    } else if (desk_) {
        ThrowIfFailed(desk_->Hide(), desk_.get(), IID_IDesk);
        windows_.ShowHost(Host::Desk, false);
    }
    windows_.ShowHost(Host::Table, true);
}

void EventRouter::SwitchToTable() {
    // The lobby control keeps its own state; only the hosts' visibility changes.
    if (room_) {
        windows_.ShowHost(Host::Room, false);
    } else if (desk_) {
        windows_.ShowHost(Host::Desk, false);
    }
    windows_.ShowHost(Host::Table, true);
}

}  // namespace gamehost
