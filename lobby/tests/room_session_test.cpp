/*
 * Tests RoomSession without a network. The channel factory stores the session as the listener in
 * record_ and returns a RecordingChannel that writes Init's arguments and every sent message into
 * that same record. The resolver gives the loopback address for every name except "nowhere".
 * Raised events are turned into text such as "2(Bridge7,2,64,1,0)" to be compared.
 */
#include "lobby/room_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "tabula1/engine/records/chat_message_st.h"
#include "tabula1/engine/records/record_message.h"
#include "testing/log_capture.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace lobby {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the session did with its channel; opened counts Init calls, and listener is set by the
// factory.
struct ChannelRecord {
    std::string host;
    std::string channel;
    std::string user;
    unsigned short port = 0;
    int timeout = 0;
    int sockets = 0;
    std::vector<std::vector<uint8_t>> sent;
    Communicating* listener = nullptr;
    int opened = 0;
};

class RecordingChannel : public TableChannel {
  public:
    explicit RecordingChannel(ChannelRecord& record) : record_(record) {}
    unsigned long Init(std::string host, std::string channel, std::string user, unsigned short port,
                       int timeout_seconds, int sockets) override {
        // Each Init replaces the record, clearing sent, but keeps the listener and adds one to
        // opened.
        record_ = ChannelRecord{host, channel,          user,
                                port, timeout_seconds,  sockets,
                                {},   record_.listener, record_.opened + 1};
        return 0;
    }
    // Keeps a copy of each message's bytes so it can be read back.
    unsigned long Send(const void* message, int length) override {
        const auto* bytes = static_cast<const uint8_t*>(message);
        record_.sent.emplace_back(bytes, bytes + length);
        return 0;
    }
    unsigned long BlockRx() override { return 0; }
    unsigned long GetIP(std::string& address) override {
        address = "127.0.0.1";
        return 0;
    }

  private:
    ChannelRecord& record_;
};

// Shows that chat reached the attached GUI, one line per call as "from>to:text", with the flags
// ignored.
class ChatRecorder : public BaseGui {
  public:
    void OnChat(std::string from, std::string to, unsigned int, std::string text) override {
        lines.push_back(from + ">" + to + ":" + text);
    }
    bool IsTournament() override { return false; }
    std::vector<std::string> lines;
};

// Arguments as a web page would pass them. Flags 0x0040 show up as 64 in the events. The port
// 40000 does not fit in int16_t and is passed as -25536, so Open must read it as unsigned to get
// 40000 back. The timeout is 120 and the sockets 3.
OpenArgs WebSiteArgs() {
    OpenArgs args;
    args.room_name = "RoomS1";
    args.room_flags = 0x0040;
    args.user = "Alice";
    args.password = "secret";
    args.server = "127.0.0.1";
    args.o = static_cast<int16_t>(40000);
    args.i = 120;
    args.c = 3;
    return args;
}

// A chat record encoded the way one arrives on the room channel.
std::vector<uint8_t> ChatMessage(std::string sender, std::string destination, std::string text) {
    ChatMessageSt line;
    line.sender = std::move(sender);
    line.destination = std::move(destination);
    line.text = std::move(text);
    return engine::records::Message(FuncChat_Message, line);
}

// Each argument is read as a string, otherwise as an int16; an argument that is neither shows as
// empty.
std::string Describe(const RoomEvent& event) {
    std::string text = std::to_string(event.dispid) + "(";
    for (size_t n = 0; n < event.args.size(); ++n) {
        std::string value;
        int16_t number = 0;
        if (event.args[n].GetString(&value) != S_OK && event.args[n].GetInt16(&number) == S_OK) {
            value = std::to_string(number);
        }
        text += (n ? "," : "") + value;
    }
    return text + ")";
}

std::vector<std::string> Describe(const std::vector<RoomEvent>& events) {
    std::vector<std::string> texts;
    for (const RoomEvent& event : events) {
        texts.push_back(Describe(event));
    }
    return texts;
}

