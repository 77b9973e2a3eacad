/*
 * Keeps the state behind one room or desk control: the arguments of Open, the wirelink channel,
 * the chat session, the status and error texts, and the recent chat lines. Presets are set before
 * Open, and Open is accepted only once while the channel lives. Methods that call for client
 * action return RoomEvent lists instead of firing them, and every visible change goes through
 * Changed. The channel reports received messages back through OnReceive, where chat and session
 * loss are handled.
 */
#include "lobby/room_session.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <span>
#include <utility>

#include "platform/bytes/utf8_text.h"
#include "tabula1/engine/game/chat_text.h"
#include "tabula1/engine/players/player.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace lobby {

using com::Variant;

namespace {

// A preset of mode 2 watches; any other (1) joins.
constexpr int16_t kWatchMode = 2;

}  // namespace

// Seats 0 to 3 name North, East, South and West; any other value, such as -1 or 7, reads as North.
std::string SeatName(int seat) {
    static constexpr std::array<const char*, 4> kNames{"North", "East", "South", "West"};
    return seat >= 0 && seat < 4 ? kNames[static_cast<size_t>(seat)] : "North";
}

std::optional<std::string> ResolveServer(const std::string& server) {
    const std::string name = server.empty() ? "localhost" : server;
    in_addr dotted{};
    if (inet_pton(AF_INET, name.c_str(), &dotted) == 1) {
        return name;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    std::array<char, INET_ADDRSTRLEN> text{};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool ok = inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr;
    freeaddrinfo(found);
    return ok ? std::optional<std::string>(text.data()) : std::nullopt;
}

// Received lines go to the client's GUI once one is attached; until then they go to the room's own
// list.
void RoomSession::ChatGui::OnChat(std::string from, std::string to, unsigned int flags,
                                  std::string text) {
    if (room_.client_gui_ != nullptr) {
        room_.client_gui_->OnChat(std::move(from), std::move(to), flags, std::move(text));
    } else {
        room_.AddChatLine(text, from, to);
    }
}

RoomSession::RoomSession(Kind kind, ChannelFactory channels, Resolver resolve)
    : kind_(kind),
      channels_(std::move(channels)),
      resolve_(std::move(resolve)),
      // A tournament player's desk holds the table of the first round: round 1, table 1.
      table_name_(kind == Kind::Desk ? "1-1" : "1") {
    log_.SetClassName(kind == Kind::Room ? "LobbyRoom" : "LobbyDesk");
}

RoomSession::~RoomSession() {
    // The chat session sends through the channel: it goes first.
    chat_.reset();
    channel_.reset();
}

// There is one preset at a time, so a later PresetJoin or PresetOpen replaces the earlier one.
void RoomSession::PresetJoin(std::string table_name, int16_t seat, int16_t mode) {
    table_name_ = std::move(table_name);
    preset_seat_ = seat;
    preset_ = mode == kWatchMode ? Preset::Watch : Preset::Join;
}

void RoomSession::PresetOpen() {
    preset_ = Preset::Open;
}

std::vector<RoomEvent> RoomSession::Open(OpenArgs args) {
    // A failed Open leaves no channel, so Open may be tried again.
    if (channel_) {
        log_.Add(DebugError, "Open - the room is open already");
        return {};
    }
    args_ = std::move(args);
    // The channel's name begins with "Room"; the title says it once.
    const std::string& channel = args_.room_name;
    // The title is set before the checks, so even a failed room names itself: channel "Room12"
    // with user "u" gives "Room 12 - u".
    const std::string room = channel.rfind("Room", 0) == 0 ? channel.substr(4) : channel;
    title_ = (kind_ == Kind::Room ? "Room " : "Desk in room ") + room + " - " + args_.user;
    // Here "Room" may appear anywhere in the name, although only a leading "Room" is dropped from
    // the title.
    if (channel.find("Room") == std::string::npos) {
        Fail("The room name " + channel + " does not name a room channel.");
        return {};
    }
    // Characters are counted, not bytes.
    if (bytes::CharacterCount(channel) > kMaxChannelNameLength) {
        Fail("The room channel name " + channel + " is longer than " +
             std::to_string(kMaxChannelNameLength) + " characters.");
        return {};
    }
    const std::optional<std::string> address = resolve_(args_.server);
    if (!address) {
        Fail("The server " + args_.server + " has no IPv4 address.");
        return {};
    }
    // The port travels as a 16-bit integer: a port above 32767 arrives negative.
    const auto port = static_cast<uint16_t>(args_.o);
    log_.Add(DebugStep, "Open - room channel %s to %s:%u as %s", channel.c_str(), address->c_str(),
             static_cast<unsigned>(port), args_.user.c_str());
    channel_ = channels_(this);
    if (const unsigned long result =
            channel_->Init(*address, channel, args_.user, port, args_.i, args_.c);
        result != 0) {
        channel_.reset();
        Fail("The room channel " + channel + " could not be opened (" + std::to_string(result) +
             ").");
        return {};
    }
    // The chat session sends through the raw channel pointer, so it must not outlive the channel.
    chat_ = std::make_unique<ChatC>(args_.user, &chat_gui_, log_, channel_.get());
    chat_->Init(channel, "");
    auto player = std::make_shared<Player>(log_);
    player->SetUserName(args_.user);
    chat_->SetPlayer(std::move(player));
    server_status_ = "Server " + *address + ":" + std::to_string(port);
    status_ = server_status_;
    error_.clear();
    Changed();

    // The desk raises nothing on opening. The room first asks the client to attach its GUI, then
    // adds whatever its preset calls for.
    if (kind_ == Kind::Desk) {
        return {};
    }
    std::vector<RoomEvent> events{{lobby::room_events::kAttachGui, {}}};
    // std::exchange clears the preset so it applies to this Open only; the table calls below
    // already see the open channel.
    const Preset preset = std::exchange(preset_, Preset::None);
    std::vector<RoomEvent> preset_events;
    if (preset == Preset::Join) {
        preset_events = JoinTable();
    } else if (preset == Preset::Watch) {
        preset_events = WatchTable();
    } else if (preset == Preset::Open) {
        preset_events = OpenTable();
    }
    events.insert(events.end(), preset_events.begin(), preset_events.end());
    return events;
}

// Any nonzero z, such as 3, is passed on as 1.
int16_t RoomSession::Rubber() const {
    return args_.z != 0 ? 1 : 0;
}

std::vector<RoomEvent> RoomSession::OpenEvent(const std::string& table_name) const {
    if (kind_ == Kind::Desk) {
        return {{lobby::desk_events::kOpenTable, {Variant(table_name), Variant(args_.room_flags)}}};
    }
    return {{lobby::room_events::kOpenTable,
             {Variant(table_name), Variant(args_.room_flags), Variant(Rubber())}}};
}

std::vector<RoomEvent> RoomSession::OpenTable() {
    if (!channel_) {
        return {};
    }
    return OpenEvent(table_name_);
}

std::vector<RoomEvent> RoomSession::JoinTable() {
    if (!channel_ || kind_ == Kind::Desk) {
        return {};
    }
    // The set-up argument is always 1, and the seat is the preset one.
    return {{lobby::room_events::kJoinTable,
             {Variant(table_name_), Variant(preset_seat_), Variant(args_.room_flags),
              Variant(int16_t{1}), Variant(Rubber())}}};
}

std::vector<RoomEvent> RoomSession::WatchTable() {
    if (!channel_ || kind_ == Kind::Desk) {
        return {};
    }
    return {{lobby::room_events::kWatchTable,
             {Variant(table_name_), Variant(preset_seat_), Variant(args_.room_flags),
              Variant(Rubber())}}};
}

// The new name is kept for the window and later opens, then the client is asked to open that
// table.
std::vector<RoomEvent> RoomSession::NextRound(std::string table_name) {
    if (!channel_) {
        return {};
    }
    table_name_ = std::move(table_name);
    Changed();
    return OpenEvent(table_name_);
}

void RoomSession::SetShown(bool shown) {
    shown_ = shown;
    // The client program shows the room again once a table has ended, whether or not it hid the
    // room for the table.
    if (shown && status_ != server_status_) {
        status_ = server_status_;
        Changed();
    }
}

void RoomSession::JoinRequested(const std::string& table_name, int16_t seat) {
    // For example, seat 2 at table "5" reads "Joining table 5 at South".
    status_ = "Joining table " + table_name + " at " + SeatName(seat);
    Changed();
}

void RoomSession::JoinFailed(const std::string& table_name, int16_t seat) {
    log_.Add(DebugError, "JoinFailed - table %s, seat %d", table_name.c_str(), seat);
    // The error stays until a later successful Open clears it.
    error_ = "Joining table " + table_name + " at " + SeatName(seat) + " failed.";
    Changed();
}

void RoomSession::ViewLobby() {
    status_ = "The table asked to see the room";
    Changed();
}

void RoomSession::AddChatLine(const std::string& text, const std::string& from,
                              const std::string& to) {
    using engine::OneRow;
    // Each part is flattened by OneRow, giving "from: text", or "from to X: text" when `to` is
    // set. Beyond kMaxChatLines the oldest line is dropped.
    chat_lines_.push_back(OneRow(from) + (to.empty() ? "" : " to " + OneRow(to)) + ": " +
                          OneRow(text));
    if (chat_lines_.size() > kMaxChatLines) {
        chat_lines_.pop_front();
    }
    Changed();
}

bool RoomSession::SendChat(std::string text, std::string to) {
    if (!chat_) {
        log_.Add(DebugError, "SendChat - the room is not open; line dropped");
        return false;
    }
    // SendChatMessage returns 0 on success.
    return chat_->SendChatMessage(std::move(text), std::move(to), "") == 0;
}

void RoomSession::OnReceive(std::string name, const uint8_t* message, size_t length) {
    const std::span<const uint8_t> bytes(message, length);
    const int32_t type = ReadMessageType(bytes);
    // Chat is handled only once the chat session exists; all message types other than these two
    // are ignored.
    if (type == FuncChat_Message && chat_) {
        chat_->ReceiveChatMessage(name, bytes);
    } else if (type == FuncC_ClientLoseSession) {
        Fail("The connection to the server is lost or could not be opened.");
    }
}

void RoomSession::Fail(const std::string& text) {
    log_.Add(DebugError, "%s", text.c_str());
    error_ = text;
    Changed();
}

void RoomSession::Changed() {
    if (changed_) {
        changed_();
    }
}

}  // namespace lobby
