#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tabula1/table/table_context.h"

namespace table {

// The chat strip of the table window: the target box 292, the edit 209, the send button 296,
// the chat list 211 with its "New" button 379, and the buttons 448 (reply to the sender of the
// clicked line) and 208 (copy its text). Texts from other players are shown as they are: every
// control of the strip shows plain text. Also the table's error and message boxes.
class ChatPart {
  public:
    explicit ChatPart(TableContext& table);

    // Shows one line: received chat, lobby chat handed in, or a notice of the table.
    void OnChat(std::string from, std::string to, unsigned int flags, std::string text);
    // A system line in the chat.
    void PostSystemLine(const std::string& text);
    // Adds a row to the chat list; a money table hides the user names in the prefix.
    void AddChatLine(const std::string& text, const std::string& prefix, int icon);
    void SystemChat(std::string text);
    void ChatRxd(std::span<const uint8_t> message);
    void ShowError(std::string text);
    void ShowMessage(std::string text);
    void ProhibitFlagReceive(bool prohibited);
    bool kibitzer_chat_prohibited() const { return kibitzer_chat_prohibited_; }
    // Sends `text` to `target` (the target box's text) and shows the echo; false when nothing
    // was sent.
    bool SendChat(const std::string& text, const std::string& target);

    // The strip's controls.
    void OnSendChat();
    void OnChatEditChange();
    void OnChatTargetChosen();
    void OnChatTargetTyped();
    void OnChatListClick();
    void OnReplyToSender();
    void OnCopyMessage();
    void OnNewChat();
    // A new table or window: the target box holds only "Table", "Kibitzers" and "Lobby", with
    // "Table" chosen, and no private target is marked.
    void ResetTargets();
    // A new table: the targets reset, and the last table's ban on kibitzers' chat gone.
    void ForgetTable();

  private:
    // Marks the edit and the target box when `target` names a person.
    void ChatTargetChanged(const std::string& target);
    // Selects the target box's chosen entry again, undoing typing there, and answers it; with
    // none chosen, the first entry, or at a money table "Table".
    std::string ReselectChatTarget();
    // The own player may write to everybody.
    bool ChatPrivileged();
    // Sends a typed message in pieces of at most 200 characters; answers what was not sent.
    std::string SendTyped(const std::string& message, const std::string& target);
    // The target box's text, as far as it is read.
    std::string TypedTarget();

    TableContext& table_;
    std::string clicked_name_;
    std::string clicked_text_;
    bool private_target_ = false;
    bool kibitzer_chat_prohibited_ = false;
};

}  // namespace table