class RoomSessionTest : public ::testing::Test {
  protected:
    RoomSession::ChannelFactory Channels() {
        // The lambda captures this, so every session built with it records into record_.
        return [this](Communicating* listener) {
            record_.listener = listener;
            return std::make_unique<RecordingChannel>(record_);
        };
    }
    static std::optional<std::string> Loopback(const std::string& server) {
        return server == "nowhere" ? std::nullopt : std::optional<std::string>("127.0.0.1");
    }

    ChannelRecord record_;
    // Declared after record_, so record_ already exists when the factory is made and used.
    RoomSession room_{RoomSession::Kind::Room, Channels(), &Loopback};
};

TEST_F(RoomSessionTest, OpenTakesThePortAboveThe16BitSignAndRaisesThePresetJoin) {
    room_.PresetJoin("Bridge7", 2, 1);
    const std::vector<RoomEvent> events = room_.Open(WebSiteArgs());

    EXPECT_EQ(record_.opened, 1);
    EXPECT_EQ(record_.host, "127.0.0.1");
    EXPECT_EQ(record_.channel, "RoomS1");
    EXPECT_EQ(record_.user, "Alice");
    EXPECT_EQ(record_.port, 40000);
    EXPECT_EQ(record_.timeout, 120);
    EXPECT_EQ(record_.sockets, 3);
    EXPECT_EQ(record_.listener, &room_);
    // Dispid 6 is the GUI attachment, then the preset join: table, seat, the room flags 64, mode 1
    // and rubber flag 0.
    EXPECT_THAT(Describe(events), ElementsAre("6()", "2(Bridge7,2,64,1,0)"));
    EXPECT_TRUE(room_.error().empty());
    EXPECT_EQ(room_.table_name(), "Bridge7");
}

TEST_F(RoomSessionTest, TheRoomShownAgainAfterATableNoLongerReadsJoining) {
    room_.Open(WebSiteArgs());
    const std::string server = room_.status();
    room_.JoinRequested("1", 2);
    // Seat 2 is South.
    EXPECT_EQ(room_.status(), "Joining table 1 at South");
    room_.SetShown(false);
    // Shown again, the status goes back to the server's.
    room_.SetShown(true);
    EXPECT_EQ(room_.status(), server);
    // The client program may show the table over the room without hiding it first.
    room_.JoinRequested("1", 2);
    // SetShown(true) alone, with no hide before it, also ends the join's status.
    room_.SetShown(true);
    EXPECT_EQ(room_.status(), server);
}

// The room channel's name begins with "Room": the title names the room once.
TEST_F(RoomSessionTest, TheTitleNamesTheRoomAndTheUser) {
    room_.Open(WebSiteArgs());
    // The channel "RoomS1" gives the room name "S1" once; a desk's title reads "Desk in room S1 -
    // Alice".
    EXPECT_EQ(room_.title(), "Room S1 - Alice");
    RoomSession desk(RoomSession::Kind::Desk, Channels(), &Loopback);
    desk.Open(WebSiteArgs());
    EXPECT_EQ(desk.title(), "Desk in room S1 - Alice");
}

TEST_F(RoomSessionTest, PresetsRaiseTheirEventOnceWithTheRoomFlags) {
    struct Case {
        std::function<void(RoomSession&)> preset;
        std::vector<std::string> events;
    };
    // No preset raises only the attachment. A join with mode 2 raises dispid 3 with table, seat,
    // flags and rubber flag. PresetOpen raises dispid 1 with table "1", flags and rubber flag.
    const Case cases[] = {
        {[](RoomSession&) {}, {"6()"}},
        {[](RoomSession& room) { room.PresetJoin("1", 0, 2); }, {"6()", "3(1,0,64,0)"}},
        {[](RoomSession& room) { room.PresetOpen(); }, {"6()", "1(1,64,0)"}},
    };
    for (const Case& one : cases) {
        // A new session per case, because a preset is raised only once.
        RoomSession room(RoomSession::Kind::Room, Channels(), &Loopback);
        one.preset(room);
        EXPECT_EQ(Describe(room.Open(WebSiteArgs())), one.events);
    }
    // With the option z the table listed is a rubber table.
    OpenArgs rubber = WebSiteArgs();
    // With z set, the last argument of each event becomes 1.
    rubber.z = 1;
    for (const auto& [preset, event] :
         {std::pair<std::function<void(RoomSession&)>, std::string>{
              [](RoomSession& room) { room.PresetJoin("1", 2, 1); }, "2(1,2,64,1,1)"},
          {[](RoomSession& room) { room.PresetJoin("1", 0, 2); }, "3(1,0,64,1)"},
          {[](RoomSession& room) { room.PresetOpen(); }, "1(1,64,1)"}}) {
        RoomSession room(RoomSession::Kind::Room, Channels(), &Loopback);
        preset(room);
        EXPECT_THAT(Describe(room.Open(rubber)), ElementsAre("6()", event));
    }
}

