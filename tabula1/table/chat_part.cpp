/*
 * Runs the table window's chat strip and message boxes through TableContext, which supplies the
 * session, the chat session, the view and the edition. Received lines enter through OnChat: it
 * builds a ChatLine with ChatLineOf, plays its sound and hands it to AddChatLine. AddChatLine
 * anonymises a money table's prefix and asks PlaceChatRow where the row goes. Typed text leaves
 * through OnSendChat or OnChatEditChange, which split the edit with the chat_typing helpers, send
 * it piece by piece through SendTyped and SendChat, and put what was not sent back into the edit.
 * The clicked line's name and text and the private-target mark persist between these handlers.
 */
#include "tabula1/table/chat_part.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "logging/logging.h"
#include "platform/bytes/utf8_text.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_receiver.h"
#include "tabula1/table/chat_typing.h"
#include "tabula1/table/list_matching.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

constexpr const char* kNotSent = "Your message was not sent.";

}  // namespace

ChatPart::ChatPart(TableContext& table) : table_(table) {}

void ChatPart::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    table::ChatViewer viewer;
    // The viewer is rebuilt for each line, so edition and friend-mark changes apply from the next
    // line on. Without a session or own player the sender counts as neither friend nor
    // undesirable.
    viewer.own_name = table_.UserName();
    viewer.tournament = table_.Edition().tournament();
    viewer.money = table_.Edition().money();
    if (const Player* me =
            table_.Session() != nullptr ? table_.Session()->GetMyPlayer() : nullptr) {
        viewer.sender_is_friend = me->IsFriend(from);
        viewer.sender_is_undesirable = me->IsUndesirable(from);
    }
    const table::ChatLine line = table::ChatLineOf(from, to, flags, text, viewer);
    // The own line to another target is dropped here; SendChat adds its "To ..." row itself.
    if (!line.shown) {
        return;
    }
    if (!line.sound.empty()) {
        table_.PlaySoundEvent(line.sound);
    }
    AddChatLine(line.text, line.prefix, line.icon);
}

void ChatPart::PostSystemLine(const std::string& text) {
    // An empty sender gives the system line an empty prefix; SystemChat does the same with a moved
    // text.
    OnChat("", "", table::kChatSystemLine, text);
}

void ChatPart::AddChatLine(const std::string& text, const std::string& prefix, int icon) {
    // Control characters in the prefix become blanks before the money table's rewrite reads it.
    std::string shown_prefix = table::OneRow(prefix);
    if (table_.Edition().money()) {
        std::array<table::ChatSeat, 4> seats;
        for (const Direction direction : {North, East, South, West}) {
            const Player* player =
                table_.Session() != nullptr ? table_.Session()->GetPlayer(direction) : nullptr;
            // The four-slot array is indexed by the Direction value. An empty seat keeps "" as its
            // user, which AnonymousPrefix skips.
            seats[static_cast<size_t>(direction)] = {
                player != nullptr ? player->GetUserName() : "",
                table_.seat_names()[static_cast<size_t>(direction)]};
        }
        shown_prefix = table::AnonymousPrefix(shown_prefix, icon, table_.UserName(), seats);
    }
    const table::ChatRowPlacement place =
        table::PlaceChatRow(icon, table_.View().RowsBelowView(kChatList));
    table_.View().AddChatRow(kChatList, shown_prefix, table::OneRow(text), place.icon,
                             place.into_view);
    // The New button is enabled and shown only while the user is scrolled up; each new row in view
    // turns both off again.
    table_.View().Enable(kNew, place.new_button);
    table_.View().Show(kNew, place.new_button);
}

void ChatPart::SystemChat(std::string text) {
    OnChat("", "", table::kChatSystemLine, std::move(text));
}

void ChatPart::ChatRxd(std::span<const uint8_t> message) {
    // Without a chat session the received bytes are dropped.
    if (table_.ChatSession() != nullptr) {
        table_.ChatSession()->ReceiveChatMessage("", message);
    }
}

void ChatPart::ShowError(std::string text) {
    // Errors use a modal OK box with the table's caption. ShowMessage uses the notice dialog
    // instead and shows nothing when there is none.
    table_.View().MessageBox(text, table_.Caption(), TableView::Buttons::Ok);
}

