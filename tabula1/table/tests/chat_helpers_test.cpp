/*
 * Exercises the free chat helpers as plain functions on values, with no shared state between
 * tests. SendsFor and IsPrivateTarget turn a chosen target and the user's place into receiver
 * names. ChatLineOf and AnonymousPrefix decide how a received line looks. PlaceChatRow decides
 * whether a new row scrolls into view. The typing helpers split the edit text into the message
 * sent now and the text left in the edit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_receiver.h"
#include "tabula1/table/chat_typing.h"

namespace {

using table::ChatSend;
using testing::ElementsAre;
using testing::IsEmpty;

// Each case gives a typed target and the privileged flag, and expects the exact list of sends.
// Group targets become fixed receiver names built from the room "Main Room" and the table "3-12",
// and the lobby target yields two sends in that order.
TEST(ChatReceiverTest, EachTargetHasItsReceivers) {
    struct Case {
        const char* target;
        bool privileged;
        std::vector<ChatSend> sends;
    };
    const Case cases[] = {
        {"Table", false, {{"Table3-12", ""}}},
        {"kibitzers", false, {{"KIBMain RoomTable3-12", ""}}},
        {"Opponents", false, {{"OPPMain RoomTable3-12", ""}}},
        {"LOBBY", false, {{"LOBBY", ""}, {"Table3-12", "ann --> Lobby"}}},
        {"All", true, {{"$ALL$", ""}}},
        // Without the role "all" is a user's name.
        {"All", false, {{"All", ""}}},
        {"table 7-1", false, {{"Table7-1", ""}}},
        {"Table 7-1", false, {{"Table7-1", ""}}},
        {"bob", false, {{"bob", ""}}},
        {"TD", false, {{"TD", ""}}},
    };
    const table::ChatPlace ordinary{"Main Room", "3-12", "ann", false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Each case starts from the same place and overrides only privileged, so room, table and
        // user stay fixed across cases.
        table::ChatPlace place = ordinary;
        place.privileged = c.privileged;
        // The whole vector is compared, so both the count and the order of sends matter.
        EXPECT_EQ(table::SendsFor(c.target, place), c.sends);
    }
}

// The three group names are given in different letter case and are never private, whatever the
// flag. "all" is private only without the flag. "Opponents" counts as private here even though
// SendsFor maps it to a group receiver.
TEST(ChatReceiverTest, PrivateTargetsNamePeople) {
    using table::IsPrivateTarget;
    for (const char* group : {"Table", "KIBITZERS", "lobby"}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(IsPrivateTarget(group, false));
        EXPECT_FALSE(IsPrivateTarget(group, true));
    }
    EXPECT_TRUE(IsPrivateTarget("bob", false));
    EXPECT_TRUE(IsPrivateTarget("all", false));
    EXPECT_FALSE(IsPrivateTarget("All", true));
    EXPECT_TRUE(IsPrivateTarget("Opponents", false));
}

// The cases fix several precedences. The undesirable icon beats the friend icon. The director's
// side shows only in tournaments. Teacher beats top player, staff beats newcomer, and top player
// beats newcomer. System lines are wrapped in stars with fixed spacing, take their icon from the
// teacher, newcomer or director flags, and fall back to the notice icon for a teacher in a
// tournament.
TEST(ChatDisplayTest, PrefixIconAndSoundFollowTheFlags) {
    using namespace table;
    struct Case {
        const char* sender;
        const char* target;
        unsigned int flags;
        bool tournament, money, is_friend, undesirable;
        const char* prefix;
        const char* text;
        int icon;
        const char* sound;
    };
    const Case cases[] = {
        {"bob", "Table3-12", 0, false, false, false, false, "bob :", "hi", kChatNoIcon, ""},
        {"bob", "Table3-12", 0, false, false, true, false, "bob :", "hi", kChatFriendIcon, ""},
        {"bob", "Table3-12", 0, false, false, true, true, "bob :", "hi", kChatUndesirableIcon, ""},
        {"td", "Table3-12", kChatDirectorSide, true, false, false, false, "td :", "hi",
         kChatDirectorIcon, ""},
        // The director's side shows nothing outside tournaments, whatever else is set.
        {"td", "Table3-12", kChatDirectorSide | kChatTeacher, false, false, false, false,
         "td :", "hi", kChatNoIcon, ""},
        {"tom", "Table3-12", kChatTeacher | kChatTopPlayer, false, false, false, false,
         "tom :", "hi", kChatTeacherIcon, ""},
        {"hal", "Table3-12", kChatHelper, false, false, false, false, "hal :", "hi",
         kChatHelperIcon, ""},
        {"sam", "Table3-12", kChatStaff | kChatNewcomer, false, false, false, false, "sam :", "hi",
         kChatStaffIcon, ""},
        {"top", "Table3-12", kChatTopPlayer | kChatNewcomer, false, false, false, false,
         "top :", "hi", kChatTopPlayerIcon, ""},
        {"new", "Table3-12", kChatNewcomer, false, false, false, false, "new :", "hi",
         kChatNewcomerIcon, ""},
        // Money tables show only the director's picture.
        {"tom", "Table3-12", kChatTeacher, false, true, true, false, "tom :", "hi", kChatNoIcon,
         ""},
        {"td", "Table3-12", kChatDirectorSide, true, true, false, false, "td :", "hi",
         kChatDirectorIcon, ""},
        {"bob", "ann", kChatPrivateLine, false, false, false, false, "bob (private) :", "hi",
         kChatNoIcon, "qlPrivateChat"},
        // The opponents' and the kibitzers' lines go to groups in the room: never private.
        {"bob", "OPPMain RoomTable3-12", kChatPrivateLine, false, false, false, false,
         "bob :", "hi", kChatNoIcon, ""},
        {"bob", "Lobby", 0, false, false, false, false, "bob :", "hi", kChatNoIcon, ""},
        {"", "", kChatSystemLine, false, false, false, false, "", "***   hi   ***", kChatNoticeIcon,
         "qlSystemMessage"},
        {"", "", kChatSystemLine | kChatTeacher, false, false, false, false, "", "***   hi   ***",
         kChatTeacherIcon, "qlSystemMessage"},
        {"", "", kChatSystemLine | kChatNewcomer, false, false, false, false, "", "***   hi   ***",
         kChatNewcomerIcon, "qlSystemMessage"},
        {"", "", kChatSystemLine | kChatDirectorSide, true, false, false, false, "",
         "***   hi   ***", kChatDirectorIcon, "qlSystemMessage"},
        {"", "", kChatSystemLine | kChatTeacher, true, false, false, false, "", "***   hi   ***",
         kChatNoticeIcon, "qlSystemMessage"},
    };
    for (const Case& c : cases) {
        // Several cases share a sender, so flags and money are traced as well to tell them apart.
        SCOPED_TRACE(::testing::Message() << c.sender << " " << c.flags << " " << c.money);
        // The viewer is always "ann". The private-line cases therefore depend on whether the
        // target equals that name.
        ChatViewer viewer{"ann", c.tournament, c.money, c.is_friend, c.undesirable};
        const ChatLine line = ChatLineOf(c.sender, c.target, c.flags, "hi", viewer);
        EXPECT_TRUE(line.shown);
        EXPECT_EQ(line.prefix, c.prefix);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.icon, c.icon);
        EXPECT_EQ(line.sound, c.sound);
    }
    // A value-initialized viewer is enough here: the friend sound is chosen from the text of the
    // system line.
    EXPECT_EQ(ChatLineOf("", "", kChatSystemLine, "Your friend bob is here", {}).sound, "qlFriend");
}

// The user's own line is hidden when sent to the table but shown when sent to the user. A sender
// such as "ann --> Lobby" is not equal to the name "ann", so it is shown.
TEST(ChatDisplayTest, OwnLinesComeBackOnlyWhenSentToTheUser) {
    using table::ChatLineOf;
    const table::ChatViewer viewer{"ann"};
    EXPECT_FALSE(ChatLineOf("ann", "Table3-12", 0, "hi", viewer).shown);
    EXPECT_TRUE(ChatLineOf("ann", "ann", 1, "note to self", viewer).shown);
    EXPECT_TRUE(ChatLineOf("ann --> Lobby", "Table3-12", 0, "hi room", viewer).shown);
}

// With icon -2, a seated sender's name becomes two spaces plus that seat's label, and an unseated
// sender becomes " Original". A "--> Lobby" tail is kept. "To Table :", the icon 2 and the empty
// prefix pass through unchanged.
TEST(ChatDisplayTest, MoneyTablesHideUserNames) {
    using table::AnonymousPrefix;
    const std::array<table::ChatSeat, 4> seats{
        {{"ann", "You"}, {"bob", "LHO"}, {"", "Partner"}, {"cy", "RHO"}}};
    struct Case {
        const char* prefix;
        int icon;
        const char* shown;
    };
    const Case cases[] = {
        {"bob :", -2, "  LHO :"},
        {"bob (private) :", -2, "  LHO :"},
        {"cy --> Lobby :", -2, "  RHO --> Lobby :"},
        {"kim :", -2, " Original :"},
        {"kim --> Lobby :", -2, " Original --> Lobby :"},
        {"td :", 2, "td :"},
        {"To Table :", -2, "To Table :"},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(AnonymousPrefix(c.prefix, c.icon, "ann", seats), c.shown);
    }
    // The user's own name is kept when the user does not sit (a watcher's line to himself).
    const std::array<table::ChatSeat, 4> empty{};
    EXPECT_EQ(AnonymousPrefix("ann (private) :", -2, "ann", empty), "ann (private) :");
}

// With icon 11, a second argument of 4 keeps the icon and brings the row into view. With 5, the
// icon drops to kChatNoIcon and the new button is raised instead, so the cut lies between 4 and 5.
TEST(ChatDisplayTest, RowsFarBelowTheViewKeepThePlaceAndShowNew) {
    using table::PlaceChatRow;
    const table::ChatRowPlacement at_end = PlaceChatRow(11, 4);
    EXPECT_EQ(at_end.icon, 11);
    EXPECT_TRUE(at_end.into_view);
    EXPECT_FALSE(at_end.new_button);
    const table::ChatRowPlacement scrolled_up = PlaceChatRow(11, 5);
    EXPECT_EQ(scrolled_up.icon, table::kChatNoIcon);
    EXPECT_FALSE(scrolled_up.into_view);
    EXPECT_TRUE(scrolled_up.new_button);
}

// Enter sends only when the edit holds a line break, and "\r\n" counts as one break. A first line
// ending in a space joins the next line. A following line of one character is dropped, é counting
// as one character, while two characters stay in the rest. Further pasted lines are kept for
// later.
TEST(ChatTypingTest, EnterSendsTheFirstLineOrJoinsAWrappedOne) {
    struct Case {
        const char* edit;
        const char* message;
        const char* rest;
    };
    const Case cases[] = {
        {"hello there\n", "hello there", ""},
        {"hello there \nmy friend", "hello there my friend", ""},
        {"hello\r\nwo", "hello", "wo"},
        {"hello\nw", "hello", ""},
        {"hello\né", "hello", ""},
        {"hello\nwé", "hello", "wé"},
        {"\nx", "", ""},
        // Pasted lines wait for their turn.
        {"one \nwrapped line\nnext\nlast", "one wrapped line", "next\nlast"},
        {"one\ntwo\nthree", "one", "two\nthree"},
        {"one\nx\nthree", "one", "three"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        const auto entered = table::OnChatEnter(c.edit);
        // ASSERT stops the case before the dereferences below could touch an empty optional. An
        // empty first line still yields a value with an empty message.
        ASSERT_TRUE(entered.has_value());
        EXPECT_EQ(entered->message, c.message);
        EXPECT_EQ(entered->rest, c.rest);
    }
    EXPECT_FALSE(table::OnChatEnter("one line, however long").has_value());
}

// The send button takes the first line at any length, here 250 characters, and strips the "\r\n".
// WithCopiedText appends to the end of the first line and keeps the later lines. EditAfterSend
// joins with a newline only when unsent text remains.
TEST(ChatTypingTest, TheSendButtonAndTheCopiedTextTakeTheWholeFirstLine) {
    const std::string long_line(250, 'a');
    const table::ChatTyped typed = table::OnSendButton(long_line + "\r\nnext\nlast");
    EXPECT_EQ(typed.message, long_line);
    EXPECT_EQ(typed.rest, "next\nlast");
    EXPECT_EQ(table::OnSendButton("alone").rest, "");
    EXPECT_EQ(table::WithCopiedText(long_line + "\nnext", " too"), long_line + " too\nnext");
    EXPECT_EQ(table::WithCopiedText("", "see you"), "see you");
    EXPECT_EQ(table::EditAfterSend("unsent", "next"), "unsent\nnext");
    EXPECT_EQ(table::EditAfterSend("", "next"), "next");
}

TEST(ChatTypingTest, MessagesGoInPiecesOf200Characters) {
    // 199 letters plus é make 200 characters but 201 bytes. One more é therefore starts a second
    // piece, showing that pieces are counted in characters and é is not split.
    const std::string first = std::string(199, 'a') + "é";
    EXPECT_THAT(table::ChatPieces(first + "é"), ElementsAre(first, "é"));
    EXPECT_THAT(table::ChatPieces(first), ElementsAre(first));
    EXPECT_THAT(table::ChatPieces(""), IsEmpty());
}

// The name comes after "To " or after "--> ". "(private)" and a trailing colon, with or without a
// space, are dropped. A bare name comes back as it is, and an empty prefix gives an empty name.
TEST(ChatTypingTest, ClickedPrefixesGiveTheName) {
    struct Case {
        const char* prefix;
        const char* name;
    };
    const Case cases[] = {
        {"To bob :", "bob"},
        {"To Table :", "Table"},
        {"ann --> Lobby :", "Lobby"},
        {"bob (private) :", "bob"},
        {"bob :", "bob"},
        {"bob:", "bob"},
        {"bob", "bob"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(table::ClickedName(c.prefix), c.name);
    }
}

}  // namespace