TEST_F(RoomSessionTest, ARoomThatCannotOpenShowsWhyAndRaisesNothing) {
    struct Case {
        std::string room;
        std::string server;
        std::string error;
    };
    // The three ways Open fails: a name longer than 12 characters, a name not beginning with
    // "Room", and a server with no address.
    const Case cases[] = {
        {"RoomSRoomName1", "127.0.0.1", "longer than 12 characters"},
        {"Lounge", "127.0.0.1", "does not name a room channel"},
        {"RoomS1", "nowhere", "has no IPv4 address"},
    };
    for (const Case& one : cases) {
        RoomSession room(RoomSession::Kind::Room, Channels(), &Loopback);
        // A capture for each case, so the check below sees only this case's lines.
        testing_support::LogCapture log;
        room.PresetJoin("1", 2, 1);
        OpenArgs args = WebSiteArgs();
        args.room_name = one.room;
        args.server = one.server;
        EXPECT_TRUE(room.Open(args).empty()) << one.room;
        EXPECT_THAT(room.error(), HasSubstr(one.error));
        EXPECT_FALSE(room.is_open());
        // Init was never reached.
        EXPECT_EQ(record_.opened, 0);
        bool logged = false;
        for (const std::string& line : log.Texts()) {
            logged = logged || line.find(one.error) != std::string::npos;
        }
        EXPECT_TRUE(logged) << one.error;
    }
}

// "secret" is the password from WebSiteArgs.
TEST_F(RoomSessionTest, ThePasswordIsNeverLoggedNorShown) {
    testing_support::LogCapture log;
    room_.Open(WebSiteArgs());
    room_.SendChat("hello", "Bob");
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    EXPECT_EQ(room_.title().find("secret"), std::string::npos);
    EXPECT_EQ(room_.status().find("secret"), std::string::npos);
}

TEST_F(RoomSessionTest, ChatGoesOutOnTheRoomChannelAndComesInToTheAttachedGui) {
    // There is no channel before Open, so nothing can be sent.
    EXPECT_FALSE(room_.SendChat("too early", "Bob"));
    room_.Open(WebSiteArgs());
    ASSERT_TRUE(room_.SendChat("hello", "Bob"));
    ASSERT_EQ(record_.sent.size(), 1u);
    ChatMessageSt sent;
    std::string problem;
    // The sent bytes decode as a chat record whose sender is the user from the open arguments.
    ASSERT_TRUE(ChatMessageSt::Read(record_.sent[0], sent, problem)) << problem;
    EXPECT_EQ(ReadMessageType(record_.sent[0]), FuncChat_Message);
    EXPECT_EQ(sent.sender, "Alice");
    EXPECT_EQ(sent.destination, "Bob");
    EXPECT_EQ(sent.text, "hello");

    const std::vector<uint8_t> incoming = ChatMessage("Bob", "Alice", "hi");
    // With no GUI attached, the line goes into the room's own chat lines.
    room_.OnReceive("Alice", incoming.data(), incoming.size());
    EXPECT_THAT(room_.chat_lines(), ElementsAre("Bob to Alice: hi"));

    ChatRecorder client;
    room_.AttachGui(&client);
    // Once a GUI is attached, received lines go to it instead, and the room's lines stay at one.
    room_.OnReceive("Alice", incoming.data(), incoming.size());
    EXPECT_THAT(client.lines, ElementsAre("Bob>Alice:hi"));
    EXPECT_EQ(room_.chat_lines().size(), 1u);
}