void ChatPart::ShowMessage(std::string text) {
    if (table_.Dialogs().notice != nullptr) {
        table_.Dialogs().notice->ShowCentred(text);
    }
}

void ChatPart::ProhibitFlagReceive(bool prohibited) {
    // The flag is only stored and read back through kibitzer_chat_prohibited(); ForgetTable clears
    // it.
    kibitzer_chat_prohibited_ = prohibited;
}

bool ChatPart::ChatPrivileged() {
    const Player* me = table_.Session() != nullptr ? table_.Session()->GetMyPlayer() : nullptr;
    // Without a session or an own player nobody is privileged, so "All" then counts as a person's
    // name.
    return me != nullptr && (me->IsTeacher() || me->IsTournamentDirector() || me->IsPrivileged());
}

bool ChatPart::SendChat(const std::string& text, const std::string& target) {
    if (table_.ChatSession() == nullptr || table_.Session() == nullptr) {
        return false;
    }
    // A money table keeps its target; an empty one is the box's current entry.
    std::string receiver = target;
    // At a money table the passed target is ignored for the box's selected entry or "Table", so a
    // typed name never becomes the receiver.
    if (table_.Edition().money() || target.empty()) {
        receiver = ReselectChatTarget();
    } else {
        // A typed name not yet listed is added, so later sends and replies can choose it.
        if (!table_.View().HasItem(kChatTargets, target)) {
            table_.View().AddItem(kChatTargets, target);
        }
        table_.View().SelectItem(kChatTargets, target);
    }
    // A box that lists nobody has no one to send to.
    if (receiver.empty()) {
        // receiver is empty only when the box has neither a selection nor a first entry.
        SystemChat(kNotSent);
        return false;
    }
    const table::ChatPlace place{table_.RoomName(), table_.Session()->GetTableName(),
                                 table_.UserName(), ChatPrivileged()};
    // A lobby line makes two sends. If the second fails, the first has already gone out and false
    // is still returned.
    for (const table::ChatSend& send : table::SendsFor(receiver, place)) {
        // The chat may end inside a send, with the table.
        if (table_.ChatSession() == nullptr) {
            return false;
        }
        const unsigned long result =
            table_.ChatSession()->SendChatMessage(text, send.to, send.from);
        if (result != 0) {
            table_.Log().Add(DebugError, "Tabula - SendChat to %s failed: 0x%lx", send.to.c_str(),
                             result);
            SystemChat(kNotSent);
            return false;
        }
    }
    // No echo is added for a line to the own name, which OnChat shows when it comes back. A lobby
    // line gets none either, because its table copy is shown instead.
    if (receiver != table_.UserName() && !table::SameNoCase(receiver, "lobby")) {
        AddChatLine(text, "To " + receiver + " :", table::kChatNoIcon);
    }
    return true;
}

std::string ChatPart::SendTyped(const std::string& message, const std::string& target) {
    // The pieces follow one another in the message.
    size_t sent = 0;
    for (const std::string& piece : table::ChatPieces(message)) {
        if (!SendChat(piece, target)) {
            return message.substr(sent);
        }
        sent += piece.size();
    }
    return "";
}

void ChatPart::OnSendChat() {
    // Without a table to send to the edit is emptied.
    if (table_.ChatSession() == nullptr || table_.Session() == nullptr) {
        table_.View().SetText(kChatEdit, "");
        return;
    }
    // Only the first line is sent; the other lines go back into the edit after whatever was not
    // sent.
    const table::ChatTyped typed = table::OnSendButton(table_.View().GetText(kChatEdit));
    const std::string unsent = SendTyped(typed.message, TypedTarget());
    table_.View().SetText(kChatEdit, table::EditAfterSend(unsent, typed.rest));
}

void ChatPart::OnChatEditChange() {
    if (table_.ChatSession() == nullptr) {
        return;
    }
    // OnChatEnter answers nothing until the edit holds a line break, so ordinary typing returns
    // here.
    const auto entered = table::OnChatEnter(table_.View().GetText(kChatEdit));
    if (!entered) {
        return;
    }
    const std::string unsent = SendTyped(entered->message, TypedTarget());
    table_.View().SetText(kChatEdit, table::EditAfterSend(unsent, entered->rest));
}

std::string ChatPart::TypedTarget() {
    // Only the first kChatTargetChars characters of the box's text are used as the target.
    return std::string(
        bytes::FirstCharacters(table_.View().GetText(kChatTargets), table::kChatTargetChars));
}

