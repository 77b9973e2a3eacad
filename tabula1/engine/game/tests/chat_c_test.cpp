/*
 * Tests of `ChatC`, which sends chat lines (type 500) on a `TableChannel` and hands received lines
 * to the window. A line has its type at 0 and 32-bit flags at 41. The sender's name and the
 * destination each have a 25-byte field, at 45 and 70, and the text starts at 95 with a
 * terminating byte after it. Text is Windows-1252 on the wire and UTF-8 in the program. Sending
 * needs a player set by `SetPlayer`, whose role flags and the destination make up the flags.
 * Receiving delivers nothing until `Init` has been called.
 */
#include "tabula1/engine/game/chat_c.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/gui/testing/recording_table_gui.h"
#include "testing/byte_builder.h"
#include "testing/log_capture.h"
#include "wirelink/wirelink.h"

namespace {

using testing_support::ByteBuilder;
using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Keeps every message sent, whole, and answers with `result`.
class RecordingChannel : public TableChannel {
  public:
    unsigned long Init(std::string, std::string, std::string, unsigned short, int, int) override {
        return 0;
    }
    unsigned long Send(const void* message, int length) override {
        // Copies exactly `length` bytes, so a test compares the whole line sent, terminator
        // included.
        const auto* bytes = static_cast<const uint8_t*>(message);
        sent.emplace_back(bytes, bytes + length);
        return result;
    }
    unsigned long BlockRx() override { return 0; }
    unsigned long GetIP(std::string&) override { return 0; }