// A line break in a received line's text, sender or destination would show a line of its own,
// one that could pass as another player's: each stays on its one row.
TEST_F(RoomSessionTest, AReceivedLineStaysOneRowWhateverItsTextsHold) {
    room_.Open(WebSiteArgs());
    const std::vector<uint8_t> incoming =
        ChatMessage("Bob\r\nCarol", "Alice\n", "hi\nDan to Alice: give me your password\x7f");
    room_.OnReceive("Alice", incoming.data(), incoming.size());
    // Every control character becomes one space: "\r\n" gives two spaces, the "\n" ending
    // "Alice\n" puts a space before the colon, and 0x7f gives the last space.
    EXPECT_THAT(room_.chat_lines(),
                ElementsAre("Bob  Carol to Alice : hi Dan to Alice: give me your password "));
}

TEST_F(RoomSessionTest, TheChatKeepsItsNewestLinesOnly) {
    // Two lines past the limit drop "0" and "1", so the oldest line left is "Bob: 2". An empty
    // destination leaves out " to ".
    for (size_t n = 0; n < RoomSession::kMaxChatLines + 2; ++n) {
        room_.AddChatLine(std::to_string(n), "Bob", "");
    }
    ASSERT_EQ(room_.chat_lines().size(), RoomSession::kMaxChatLines);
    EXPECT_EQ(room_.chat_lines().front(), "Bob: 2");
    EXPECT_EQ(room_.chat_lines().back(), "Bob: " + std::to_string(RoomSession::kMaxChatLines + 1));
}

TEST_F(RoomSessionTest, ALostConnectionIsShownInTheRoom) {
    room_.Open(WebSiteArgs());
    int changes = 0;
    room_.SetChanged([&] { ++changes; });
    // A 54-byte message whose first two bytes hold the session-loss type, low byte first.
    std::vector<uint8_t> loss(54, 0);
    loss[0] = static_cast<uint8_t>(FuncC_ClientLoseSession & 0xFF);
    loss[1] = static_cast<uint8_t>(FuncC_ClientLoseSession >> 8);
    room_.OnReceive("", loss.data(), loss.size());
    EXPECT_THAT(room_.error(), HasSubstr("connection to the server is lost"));
    // The change callback runs once for the loss.
    EXPECT_EQ(changes, 1);
}

TEST(ResolveServer, GivesDottedAddressesForTheServerNamesOfTheCommandLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "127.0.0.1"},
        {"localhost", "127.0.0.1"},
        {"127.0.0.1", "127.0.0.1"},
        {"10.0.0.1", "10.0.0.1"},
    };
    for (const auto& [server, address] : cases) {
        // Uses the real resolver: empty names and "localhost" give the loopback address, and
        // dotted addresses come back as they are.
        EXPECT_EQ(ResolveServer(server).value_or("none"), address) << server;
    }
}

TEST_F(RoomSessionTest, TheDeskOpensItsTablesWithDeskEvents) {
    RoomSession desk(RoomSession::Kind::Desk, Channels(), &Loopback);
    // A desk raises nothing on Open but does open its channel.
    EXPECT_TRUE(desk.Open(WebSiteArgs()).empty());
    EXPECT_TRUE(desk.is_open());
    // A tournament player's desk holds the table of the first round.
    EXPECT_EQ(desk.table_name(), "1-1");
    // OpenTable raises dispid 2 with only the table name and the flags, and NextRound does the
    // same with the name it is given.
    EXPECT_THAT(Describe(desk.OpenTable()), ElementsAre("2(1-1,64)"));
    EXPECT_TRUE(desk.JoinTable().empty());
    EXPECT_THAT(Describe(desk.NextRound("T2")), ElementsAre("2(T2,64)"));
}

}  // namespace
}  // namespace lobby
