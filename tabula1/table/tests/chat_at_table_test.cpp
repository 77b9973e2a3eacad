/*
 * Tests chat at a table through ChatAtTableTest, which builds on DealFixture. Incoming chat lines
 * are delivered as notices. Typing and choosing targets are simulated by setting a control's text
 * in the fake view and then passing OnCommand or OnNotify to the table. Results are read from the
 * chat list's rows and icons, the sounds played and the messages sent. SentChat decodes each sent
 * chat message at fixed offsets and clears sent_, so each check sees only the lines sent since the
 * previous one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabula1/table/chat_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using table::kChatEdit;
using table::kChatList;
using table::kChatTargets;
using table::kNew;
using testing::ElementsAre;
using testing::IsEmpty;

// These are the codes the table receives with a control id: an edit change, a target typed or
// chosen in the box, and a click on the chat list passed through OnNotify.
constexpr int kEditChange = 0x300;
constexpr int kTargetTyped = 6;
constexpr int kTargetChosen = 1;
constexpr int kListClicked = -2;

// The user "ann" at table "3-12" of "Main Room"; bob, cat and dan sit North, East and West.
class ChatAtTableTest : public DealFixture {
  protected:
    // A chat line (500) from `from` to `to` as the server relays it.
    void Chat(const std::string& from, const std::string& to, int32_t flags,
              const std::string& text) {
        // The size of 96 plus the text length leaves room for the text at offset 95 and its
        // terminating byte. Flags sit at 41, the sender at 45 and the receiver at 70, the same
        // offsets that SentChat reads.
        Deliver(table_test::Notice(500, 96 + text.size())
                    .I32(41, flags)
                    .Text(45, from)
                    .Text(70, to)
                    .Text(95, text));
    }

    // A sent line; its role flags come from the own record (the fixture's is a director's and
    // a teacher's).
    struct Sent {
        std::string from, to, text;
        // The defaulted equality lets ElementsAre and EXPECT_EQ compare whole lines; operator<<
        // makes a failing line print as "from -> to: text".
        bool operator==(const Sent&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent) {
        return out << sent.from << " -> " << sent.to << ": " << sent.text;
    }
    static std::string TextAt(const Bytes& message, size_t at) {
        // Reads up to the first zero byte from `at`, so it relies on the field being terminated
        // inside the message.
        return std::string(reinterpret_cast<const char*>(message.data() + at));
    }
    // The chat lines sent since the last call.
    std::vector<Sent> SentChat() {
        std::vector<Sent> lines;
        // SentOf(500) picks out the chat messages, so other requests sent meanwhile do not show up
        // as lines.
        for (const Bytes& message : SentOf(500)) {
            lines.push_back({TextAt(message, 45), TextAt(message, 70), TextAt(message, 95)});
        }
        sent_.clear();
        return lines;
    }

    // The user types `text` into the edit, as the window reports each change.
    void Type(const std::string& text) {
        view_.controls[kChatEdit].text = text;
        // Setting the text and then reporting a change is how the window announces each edit. A
        // line break in the text is what makes the tests below send.
        table_->OnCommand(kChatEdit, kEditChange);
    }
    void ChooseTarget(const std::string& target) {
        // Both the selection and the box text are set, so the target reads as an entry chosen from
        // the list.
        view_.controls[kChatTargets].selected = target;
        view_.controls[kChatTargets].text = target;
        table_->OnCommand(kChatTargets, kTargetChosen);
    }

    const std::vector<std::string>& Rows() { return view_.Items(kChatList); }
    const std::vector<int>& Icons() { return view_.controls[kChatList].icons; }
    // On an empty list these helpers give "" and 0 instead of reading the back of an empty vector.
    std::string LastRow() { return Rows().empty() ? "" : Rows().back(); }
    int LastIcon() { return Icons().empty() ? 0 : Icons().back(); }

    std::vector<std::string> Played() {
        std::vector<std::string> events;
        // std::exchange empties the recorded plays, so each call returns only the sounds since the
        // last one. Only the part after the last '/' is kept; a path with no '/' gives npos + 1,
        // which is 0, and so stays whole.
        for (const std::string& file : std::exchange(sounds_.played, {})) {
            events.push_back(file.substr(file.find_last_of('/') + 1));
        }
        return events;
    }
};

TEST_F(ChatAtTableTest, ReceivedLinesShowTheirSenderPictureAndSound) {
    Sit(South);
    // cat is made a friend, so cat's line can be told apart from bob's by its icon: 0 instead of
    // -2.
    table_->core().Session()->GetMyPlayer()->AddFriend("cat");
    Played();

    Chat("bob", "Table3-12", 0, "hello");
    EXPECT_EQ(LastRow(), "bob :\thello");
    EXPECT_EQ(LastIcon(), -2);
    Chat("cat", "Table3-12", 0, "hi");
    EXPECT_EQ(LastIcon(), 0);
    Chat("tom", "Table3-12", 0x08, "welcome");
    EXPECT_EQ(LastIcon(), 11);
    // Lines to the table play no sound; the private line addressed to the user plays one.
    EXPECT_THAT(Played(), IsEmpty());

    Chat("bob", "ann", 0x01, "psst");
    EXPECT_EQ(LastRow(), "bob (private) :\tpsst");
    EXPECT_EQ(Played().size(), 1u);

    // The user's own line comes back from the server: its echo is already shown.
    const size_t rows = Rows().size();
    // The user's own line coming back from the server adds no row.
    Chat("ann", "Table3-12", 0, "mine");
    EXPECT_EQ(Rows().size(), rows);

    // Text that looks like markup, and control characters, stay as they came.
    Chat("<i>eve</i>", "Table3-12", 0, "<b>bold</b> &amp;\tnext");
    // Markup passes through unchanged; only the tab inside the text becomes a space, so the one
    // tab left is the separator after the sender.
    EXPECT_EQ(LastRow(), "<i>eve</i> :\t<b>bold</b> &amp; next");
}

TEST_F(ChatAtTableTest, NoticesOfTheTableAreSystemLines) {
    Sit(South);
    Played();
    // A system line is framed by a tab and asterisks, gets icon 10 and plays one sound.
    table_->SystemChat("Round over");
    EXPECT_EQ(LastRow(), "\t***   Round over   ***");
    EXPECT_EQ(LastIcon(), 10);
    EXPECT_EQ(Played().size(), 1u);

    // The lobby's chat handed in by the client program.
    table_->ChatMsg("hi all", "kim", "Lobby");
    EXPECT_EQ(LastRow(), "kim :\thi all");
}

TEST_F(ChatAtTableTest, HeartsWaitingLineIsASystemLine) {
    Sit(South, 0, Game::kHearts);
    // After this pass status, the arrival of the board puts the hearts waiting notice into the
    // list as a system line.
    Receive(game_test::PassStatusMessage(1, false, true));
    Receive(game_test::BoardMessage());
    EXPECT_EQ(LastRow(), "\t***   Please wait for all players to pass cards.   ***");
    EXPECT_EQ(LastIcon(), 10);
}

TEST_F(ChatAtTableTest, EachTargetSendsToItsReceiversAndEchoes) {
    Sit(South);
    sent_.clear();
    // Enter sends to the table's chat name, echoes the line as "To Table" and empties the edit.
    Type("hello\n");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "Table3-12", "hello"}));
    EXPECT_EQ(LastRow(), "To Table :\thello");
    EXPECT_EQ(view_.controls[kChatEdit].text, "");

    ChooseTarget("Kibitzers");
    Type("quiet please\n");
    // The kibitzers' receiver is built as "KIB" followed by the room name and the table's chat
    // name.
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "KIBMain RoomTable3-12", "quiet please"}));
    EXPECT_EQ(LastRow(), "To Kibitzers :\tquiet please");

    // The lobby gets the line and the table a copy; the copy coming back is the echo.
    const size_t rows = Rows().size();
    ChooseTarget("Lobby");
    Type("anyone for a game?\n");
    // Two messages go: one to "LOBBY" and a copy to the table whose sender reads "ann --> Lobby".
    // No row is added when they are sent.
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "LOBBY", "anyone for a game?"},
                                        Sent{"ann --> Lobby", "Table3-12", "anyone for a game?"}));
    EXPECT_EQ(Rows().size(), rows);

    // A typed target joins the box.
    view_.controls[kChatTargets].text = "bob";
    Type("hi\n");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "bob", "hi"}));
    EXPECT_TRUE(view_.HasItem(kChatTargets, "bob"));
    EXPECT_EQ(view_.SelectedItem(kChatTargets), "bob");
    EXPECT_EQ(LastRow(), "To bob :\thi");

    // A typed "table 7-1" is sent to "Table7-1", another table's chat name, not to this table.
    view_.controls[kChatTargets].text = "table 7-1";
    Type("wrong table?\n");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "Table7-1", "wrong table?"}));
}

// The fixture's own record is a director's and a teacher's.
TEST_F(ChatAtTableTest, PrivilegedUsersWriteToEverybody) {
    Sit(South);
    sent_.clear();
    // Choosing "All" does not mark the chat private. The line goes to "$ALL$" with 0x0B in its
    // flags field, which combines the own record's three role bits.
    ChooseTarget("All");
    EXPECT_FALSE(view_.private_target);
    Type("class starts\n");
    const std::vector<Bytes> sent = SentOf(500);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(TextAt(sent[0], 70), "$ALL$");
    EXPECT_EQ(Field(sent[0], 41), 0x01 | 0x02 | 0x08);
}

TEST_F(ChatAtTableTest, EnterSendsWhatWasTypedAndTheSendButtonTheFirstLine) {
    Sit(South);
    sent_.clear();
    // Without a line break nothing is sent.
    Type("no line break yet");
    EXPECT_THAT(SentChat(), IsEmpty());

    // Here the break is dropped and both parts go as one line; with "first\nsecond" below, only
    // the part before the break is sent and the rest stays in the edit.
    Type("hello there \nmy friend");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "Table3-12", "hello there my friend"}));
    EXPECT_EQ(view_.controls[kChatEdit].text, "");

    Type("first\nsecond");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "Table3-12", "first"}));
    EXPECT_EQ(view_.controls[kChatEdit].text, "second");

    // The send button sends the edit's text without needing a line break, and then empties the
    // edit.
    view_.controls[kChatEdit].text = "by the button";
    table_->OnCommand(table::kSendChat, 0);
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "Table3-12", "by the button"}));
    EXPECT_EQ(view_.controls[kChatEdit].text, "");
}

// A line past 200 characters goes whole, in pieces of 200, by Enter and by the send button; a
// copied line is added to the whole line typed.
TEST_F(ChatAtTableTest, ALongLineIsSentWholeInPieces) {
    Sit(South);
    sent_.clear();
    // 199 letters, one é and 100 more make 300 characters, so the cut at 200 falls right after é.
    // é is a single byte on the wire, which keeps the first piece at 200.
    const std::string typed = std::string(199, 'a') + "é" + std::string(100, 'b');
    // On the wire in Windows-1252.
    const std::vector<Sent> pieces = {{"ann", "Table3-12", std::string(199, 'a') + "\xE9"},
                                      {"ann", "Table3-12", std::string(100, 'b')}};
    Type(typed + "\n");
    // Enter gives the same two pieces as the send button below, and both empty the edit.
    EXPECT_EQ(SentChat(), pieces);
    EXPECT_EQ(view_.controls[kChatEdit].text, "");

    view_.controls[kChatEdit].text = typed;
    table_->OnCommand(table::kSendChat, 0);
    EXPECT_EQ(SentChat(), pieces);
    EXPECT_EQ(view_.controls[kChatEdit].text, "");

    // A click makes the selected row's text after the tab the copy source; kCopyMessage appends it
    // to the whole typed line.
    view_.controls[kChatList].selected = "kim :\tsee you";
    table_->OnNotify(kChatList, kListClicked);
    view_.controls[kChatEdit].text = typed;
    table_->OnCommand(table::kCopyMessage, 0);
    EXPECT_EQ(view_.controls[kChatEdit].text, typed + "see you");
}

TEST_F(ChatAtTableTest, ASendThatFailsIsNotEchoed) {
    Sit(South);
    // With refusal_ set the send fails, and the list shows the not-sent notice where the echo
    // would be.
    refusal_ = 0x80070057;
    Type("lost\n");
    EXPECT_EQ(LastRow(), "\t***   Your message was not sent.   ***");
}

TEST_F(ChatAtTableTest, ScrolledUpListKeepsItsPlaceUntilNew) {
    Sit(South);
    // Five rows below the view mean the list is scrolled up. The new line does not scroll it to
    // the end, shows icon -2 instead of tom's usual 11, and brings up the kNew button.
    view_.controls[kChatList].rows_below = 5;
    Chat("tom", "Table3-12", 0x08, "line out of view");
    EXPECT_EQ(LastIcon(), -2);
    EXPECT_NE(view_.controls[kChatList].scrolled_to, static_cast<int>(Rows().size()) - 1);
    EXPECT_TRUE(view_.Shown(kNew));
    EXPECT_TRUE(view_.Enabled(kNew));

    // kNew scrolls to the last row, hides itself and puts the focus in the edit; the next line
    // then lands in view with its usual icon.
    table_->OnCommand(kNew, 0);
    EXPECT_EQ(view_.controls[kChatList].scrolled_to, static_cast<int>(Rows().size()) - 1);
    EXPECT_FALSE(view_.Shown(kNew));
    EXPECT_EQ(view_.focused, kChatEdit);

    Chat("tom", "Table3-12", 0x08, "in view");
    EXPECT_EQ(LastIcon(), 11);
    EXPECT_EQ(view_.controls[kChatList].scrolled_to, static_cast<int>(Rows().size()) - 1);
    EXPECT_FALSE(view_.Shown(kNew));
}

TEST_F(ChatAtTableTest, ClickedLinesGiveTheReplyTargetAndTheCopiedText) {
    Sit(South);
    view_.controls[kChatList].selected = "kim (private) :\tsee you later";
    // The clicked private row supplies both the reply target, kim, and the text to copy after its
    // tab.
    table_->OnNotify(kChatList, kListClicked);

    table_->OnCommand(table::kReplyToSender, 0);
    EXPECT_EQ(view_.SelectedItem(kChatTargets), "kim");
    EXPECT_TRUE(view_.HasItem(kChatTargets, "kim"));
    EXPECT_TRUE(view_.private_target);
    EXPECT_EQ(view_.focused, kChatEdit);

    view_.controls[kChatEdit].text = "me too: ";
    table_->OnCommand(table::kCopyMessage, 0);
    EXPECT_EQ(view_.controls[kChatEdit].text, "me too: see you later");

    // A notice has no sender: the target stays.
    view_.controls[kChatList].selected = "\t***   New deal has started.   ***";
    // A notice row has no sender, so replying leaves the chosen "Table" and does not mark the chat
    // private.
    table_->OnNotify(kChatList, kListClicked);
    ChooseTarget("Table");
    table_->OnCommand(table::kReplyToSender, 0);
    EXPECT_EQ(view_.SelectedItem(kChatTargets), "Table");
    EXPECT_FALSE(view_.private_target);
}

TEST_F(ChatAtTableTest, TargetsThatNamePeopleMarkTheChat) {
    Sit(South);
    // Choosing a person marks the chat private and focuses the edit; typing "Lobby" over the box
    // clears the mark.
    ChooseTarget("bob");
    EXPECT_TRUE(view_.private_target);
    EXPECT_EQ(view_.focused, kChatEdit);
    view_.controls[kChatTargets].text = "Lobby";
    table_->OnCommand(kChatTargets, kTargetTyped);
    EXPECT_FALSE(view_.private_target);
}

TEST_F(ChatAtTableTest, MoneyTablesHideNamesAndKeepTheTarget) {
    Sit(South, table::kMoneyRoom);
    // In a money room, bob, the partner, shows as "Partner" and kim, who is not one of the seated
    // players, as "Original". Both are padded, while system lines are unchanged.
    Chat("bob", "Table3-12", 0x08, "good luck");
    EXPECT_EQ(LastRow(), "  Partner :\tgood luck");
    EXPECT_EQ(LastIcon(), -2);
    Chat("kim", "Table3-12", 0, "watching");
    EXPECT_EQ(LastRow(), " Original :\twatching");
    table_->SystemChat("Deal over");
    EXPECT_EQ(LastRow(), "\t***   Deal over   ***");

    // The box lost "Table", "Lobby" and "Kibitzers" and chooses no one by itself: the target is
    // the table, whatever is typed over it; an entry the user chooses (the fixture's user is a
    // director, whose box offers "All") is kept the same way.
    EXPECT_THAT(view_.Items(kChatTargets), ElementsAre("All", "bob", "cat", "eve"));
    // A typed name is replaced by "Table" and is not private. Even if it is typed again just
    // before sending, the line goes to the table.
    view_.controls[kChatTargets].text = "eve";
    table_->OnCommand(kChatTargets, kTargetTyped);
    EXPECT_EQ(view_.controls[kChatTargets].text, "Table");
    EXPECT_FALSE(view_.private_target);
    sent_.clear();
    view_.controls[kChatTargets].text = "eve";
    Type("hi\n");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "Table3-12", "hi"}));
    EXPECT_EQ(LastRow(), "To Table :\thi");

    sent_.clear();
    // An entry selected from the box is kept even with a name typed over it, so the line goes to
    // "$ALL$".
    view_.SelectItem(kChatTargets, "All");
    view_.controls[kChatTargets].text = "eve";
    Type("anyone?\n");
    EXPECT_THAT(SentChat(), ElementsAre(Sent{"ann", "$ALL$", "anyone?"}));
    EXPECT_EQ(LastRow(), "To All :\tanyone?");
}

TEST_F(ChatAtTableTest, ErrorsMessagesAndTheKibitzerFlag) {
    Sit(South);
    // ShowError opens a message box with the bridge caption; ShowMessage goes to the notice
    // window; ProhibitFlagReceive sets the chat part's kibitzer flag.
    table_->ShowError("Illegal card");
    EXPECT_THAT(view_.lines, testing::Contains("MessageBox(Quillory,Illegal card)"));
    table_->ShowMessage("Please wait for the director");
    EXPECT_THAT(notice_.texts, ElementsAre("Please wait for the director"));
    table_->ProhibitFlagReceive(true);
    EXPECT_TRUE(table_->core().parts().chat.kibitzer_chat_prohibited());
}

TEST_F(ChatAtTableTest, NothingIsSentBeforeATableIsShown) {
    // With only InitTable and no table shown, neither Enter nor the button sends a line or adds a
    // row, yet both clear the edit.
    InitTable();
    Type("anyone?\n");
    view_.controls[kChatEdit].text = "anyone?";
    table_->OnCommand(table::kSendChat, 0);
    EXPECT_THAT(SentChat(), IsEmpty());
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(view_.controls[kChatEdit].text, "");
}

}  // namespace
}  // namespace table_control_test
