/*
 * Routes chat in both directions between the table window's chat strip and the chat connection.
 * Incoming lines pass through OnChat, where chat_display decides for this viewer whether to show a
 * line and how. AddChatLine then adds the row, and on a money edition rewrites the prefix from the
 * seats' names. Outgoing text leaves the edit through OnSendChat, or through OnChatEditChange when
 * chat_typing::OnEnter reports a finished line, and SendChat sends it to every receiver
 * chat_receiver yields before echoing it. OnChatListClick stores the clicked row's name and text,
 * which OnReplyToSender and OnCopyMessage then use.
 */
#include <array>
#include <span>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_receiver.h"
#include "tabula1/table/chat_typing.h"
#include "tabula1/table/table_ids.h"

using namespace table_ids;

// The chat strip of the table window: the target box 292, the edit 209, the send button 296,
// the chat list 211 with its "New" button 379, and the buttons 448 (reply to the sender of the
// clicked line) and 208 (copy its text). Texts from other players are shown as they are: every
// control of the strip shows plain text.

void CTable::OnChat(std::string from, std::string to, unsigned int flags, std::string text) {
    // The viewer carries what LineOf needs to judge a line: our name, the tournament and money
    // state, and whether the sender is a friend or undesirable. The last two are set only when the
    // session knows our own player and are otherwise left as Viewer sets them.
    chat_display::Viewer viewer;
    viewer.own_name = user_name_;
    viewer.tournament = IsTournament();
    viewer.money = edition_.money();
    if (const Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr) {
        viewer.sender_is_friend = me->IsFriend(from);
        viewer.sender_is_undesirable = me->IsUndesirable(from);
    }
    // LineOf settles visibility, sound, text, prefix and icon together, so a hidden line also
    // plays no sound.
    const chat_display::Line line = chat_display::LineOf(from, to, flags, text, viewer);
    if (!line.shown) {
        return;
    }
    if (!line.sound.empty()) {
        PlaySoundEvent(line.sound);
    }
    AddChatLine(line.text, line.prefix, line.icon);
}

// Prefix and text are each reduced to a single row by OneRow before anything else sees them.
void CTable::AddChatLine(const std::string& text, const std::string& prefix, int icon) {
    std::string shown_prefix = chat_display::OneRow(prefix);
    // On a money edition the prefix goes through AnonymousPrefix with a pair for each of the four
    // directions: the seated user name, empty for an empty seat, and the seat name. The shown
    // prefix can therefore differ from the sender's own name.
    if (edition_.money()) {
        std::array<chat_display::Seat, 4> seats;
        for (int direction = 0; direction < 4; ++direction) {
            const Player* player = session_ != nullptr ? session_->GetPlayer(direction) : nullptr;
            seats[static_cast<size_t>(direction)] = {player != nullptr ? player->GetUserName() : "",
                                                     seat_names_[static_cast<size_t>(direction)]};
        }
        shown_prefix = chat_display::AnonymousPrefix(shown_prefix, icon, user_name_, seats);
    }
    // PlaceRow uses the icon and the number of rows below the visible part of the list to decide
    // whether the new row scrolls into view and whether New is offered.
    const chat_display::Placement place =
        chat_display::PlaceRow(icon, view_->RowsBelowView(kChatList));
    view_->AddChatRow(kChatList, shown_prefix, chat_display::OneRow(text), place.icon,
                      place.into_view);
    // New is enabled and shown with the same flag, so it is either visible and usable or neither.
    view_->Enable(kNew, place.new_button);
    view_->Show(kNew, place.new_button);
}

// System lines take the same path as player lines, with an empty sender and target and the
// kSystemLine flag, so LineOf can still hide them.
void CTable::SystemChat(std::string text) {
    OnChat("", "", chat_display::kSystemLine, std::move(text));
}

// Raw chat bytes are handed to the chat object with an empty first argument. Without a chat object
// they are dropped.
void CTable::ChatRxd(std::span<const uint8_t> message) {
    if (chat_ != nullptr) {
        chat_->ReceiveChatMessage("", message);
    }
}

void CTable::ShowError(std::string text) {
    view_->MessageBox(text, Caption(), TableView::Buttons::Ok);
}

// With no notice dialog the message is dropped silently.
void CTable::ShowMessage(std::string text) {
    if (dialogs_.notice != nullptr) {
        dialogs_.notice->ShowCentred(text);
    }
}

void CTable::ProhibitFlagReceive(bool prohibited) {
    kibitzer_chat_prohibited_ = prohibited;
}

// False without a session or without our own player. SendChat and ChatTargetChanged both pass this
// privilege to chat_receiver.
bool CTable::ChatPrivileged() {
    const Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    return me != nullptr && (me->IsTeacher() || me->IsTournamentDirector() || me->IsPrivileged());
}