std::string ChatPart::ReselectChatTarget() {
    std::string current = table_.View().SelectedItem(kChatTargets);
    if (current.empty()) {
        // A money table's box chooses no one the user did not choose: it keeps the table.
        current = table_.Edition().money() ? "Table" : table_.View().ItemText(kChatTargets, 0);
    }
    // Selecting the entry and setting the text again overwrites anything typed into the box's edit
    // part.
    table_.View().SelectItem(kChatTargets, current);
    table_.View().SetText(kChatTargets, current);
    return current;
}

void ChatPart::ResetTargets() {
    TableView& view = table_.View();
    view.ClearItems(kChatTargets);
    // The box restarts with the three group targets in this order; names added by typing or
    // replies are dropped.
    for (const char* target : {"Table", "Kibitzers", "Lobby"}) {
        view.AddItem(kChatTargets, target);
    }
    view.SelectItem(kChatTargets, "Table");
    private_target_ = false;
    // The view's mark is cleared together with private_target_, keeping both in step for
    // ChatTargetChanged's comparison.
    view.MarkPrivateTarget(false);
}

void ChatPart::ForgetTable() {
    ResetTargets();
    kibitzer_chat_prohibited_ = false;
}

void ChatPart::ChatTargetChanged(const std::string& target) {
    const bool private_target = table::IsPrivateTarget(target, ChatPrivileged());
    // The view is told only when the private state flips, so typing more of the same name does not
    // mark it again.
    if (private_target != private_target_) {
        private_target_ = private_target;
        table_.View().MarkPrivateTarget(private_target);
    }
}

void ChatPart::OnChatTargetChosen() {
    // At a money table the box is only re-read through ReselectChatTarget, and the private mark
    // and focus stay as they are.
    if (table_.Edition().money()) {
        ReselectChatTarget();
        return;
    }
    ChatTargetChanged(table_.View().SelectedItem(kChatTargets));
    table_.View().Focus(kChatEdit);
}

void ChatPart::OnChatTargetTyped() {
    if (table_.Edition().money()) {
        ReselectChatTarget();
        return;
    }
    ChatTargetChanged(std::string(
        bytes::FirstCharacters(table_.View().GetText(kChatTargets), table::kChatTargetChars)));
}

void ChatPart::OnChatListClick() {
    const std::string row = table_.View().SelectedItem(kChatList);
    // A row is the prefix and text joined by a tab; a row without a tab counts as text with no
    // name.
    const size_t tab = row.find('\t');
    const std::string prefix = tab == std::string::npos ? "" : row.substr(0, tab);
    const std::string text = tab == std::string::npos ? row : row.substr(tab + 1);
    // The prefix is cut to 22 characters before the name is read and the text to 254, which bounds
    // the reply target and the copied text.
    clicked_name_ =
        table::ClickedName(std::string(bytes::FirstCharacters(prefix, table::kClickedNameChars)));
    clicked_text_ = std::string(bytes::FirstCharacters(text, table::kClickedTextChars));
}

void ChatPart::OnReplyToSender() {
    if (table_.Edition().money()) {
        ReselectChatTarget();
        return;
    }
    // A line with no sender leaves the target box as it was and only moves the focus.
    if (!clicked_name_.empty()) {
        if (!table_.View().HasItem(kChatTargets, clicked_name_)) {
            table_.View().AddItem(kChatTargets, clicked_name_);
        }
        table_.View().SelectItem(kChatTargets, clicked_name_);
        table_.View().SetText(kChatTargets, clicked_name_);
        ChatTargetChanged(clicked_name_);
    }
    table_.View().Focus(kChatEdit);
}

void ChatPart::OnCopyMessage() {
    // The clicked text is appended to the edit's first line, and any later lines stay after it.
    table_.View().SetText(kChatEdit,
                          table::WithCopiedText(table_.View().GetText(kChatEdit), clicked_text_));
    table_.View().Focus(kChatEdit);
}

void ChatPart::OnNewChat() {
    // Jumping to the last row hides New; AddChatLine shows it again while the user stays scrolled
    // up.
    table_.View().ScrollToLastRow(kChatList);
    table_.View().Show(kNew, false);
    table_.View().Focus(kChatEdit);
}

}  // namespace table
