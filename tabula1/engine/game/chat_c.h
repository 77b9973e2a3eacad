#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "logging/logging.h"
#include "tabula1/engine/game/table_channel.h"
#include "tabula1/engine/players/player.h"
#include "tabula1/gui/base_gui.h"

class CWirelink;

// The chat session of a table or a room: sends the user's lines as message 500, with the role
// flags of the own player, and hands received lines to the GUI. Runs on the window thread.
class ChatC {
  public:
    // The reasons the server may give for not passing a line on, by its refusal code.
    static constexpr std::array<std::string_view, 13> ChatRefusalText{
        "of an internal error",
        "the recipient is playing",
        "the recipient is playing",
        "the recipient is using a chat filter.",
        "the recipient is using a chat filter.",
        "the recipient is using a chat filter.",
        "the recipient is using a chat filter.",
        "the recipient is playing",
        "Message sent to kibitzers only",
        "you cannot chat privately to partner",
        "you cannot chat on game for prizes",
        "you cannot chat with a robot",
        "not blocked",
    };

    // Sends on `connection` (not owned).
    ChatC(std::string user_name, BaseGui* gui, Logging& log, CWirelink* connection);
    // Sends through `channel` (not owned): the table session's channel (`TableC::GetComm`).
    ChatC(std::string user_name, BaseGui* gui, Logging& log, TableChannel* channel);
    ~ChatC();
    ChatC(const ChatC&) = delete;
    ChatC& operator=(const ChatC&) = delete;

    // Lets received lines through from the first call on; the texts are not used. Returns 0.
    int Init(const std::string& room, const std::string& table);
    // The own player, whose role flags travel with every line and whose user name becomes the
    // sender. The session shares the record, so it stays valid when the table session replaces
    // or frees its own. A null player stops sending again.
    void SetPlayer(std::shared_ptr<const Player> player);

    // Sends `text` to `to`, from `from` when it is not empty and from the own user otherwise.
    // engine::kChatNoPlayer before SetPlayer; engine::kChatSendFailed on a failure on the way;
    // else the send result.
    unsigned long SendChatMessage(std::string text, std::string to, std::string from);
    unsigned long SendToLobby(std::string text);
    unsigned long SendToAll(std::string text);

    // Hands a received 500 to the GUI's OnChat. False, nothing shown, before Init and for a
    // message that fails its checks (logged).
    bool ReceiveChatMessage(std::string channel, std::span<const uint8_t> message);

  private:
    bool initialized_ = false;
    std::unique_ptr<TableChannel> owned_channel_;
    TableChannel* connection_;
    BaseGui* gui_;
    std::shared_ptr<const Player> player_;
    std::string sender_name_;
    Logging log_;
};
