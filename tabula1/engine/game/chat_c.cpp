/*
 * Sends and receives chat lines for a table or room. A line goes out only once a player has been
 * set and a channel exists. ChatFlags builds its flags from the destination text and the player's
 * role predicates, the line is packed as message FuncChat_Message, and it goes through the
 * channel. When built from a bare connection, the session wraps it in a SharedLink it owns.
 * Received lines are dropped until Init has run once, then read, checked and passed to the GUI.
 */
#include "tabula1/engine/game/chat_c.h"

#include <exception>
#include <utility>

#include "tabula1/engine/records/chat_message_st.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"
#include "wirelink/protocol/message_type.h"
#include "wirelink/wirelink.h"

namespace {

// A connection object the chat session shares with its owner, seen as a channel.
class SharedLink final : public TableChannel {
  public:
    // Forwards each call unchanged to the connection, which it does not own.
    explicit SharedLink(CWirelink* connection) : connection_(connection) {}

    unsigned long Init(std::string host, std::string channel, std::string user, unsigned short port,
                       int timeout_seconds, int sockets) override {
        return connection_->Init(std::move(host), std::move(channel), std::move(user), port,
                                 timeout_seconds, sockets);
    }
    unsigned long Send(const void* message, int length) override {
        return connection_->Send(message, length);
    }
    unsigned long BlockRx() override { return connection_->BlockRx(); }
    unsigned long GetIP(std::string& address) override { return connection_->GetIP(address); }

  private:
    CWirelink* connection_;
};

// A plain substring test.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Bit 0 marks a line to a person, to everybody or to the opponents; bits 1 to 6 the sender's
// roles.
uint32_t ChatFlags(const std::string& to, const BasePlayer& player) {
    uint32_t flags = 0;
    // Bit 0 is set unless the destination holds "KIB" or "Table" or is exactly "LOBBY"; any
    // destination holding "OPP" sets it regardless. So "$ALL$" sets it and "LOBBY" does not.
    if ((!Contains(to, "KIB") && !Contains(to, "Table") && to != "LOBBY") || Contains(to, "OPP")) {
        flags |= 0x01;
    }
    using Role = bool (BasePlayer::*)() const;
    // Each role predicate pairs with its bit; the loop ORs in the bit of every predicate that
    // holds. A teacher who is also a helper, writing to one person, gets 0x01 | 0x08 | 0x10 =
    // 0x19.
    static constexpr std::pair<Role, uint32_t> kRoleBits[] = {
        {&BasePlayer::IsTournamentDirector, 0x02},
        {&BasePlayer::IsTopPlayer, 0x04},
        {&BasePlayer::IsTeacher, 0x08},
        {&BasePlayer::IsHelper, 0x10},
        {&BasePlayer::IsQLWorker, 0x20},
        {&BasePlayer::IsNewComer, 0x40},
    };
    for (const auto& [role, bit] : kRoleBits) {
        if ((player.*role)()) {
            flags |= bit;
        }
    }
    return flags;
}

}  // namespace

ChatC::ChatC(std::string user_name, BaseGui* gui, Logging& log, CWirelink* connection)
    : ChatC(std::move(user_name), gui, log, static_cast<TableChannel*>(nullptr)) {
    if (connection != nullptr) {
        // The wrapper is owned here, and connection_ points into it.
        owned_channel_ = std::make_unique<SharedLink>(connection);
        connection_ = owned_channel_.get();
    }
}

ChatC::ChatC(std::string user_name, BaseGui* gui, Logging& log, TableChannel* channel)
    : connection_(channel), gui_(gui), sender_name_(std::move(user_name)), log_(log) {
    log_.SetClassName("ChatC");
    log_.Add(DebugDetail, "ChatC created");
}

ChatC::~ChatC() {
    log_.Add(DebugDetail, "ChatC Destruction");
    log_.Add(DebugDetail, "ChatC destroyed");
}

int ChatC::Init(const std::string& /*room*/, const std::string& /*table*/) {
    // Only the first call logs and sets the flag; later calls just return 0.
    if (!initialized_) {
        log_.Add(DebugDetail, "Initializing ChatC...");
        initialized_ = true;
    }
    return 0;
}

void ChatC::SetPlayer(std::shared_ptr<const Player> player) {
    player_ = std::move(player);
    // A null player leaves the previous sender name in place.
    if (player_ != nullptr) {
        sender_name_ = player_->GetUserName();
    }
}

unsigned long ChatC::SendChatMessage(std::string text, std::string to, std::string from) {
    // The player check comes first, so without a player the result is kChatNoPlayer even when
    // there is no channel.
    if (player_ == nullptr) {
        log_.Add(DebugError, "ChatC::SetPlayer not called.  Filtering not available!");
        return engine::ToUnsignedLong(engine::kChatNoPlayer);
    }
    if (connection_ == nullptr) {
        log_ << DebugError << "SendChatMessage - no connection, line dropped" << Print();
        return engine::ToUnsignedLong(engine::kChatSendFailed);
    }
    // An exception while building or sending the line is logged and reported as kChatSendFailed,
    // not passed on.
    try {
        ChatMessageSt line;
        line.flags = ChatFlags(to, *player_);
        line.sender = from.empty() ? sender_name_ : std::move(from);
        line.destination = std::move(to);
        line.text = std::move(text);
        log_ << DebugStep << "Sending chat message " << line.text << " from " << line.sender
             << " to " << line.destination << " with flags " << line.flags << Print();
        const std::vector<uint8_t> message = engine::records::Message(FuncChat_Message, line);
        // The channel takes the length as an int, so the byte count is narrowed here.
        const unsigned long result =
            connection_->Send(message.data(), static_cast<int>(message.size()));
        if (result != 0) {
            log_ << DebugError << "SendChatMessage - send failed, result = " << result << Print();
        }
        return result;
    } catch (const std::exception& error) {
        log_ << DebugError << "SendChatMessage - " << error.what() << Print();
        return engine::ToUnsignedLong(engine::kChatSendFailed);
    }
}

unsigned long ChatC::SendToLobby(std::string text) {
    // Sent to "LOBBY", which ChatFlags leaves with bit 0 clear.
    return SendChatMessage(std::move(text), "LOBBY", "");
}

unsigned long ChatC::SendToAll(std::string text) {
    // Sent to "$ALL$", which matches none of ChatFlags' exclusions and so sets bit 0.
    return SendChatMessage(std::move(text), "$ALL$", "");
}

bool ChatC::ReceiveChatMessage(std::string /*channel*/, std::span<const uint8_t> message) {
    // Nothing is read before Init.
    if (!initialized_) {
        return false;
    }
    ChatMessageSt line;
    std::string problem;
    if (!ChatMessageSt::Read(message, line, problem)) {
        engine::records::LogRefused(log_, {"ReceiveChatMessage", FuncChat_Message, message.size()},
                                    problem);
        return false;
    }
    log_ << DebugStep << "Received chat message " << line.text << " from " << line.sender << " to "
         << line.destination << " with flags " << line.flags << Print();
    // The fields are handed on as read from the message.
    gui_->OnChat(line.sender, line.destination, line.flags, line.text);
    return true;
}