// Does nothing without a chat object or a session. Otherwise it fixes the receiver, sends the text
// and echoes it in the list.
void CTable::SendChat(const std::string& text, const std::string& target) {
    if (chat_ == nullptr || session_ == nullptr) {
        return;
    }
    // A money table keeps its target; an empty one is the box's current entry.
    std::string receiver = target;
    if (edition_.money() || target.empty()) {
        ReselectChatTarget();
        receiver = view_->SelectedItem(kChatTargets);
    } else {
        // A typed target is added to the box if it is missing and then selected, so
        // ReselectChatTarget and later sends find it there.
        if (!view_->HasItem(kChatTargets, target)) {
            view_->AddItem(kChatTargets, target);
        }
        view_->SelectItem(kChatTargets, target);
    }
    // SendsFor turns the single receiver into a series of sends, each with its own to and from,
    // using the room, table, our name and our privilege.
    const chat_receiver::ChatPlace place{room_name_, session_->GetTableName(), user_name_,
                                         ChatPrivileged()};
    for (const chat_receiver::ChatSend& send : chat_receiver::SendsFor(receiver, place)) {
        // The chat may end inside a send, with the table.
        if (chat_ == nullptr) {
            return;
        }
        // The first nonzero result is logged with its code and reported as a system line. It also
        // stops the remaining sends and the echo.
        const unsigned long result = chat_->SendChatMessage(text, send.to, send.from);
        if (result != 0) {
            log_.Add(DebugError, "Tabula - SendChat to %s failed: 0x%lx", send.to.c_str(), result);
            SystemChat("Your message was not sent.");
            return;
        }
    }
    // Messages to ourself or to the lobby, compared through SameText, are not echoed. For any
    // other receiver a row like "To Table :" is added with no icon.
    if (receiver != user_name_ && !chat_display::SameText(receiver, "lobby")) {
        AddChatLine(text, "To " + receiver + " :", chat_display::kNoIcon);
    }
}

// Send-button handler. An empty text is not sent, but the edit is cleared either way; the target
// is cut to kTargetChars first.
void CTable::OnSendChat() {
    const std::string text = chat_typing::EditLine(view_->GetText(kChatEdit), 0);
    const std::string target =
        chat_typing::FirstChars(view_->GetText(kChatTargets), chat_typing::kTargetChars);
    if (!text.empty()) {
        SendChat(text, target);
    }
    view_->SetText(kChatEdit, "");
}

// Runs on every edit change and acts only once OnEnter finds an entered line. The edit then
// receives the remainder OnEnter returns, even when the message was empty and nothing was sent.
void CTable::OnChatEditChange() {
    if (chat_ == nullptr) {
        return;
    }
    const auto entered = chat_typing::OnEnter(view_->GetText(kChatEdit));
    if (!entered) {
        return;
    }
    const std::string target =
        chat_typing::FirstChars(view_->GetText(kChatTargets), chat_typing::kTargetChars);
    if (!entered->message.empty()) {
        SendChat(entered->message, target);
    }
    view_->SetText(kChatEdit, entered->rest);
}

// Writes the box's selection back as both selection and text, using "Table" when nothing is
// selected. This overwrites anything typed into the box.
void CTable::ReselectChatTarget() {
    std::string current = view_->SelectedItem(kChatTargets);
    if (current.empty()) {
        current = "Table";
    }
    view_->SelectItem(kChatTargets, current);
    view_->SetText(kChatTargets, current);
}

// The view's private marking is touched only when the private state actually changes, and
// private_target_ remembers the last state.
void CTable::ChatTargetChanged(const std::string& target) {
    const bool private_target = chat_receiver::IsPrivateTarget(target, ChatPrivileged());
    if (private_target != private_target_) {
        private_target_ = private_target;
        view_->MarkPrivateTarget(private_target);
    }
}

// On money editions the target cannot change: every choice resets the box to its current
// selection.
void CTable::OnChatTargetChosen() {
    if (edition_.money()) {
        ReselectChatTarget();
        return;
    }
    ChatTargetChanged(view_->SelectedItem(kChatTargets));
    view_->Focus(kChatEdit);
}

// Typed text is cut to kTargetChars, the same limit the send paths use, before the privacy check.
void CTable::OnChatTargetTyped() {
    if (edition_.money()) {
        ReselectChatTarget();
        return;
    }
    ChatTargetChanged(
        chat_typing::FirstChars(view_->GetText(kChatTargets), chat_typing::kTargetChars));
}

// The row is split at its first tab into prefix and text; a row without a tab is all text with an
// empty prefix. For example, "North :\thi" gives prefix "North :" and text "hi". clicked_name_
// comes from ClickedName on the prefix cut to kClickedNameChars.
void CTable::OnChatListClick() {
    const std::string row = view_->SelectedItem(kChatList);
    const size_t tab = row.find('\t');
    const std::string prefix = tab == std::string::npos ? "" : row.substr(0, tab);
    const std::string text = tab == std::string::npos ? row : row.substr(tab + 1);
    clicked_name_ =
        chat_typing::ClickedName(chat_typing::FirstChars(prefix, chat_typing::kClickedNameChars));
    clicked_text_ = chat_typing::FirstChars(text, chat_typing::kClickedTextChars);
}

// Makes the last clicked sender the target, adding it to the box if needed. With no clicked name
// only the focus moves, and money editions reset the target instead.
void CTable::OnReplyToSender() {
    if (edition_.money()) {
        ReselectChatTarget();
        return;
    }
    if (!clicked_name_.empty()) {
        if (!view_->HasItem(kChatTargets, clicked_name_)) {
            view_->AddItem(kChatTargets, clicked_name_);
        }
        view_->SelectItem(kChatTargets, clicked_name_);
        view_->SetText(kChatTargets, clicked_name_);
        ChatTargetChanged(clicked_name_);
    }
    view_->Focus(kChatEdit);
}

// Appends the clicked line's text to the edit's current text as EditLine returns it, leaving the
// result for further editing before it is sent.
void CTable::OnCopyMessage() {
    view_->SetText(kChatEdit, chat_typing::EditLine(view_->GetText(kChatEdit), 0) + clicked_text_);
    view_->Focus(kChatEdit);
}

// New is hidden but not disabled; AddChatLine enables and shows it again when PlaceRow asks.
void CTable::OnNewChat() {
    view_->ScrollToLastRow(kChatList);
    view_->Show(kNew, false);
    view_->Focus(kChatEdit);
}