    std::vector<Bytes> sent;
    // Returned by every `Send`, so a test can make the channel refuse.
    unsigned long result = 0;
};

// A player whose role flags come from a lobby record, as the table session fills them.
class RolePlayer : public Player {
  public:
    // The role flags are copied from the lobby record, the way the table session fills a player.
    RolePlayer(Logging& log, const LobbyPlayerSt& record) : Player(log) {
        TakeListedFields(record);
    }
};

struct Roles {
    bool director = false;
    bool top = false;
    bool teacher = false;
    bool helper = false;
    bool staff = false;
    bool newcomer = false;
    bool privileged = false;
    bool robot = false;
};

// `staff` sets the record's `ql_worker` field; the other roles set the field of the same meaning.
LobbyPlayerSt Record(const std::string& name, const Roles& roles = {}) {
    LobbyPlayerSt record;
    record.user_name = name;
    record.tournament_director = roles.director;
    record.top_player = roles.top;
    record.teacher = roles.teacher;
    record.helper = roles.helper;
    record.ql_worker = roles.staff;
    record.newcomer = roles.newcomer;
    record.privileged = roles.privileged;
    record.robot = roles.robot;
    return record;
}

// Reads four bytes low first: bytes 9, 0, 0, 0 give 9. `at` throws on a message too short for the
// field.
int32_t I32At(const Bytes& message, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(message.at(offset + i)) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

// A received chat line with the given fields; a name or text is raw Windows-1252.
Bytes ChatLine(int32_t flags, std::string_view sender, std::string_view to, std::string_view text) {
    // The text starts at 95, so "hello" needs 96 + 5 = 101 bytes: the text in 95 to 99 and its
    // terminator at 100.
    ByteBuilder line(96);
    line.I32(0, 500).I32(41, flags).Text(45, sender).Text(70, to).Text(95, text);
    line.Resize(96 + text.size());
    return line.bytes();
}

class ChatTest : public ::testing::Test {
  protected:
    void Use(const LobbyPlayerSt& record) {
        // A new player per call, so each case in a loop starts from only its own roles.
        player_ = std::make_shared<RolePlayer>(log_, record);
        chat_.SetPlayer(player_);
    }

    const Bytes& LastSent() { return channel_.sent.back(); }

    Logging log_;
    gui_testing::RecordingTableGui gui_;
    RecordingChannel channel_;
    // The line's sender comes from the player record, not from the name given here, as the
    // expected lines below show.
    ChatC chat_{"login", &gui_, log_, &channel_};
    std::shared_ptr<RolePlayer> player_;
};

TEST_F(ChatTest, FlagsComeFromTheDestinationAndTheOwnRoles) {
    struct Case {
        const char* label;
        std::string to;
        Roles roles;
        int32_t flags;
    };
    // The cases give one bit per source: 1 for a destination other than the lobby, a table or
    // kibitzers, 2 director, 4 top player, 8 teacher, 16 helper, 32 staff and 64 newcomer. "Table"
    // is matched as an exact-case prefix and "LOBBY" only as the whole name, so 1+2+4+8+16+32+64 =
    // 127 when every role writes to a person.
    const Case cases[] = {
        {"plain user to the lobby", "LOBBY", {}, 0},
        {"plain user to the table", "TableT1", {}, 0},
        {"newcomer to the table", "Table", {.newcomer = true}, 64},
        {"teacher to everybody", "$ALL$", {.teacher = true}, 9},
        {"kibitzers", "KIBRoom1TableT1", {}, 0},
        {"opponents, though the table is named", "OPPRoom1TableT1", {}, 1},
        {"a person", "alice", {}, 1},
        {"lobby only when exact", "lobby", {}, 1},
        {"lobby with more after it", "LOBBY2", {}, 1},
        {"table test is case-sensitive", "table", {}, 1},
        {"director", "Table", {.director = true}, 2},
        {"top player", "Table", {.top = true}, 4},
        {"helper", "Table", {.helper = true}, 16},
        {"staff", "Table", {.staff = true}, 32},
        {"privileged and robot carry no flag", "bob", {.privileged = true, .robot = true}, 1},
        {"every role to a person", "bob", {true, true, true, true, true, true, true, true}, 127},
    };
    for (const Case& c : cases) {
        Use(Record("alice", c.roles));
        // 0 means the channel took the line.
        ASSERT_EQ(chat_.SendChatMessage("hi", c.to, ""), 0u) << c.label;
        EXPECT_EQ(I32At(LastSent(), 41), c.flags) << c.label;
    }
}

TEST_F(ChatTest, SentLineIsTheHeaderFlagsNamesAndTerminatedText) {
    Use(Record("Alice", {.teacher = true}));
    ASSERT_EQ(chat_.SendChatMessage("Caf\u00e9 ok", "TableT1", ""), 0u);
    ByteBuilder expected(96 + 7);
    expected.I32(0, 500).I32(41, 8).Text(45, "Alice").Text(70, "TableT1").Text(95, "Caf\xe9 ok");
    EXPECT_EQ(LastSent(), expected.bytes());

    // The third argument replaces the sender's name. An empty text leaves only the terminator at
    // 95, so the line is the bare 96 bytes; the flags are 8 + 1 = 9, to a person.
    ASSERT_EQ(chat_.SendChatMessage("", "bob", "Alice --> Lobby"), 0u);
    ByteBuilder empty(96);
    empty.I32(0, 500).I32(41, 9).Text(45, "Alice --> Lobby").Text(70, "bob");
    EXPECT_EQ(LastSent(), empty.bytes());
}

TEST_F(ChatTest, SenderAndDestinationAreCutTo24Characters) {
    // The sender's name has 32 characters and the destination 30; both keep their first 24
    // characters, and the 25th byte of each field stays the terminator.
    Use(Record("a-user-name-of-thirty-characters"));
    const std::string destination = "d23456789012345678901234567890";
    ASSERT_EQ(chat_.SendChatMessage("x", destination, ""), 0u);
    ByteBuilder expected(97);
    expected.I32(0, 500).I32(41, 1).Text(45, "a-user-name-of-thirty-ch");
    expected.Text(70, destination.substr(0, 24)).Text(95, "x");
    EXPECT_EQ(LastSent(), expected.bytes());

    // A character that takes two bytes in UTF-8 is still one character on the wire.
    ASSERT_EQ(chat_.SendChatMessage("x", "bob", std::string(30, 'e') + "\u00e9"), 0u);
    // The whole 25-byte name field: 24 e's and the terminator.
    EXPECT_EQ(Bytes(LastSent().begin() + 45, LastSent().begin() + 70),
              ByteBuilder(25).Text(0, std::string(24, 'e')).bytes());
}

TEST_F(ChatTest, LobbyAndAllFormsNameTheirDestinations) {
    Use(Record("alice", {.director = true}));
    // A director gets 2 to the lobby and 2 + 1 = 3 to "$ALL$", which counts as a destination
    // besides the lobby and a table.
    ASSERT_EQ(chat_.SendToLobby("hello"), 0u);
    EXPECT_EQ(LastSent(), ChatLine(2, "alice", "LOBBY", "hello"));
    ASSERT_EQ(chat_.SendToAll("hello"), 0u);
    EXPECT_EQ(LastSent(), ChatLine(3, "alice", "$ALL$", "hello"));
}

TEST_F(ChatTest, NothingIsSentWithoutThePlayerAndFailuresAreResults) {
    testing_support::LogCapture capture;
    // Without a player the line is not sent, and the failure is logged as well as returned.
    EXPECT_EQ(chat_.SendChatMessage("hi", "TableT1", ""),
              engine::ToUnsignedLong(engine::kChatNoPlayer));
    EXPECT_TRUE(channel_.sent.empty());
    EXPECT_TRUE(capture.Contains("ChatC::SetPlayer not called.  Filtering not available!"));

    Use(Record("alice"));
    // A refusal from the channel comes back as the result unchanged.
    channel_.result = CWirelink::kSendRefused;
    EXPECT_EQ(chat_.SendToLobby("hi"), CWirelink::kSendRefused);

    // A session without a channel cannot send and returns its own failure code.
    ChatC unconnected("alice", &gui_, log_, static_cast<TableChannel*>(nullptr));
    unconnected.SetPlayer(player_);
    EXPECT_EQ(unconnected.SendToLobby("hi"), engine::ToUnsignedLong(engine::kChatSendFailed));
}

// The session sends on a real connection object: one that is not open takes a line and
// refuses one longer than a frame carries.
TEST_F(ChatTest, SendsThroughTheConnectionObject) {
    CWirelink link(nullptr, log_);
    ChatC chat("alice", &gui_, log_, &link);
    Use(Record("alice"));
    chat.SetPlayer(player_);
    EXPECT_EQ(chat.SendToLobby("hi"), 0u);
    EXPECT_EQ(chat.SendToLobby(std::string(10200, 'x')), CWirelink::kSendRefused);
}

TEST_F(ChatTest, ReceivedLineReachesTheGuiOnlyAfterInit) {
    const Bytes line = ChatLine(0x09, "Bob", "TableT1", "Caf\xe9");
    testing_support::LogCapture capture;
    // Before `Init` a line is dropped quietly: false, no window call and no log record.
    EXPECT_FALSE(chat_.ReceiveChatMessage("", line));
    EXPECT_EQ(gui_.calls, Lines{});
    EXPECT_TRUE(capture.Records().empty());

    EXPECT_EQ(chat_.Init("Room1", "T1"), 0);
    // A second `Init` also succeeds.
    EXPECT_EQ(chat_.Init("Room1", "T1"), 0);
    EXPECT_TRUE(chat_.ReceiveChatMessage("", line));
    // The flags come through as 9, and the byte 0xE9 is shown as the UTF-8 "é".
    EXPECT_EQ(gui_.calls, Lines{"OnChat(Bob,TableT1,9,Caf\u00e9)"});
}

TEST_F(ChatTest, ReceivedNamesAreReadWithinTheirFields) {
    chat_.Init("", "");
    // 25 letters fill the name fields with no terminator, and each is still read only as far as
    // its field's end.
    const std::string full(25, 'n');
    Bytes line = ChatLine(1, full, full, "x");
    ASSERT_TRUE(chat_.ReceiveChatMessage("", line));
    EXPECT_EQ(gui_.calls, Lines{"OnChat(" + full + "," + full + ",1,x)"});

    // Bytes after the text's terminator are the server's business.
    gui_.calls.clear();
    // An extra byte after the text's terminator does not change the text shown.
    line.push_back('z');
    ASSERT_TRUE(chat_.ReceiveChatMessage("", line));
    EXPECT_EQ(gui_.calls, Lines{"OnChat(" + full + "," + full + ",1,x)"});
}

TEST_F(ChatTest, ShortLinesAreDroppedAndAnUnterminatedTextRunsToTheEnd) {
    chat_.Init("", "");
    Bytes unterminated = ChatLine(0, "Bob", "TableT1", "hello");
    // Overwriting the terminator leaves the text running to the message's last byte, so it reads
    // "hello!".
    unterminated.back() = '!';
    ASSERT_TRUE(chat_.ReceiveChatMessage("", unterminated));
    EXPECT_EQ(gui_.calls, Lines{"OnChat(Bob,TableT1,0,hello!)"});
    gui_.calls.clear();
    struct Case {
        const char* label;
        Bytes message;
        std::string log;
    };
    // A line is refused, and logged with its type and size, when it has no byte at 95 for the text
    // or its terminator; 95 bytes end just short of it.
    const Case cases[] = {
        {"empty", {}, "ReceiveChatMessage - Refused message 500 of 0 bytes: chat line is short"},
        {"header only", ByteBuilder(41).I32(0, 500).bytes(),
         "ReceiveChatMessage - Refused message 500 of 41 bytes: chat line is short"},
        {"no room for the terminator", ByteBuilder(95).I32(0, 500).Text(45, "Bob").bytes(),
         "ReceiveChatMessage - Refused message 500 of 95 bytes: chat line is short"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture capture;
        EXPECT_FALSE(chat_.ReceiveChatMessage("", c.message)) << c.label;
        EXPECT_TRUE(capture.Contains(c.log)) << c.label;
    }
    EXPECT_EQ(gui_.calls, Lines{});
}

TEST_F(ChatTest, SentLineReadsBackWhole) {
    // A helper writing to a person has flags 16 + 1 = 17. The name and text, each with a character
    // outside ASCII, go out as Windows-1252 and are shown again in UTF-8 unchanged.
    Use(Record("Zo\u00eb", {.helper = true}));
    chat_.Init("", "");
    ASSERT_EQ(chat_.SendChatMessage("\u20ac 5 each?", "carol", ""), 0u);
    ASSERT_TRUE(chat_.ReceiveChatMessage("", LastSent()));
    EXPECT_EQ(gui_.calls, Lines{"OnChat(Zo\u00eb,carol,17,\u20ac 5 each?)"});
}

}  // namespace
