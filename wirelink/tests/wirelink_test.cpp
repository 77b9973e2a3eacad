/*
 * Tests the client channels end to end against the library's own server, which CommFacade starts
 * on a port of its choosing with manually driven timers. Each WirelinkLoopback test opens a room
 * channel first, then table channels. It checks what the server records (connect events and data
 * messages) and what each Listener is handed, waiting with WaitUntil and WaitFor while other
 * threads deliver. The fixture installs the timer source before the server starts, and TearDown
 * removes that source and any delivery hook. The standalone tests cover facade shutdown under
 * concurrent sends and the helpers for names, speed class, version and session ids.
 */
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <thread>

#include "platform/bytes/byte_reader.h"
#include "testing/byte_builder.h"
#include "testing/log_capture.h"
#include "wirelink/client_connection.h"
#include "wirelink/comm_facade.h"
#include "wirelink/library_messages.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"
#include "wirelink/server.h"
#include "wirelink/tests/loopback.h"
#include "wirelink/tests/manual_timers.h"

namespace wirelink {
namespace {

using testing_support::ByteBuilder;
using wirelink_testing::Event;
using wirelink_testing::Events;
using wirelink_testing::ManualTimers;
using wirelink_testing::WaitUntil;

// Records what the library hands it.
class Listener : public Communicating {
  public:
    long GetVersion() override { return 3; }
    void OnReceive(std::string name, const uint8_t* message, size_t length) override {
        // Each received message becomes an 'M' event holding the channel name, a copy of the bytes
        // and the type read from their start; Types() lists those types in arrival order.
        events.Add({'M', std::move(name), std::vector<uint8_t>(message, message + length),
                    ReadMessageType({message, length})});
        // Runs on the delivering thread after the event is recorded, so a test can act in the
        // middle of a delivery; the loss test uses this to block its own channel.
        if (on_receive) {
            on_receive();
        }
    }
    void SetValue(std::string, int) override {}
    int GetValue(std::string) override { return 0; }

    std::vector<int> Types() const {
        std::vector<int> types;
        for (const Event& event : events.All()) {
            types.push_back(event.number);
        }
        return types;
    }

    Events events;
    std::function<void()> on_receive;
};

// Puts the type as an int32 at offset 0 and the channel name as text at offset 28; the default 138
// bytes is a full message, while 40 is used as one too short for the header.
std::vector<uint8_t> Message(int32_t type, const std::string& channel, size_t size = 138) {
    return ByteBuilder(size).I32(0, type).Text(28, channel).bytes();
}

// Channels of a client against the library's own server side.
class WirelinkLoopback : public ::testing::Test {
  protected:
    // The timer source must be set before the server starts so its connections use the manual
    // timers; port 0 lets the server choose, and port() reads it back.
    void SetUp() override {
        SetConnectionTimerSource(timers_);
        ASSERT_EQ(
            facade_.StartServer(
                [this](const uint8_t* payload, size_t length, char kind, const std::string& name) {
                    // The type is read only from payloads of at least 4 bytes; shorter ones are
                    // recorded with type 0.
                    server_events_.Add({kind, name, std::vector<uint8_t>(payload, payload + length),
                                        length >= 4 ? ReadMessageType({payload, length}) : 0});
                },
                0, 30, 0, 0),
            0);
    }
    // The delivery hook and the connection timer source are static, so they would leak into the
    // next test if not cleared here.
    void TearDown() override {
        CWirelink::SetDeliveryHook({});
        SetConnectionTimerSource(nullptr);
    }

    uint16_t port() { return facade_.server()->port(); }

    // Opens the room channel and waits until the server knows the player.
    std::unique_ptr<CWirelink> OpenRoom(Listener* listener, const std::string& name = "MyRoom1",
                                        const std::string& user = "ann") {
        // WaitFor(1) succeeds on the first server event, which in these tests is the room's
        // connect.
        auto room = std::make_unique<CWirelink>(listener, log_);
        EXPECT_EQ(room->Init("127.0.0.1", name, user, port(), 30, 1), 0u);
        EXPECT_TRUE(server_events_.WaitFor(1));
        return room;
    }

    // Keeps only MSG_DATA events, so counts and indexes skip the connect event.
    std::vector<Event> ServerData() {
        std::vector<Event> data;
        for (const Event& event : server_events_.All()) {
            if (event.kind == MSG_DATA) {
                data.push_back(event);
            }
        }
        return data;
    }

    bool WaitForServerData(size_t count) {
        return WaitUntil([&] { return ServerData().size() >= count; });
    }

    // Fails the test unless SendToPlayer returns a positive result for the named player.
    void ToClient(const std::vector<uint8_t>& message, const std::string& user = "ann") {
        ASSERT_GT(facade_.server()->SendToPlayer(user, MSG_DATA, message), 0);
    }

    Logging log_;
    std::shared_ptr<ManualTimers> timers_ = std::make_shared<ManualTimers>();
    // Before the server, whose worker adds to it until the server is stopped.
    Events server_events_;
    CommFacade facade_{log_};
};

// Without a room, a table channel reaches the server with nothing at all. With a room, opening a
// table sends FuncC_OpenChannel and destroying it sends FuncC_CloseChannel. Resetting the room
// adds no data message of its own.
TEST_F(WirelinkLoopback, OnlyARoomChannelOpensAndOnlyTableChannelsAnnounceThemselves) {
    Listener orphan_listener;
    {
        CWirelink orphan(&orphan_listener, log_);
        orphan.Init("127.0.0.1", "TableT0", "ann", port(), 30, 1);
    }
    // No server event within 100 ms: the orphan channel neither connected nor announced itself.
    EXPECT_FALSE(server_events_.WaitFor(1, std::chrono::milliseconds(100)));

    Listener room_listener;
    auto room = OpenRoom(&room_listener, "xRoomy");
    EXPECT_EQ(server_events_.All()[0].kind, MSG_CONNECT);
    Listener table_listener;
    {
        CWirelink table(&table_listener, log_);
        table.Init("127.0.0.1", "TableT1", "ann", port(), 30, 1);
        ASSERT_TRUE(WaitForServerData(1));
    }
    ASSERT_TRUE(WaitForServerData(2));
    room.reset();
    EXPECT_FALSE(
        WaitUntil([&] { return ServerData().size() > 2; }, std::chrono::milliseconds(100)));
    std::vector<Event> data = ServerData();
    EXPECT_EQ(data[0].bytes, BuildChannelMessage(FuncC_OpenChannel, "TableT1", "ann"));
    EXPECT_EQ(data[1].bytes, BuildChannelMessage(FuncC_CloseChannel, "TableT1", "ann"));
    // 54 bytes is BaseCommSt::kSize plus kNameWidth, the size the last name test asserts for a
    // channel message.
    EXPECT_EQ(data[0].bytes.size(), 54u);
}

// A name longer than the header's twelve characters would be cut on the wire, and one with a
// character Windows-1252 does not hold would come back as another name: neither could ever
// receive, so each is refused before anything is registered or sent.
TEST_F(WirelinkLoopback, AChannelNameTheHeaderCannotCarryIsRefused) {
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    testing_support::LogCapture capture;
    Listener table_listener;
    CWirelink refused(&table_listener, log_);
    // Thirteen characters, one over the limit; the twelve-character name below is accepted and
    // announced unchanged.
    EXPECT_EQ(refused.Init("127.0.0.1", "TableT1234567", "ann", port(), 30, 1),
              CWirelink::kNameRefused);
    EXPECT_TRUE(capture.Contains(
        "Init - Channel name TableT1234567 is longer than 12 characters, refused"));
    CWirelink unheld(&table_listener, log_);
    EXPECT_EQ(unheld.Init("127.0.0.1",
                          "Table\xc5\x81"
                          "1",
                          "ann", port(), 30, 1),
              CWirelink::kNameRefused);
    EXPECT_TRUE(
        capture.Contains("Init - Channel name Table\xc5\x81"
                         "1 holds a character "
                         "Windows-1252 does not, refused"));
    CWirelink longest(&table_listener, log_);
    EXPECT_EQ(longest.Init("127.0.0.1", "TableT123456", "ann", port(), 30, 1), 0u);
    ASSERT_TRUE(WaitForServerData(1));
    EXPECT_EQ(ServerData()[0].bytes, BuildChannelMessage(FuncC_OpenChannel, "TableT123456", "ann"));
}

// Of five messages, only the well-formed one for TableT1 reaches the table. The room gets its
// speed message first, with class 1 and an empty name, and then the message addressed by its name.
// The other three are dropped with the logged reasons. The test waits only for the room's second
// event and relies on the messages being delivered in the order sent.
TEST_F(WirelinkLoopback, RoutesByChannelNameAndGivesTheRoomItsSpeedFirst) {
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    Listener table_listener;
    CWirelink table(&table_listener, log_);
    table.Init("127.0.0.1", "TableT1", "ann", port(), 30, 1);

    testing_support::LogCapture capture;
    ToClient(Message(FuncGame_AddBid, "TableT1"));
    ToClient(Message(FuncGame_AddBid, "Elsewhere"));
    ToClient(Message(FuncGame_AddBid, "TableT1", 40));
    // The 13-character name written at 28 runs through byte 40, the last byte of this 41-byte
    // message, so no terminator follows it.
    ToClient(ByteBuilder(41).I32(0, 601).Text(28, "TableT1xxxxxx").bytes());
    ToClient(Message(FuncTableC_PlayerSeated, "MyRoom1", 60));
    ASSERT_TRUE(room_listener.events.WaitFor(2));

    std::vector<Event> table_events = table_listener.events.All();
    ASSERT_EQ(table_events.size(), 1u);
    EXPECT_EQ(table_events[0].name, "ann");
    EXPECT_EQ(table_events[0].bytes, Message(FuncGame_AddBid, "TableT1"));
    EXPECT_EQ(room_listener.Types(),
              (std::vector<int>{FuncC_ConnectionSpeed, FuncTableC_PlayerSeated}));
    std::vector<Event> room_events = room_listener.events.All();
    EXPECT_EQ(room_events[0].name, "");
    EXPECT_EQ(room_events[0].bytes, BuildSpeedMessage(1));
    EXPECT_EQ(room_events[1].bytes.size(), 60u);
    EXPECT_TRUE(
        capture.Contains("Receive - Message of 40 bytes is shorter than its header; dropped"));
    EXPECT_TRUE(capture.Contains("Receive - Channel name without terminator; message dropped"));
    EXPECT_TRUE(capture.Contains("Deliver - No listener on channel Elsewhere; message " +
                                 std::to_string(FuncGame_AddBid) + " dropped"));
}

// Names are UTF-8 at both ends and Windows-1252 between them: a room, a table and a user with
// letters outside ASCII are announced, routed and told of the loss under the names they have.
TEST_F(WirelinkLoopback, AccentedNamesRoundTripBetweenClientAndServer) {
    const std::string user = "\xc3\x85nn";
    const std::string room_name = "MyRoom\xc3\x89";
    const std::string table_name =
        "Table\xc3\x89"
        "1";
    Listener room_listener;
    auto room = OpenRoom(&room_listener, room_name, user);
    EXPECT_EQ(server_events_.All()[0].name, user);
    Listener table_listener;
    CWirelink table(&table_listener, log_);
    ASSERT_EQ(table.Init("127.0.0.1", table_name, user, port(), 30, 1), 0u);
    ASSERT_TRUE(WaitForServerData(1));
    const Event open = ServerData()[0];
    EXPECT_EQ(open.name, user);
    // The wire form holds the table name at 28 and the user at 41 in their Windows-1252 form;
    // BaseCommSt::Read below turns the name back into the UTF-8 original.
    EXPECT_EQ(open.bytes, ByteBuilder(54)
                              .I32(0, FuncC_OpenChannel)
                              .Text(28,
                                    "Table\xc9"
                                    "1")
                              .Text(41, "\xc5nn")
                              .bytes());
    bytes::ByteReader reader(open.bytes);
    EXPECT_EQ(BaseCommSt::Read(reader).channel_name, table_name);

    // Starting from an empty channel and writing the name through WriteChannelName gives the same
    // wire form a client would send.
    std::vector<uint8_t> to_table = Message(FuncGame_AddBid, "");
    WriteChannelName(to_table, table_name);
    std::vector<uint8_t> to_room = Message(FuncTableC_PlayerSeated, "", 60);
    WriteChannelName(to_room, room_name);
    ToClient(to_table, user);
    ToClient(to_room, user);
    ASSERT_TRUE(table_listener.events.WaitFor(1));
    ASSERT_TRUE(room_listener.events.WaitFor(2));
    EXPECT_EQ(table_listener.events.All()[0].name, user);
    EXPECT_EQ(table_listener.events.All()[0].bytes, to_table);
    EXPECT_EQ(room_listener.Types(),
              (std::vector<int>{FuncC_ConnectionSpeed, FuncTableC_PlayerSeated}));

    // Losing the session reaches the table as a 54-byte FuncC_ClientLoseSession message carrying
    // the user's wire name at 41.
    ASSERT_EQ(facade_.server()->ClosePlayer(user), 0);
    ASSERT_TRUE(table_listener.events.WaitFor(2));
    EXPECT_EQ(table_listener.events.All()[1].bytes,
              ByteBuilder(54).I32(0, FuncC_ClientLoseSession).Text(41, "\xc5nn").bytes());
}

// One ClosePlayer makes the room and both tables each receive exactly one loss message, with an
// empty name and BuildLossMessage bytes. This holds even though the first channel blocks itself
// from inside its own delivery. After the loss, a send from the second channel produces no server
// event.
TEST_F(WirelinkLoopback, LossReachesEveryListenerOnceEvenWhenOneLeavesDuringIt) {
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    Listener first_listener;
    Listener second_listener;
    auto first = std::make_unique<CWirelink>(&first_listener, log_);
    first->Init("127.0.0.1", "TableT1", "ann", port(), 30, 1);
    CWirelink second(&second_listener, log_);
    second.Init("127.0.0.1", "TableT2", "ann", port(), 30, 1);
    ASSERT_TRUE(WaitForServerData(2));
    // The first channel blocks reception while it is being handed the loss message, which removes
    // a listener during the round.
    first_listener.on_receive = [&] { first->BlockRx(); };

    ASSERT_EQ(facade_.server()->ClosePlayer("ann"), 0);
    for (Listener* listener : {&room_listener, &first_listener, &second_listener}) {
        ASSERT_TRUE(listener->events.WaitFor(1));
    }
    EXPECT_FALSE(second_listener.events.WaitFor(2, std::chrono::milliseconds(100)));
    for (Listener* listener : {&room_listener, &first_listener, &second_listener}) {
        std::vector<Event> events = listener->events.All();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "");
        EXPECT_EQ(events[0].bytes, BuildLossMessage("ann"));
    }
    first_listener.on_receive = nullptr;
    size_t before = server_events_.size();
    second.Send(Message(FuncGame_AddBid, "").data(), 138);
    EXPECT_FALSE(server_events_.WaitFor(before + 1, std::chrono::milliseconds(100)));
}

TEST_F(WirelinkLoopback, HookDeliversInOrderAndSkipsChannelsRemovedMeanwhile) {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    // Each delivery becomes a closure queued here instead of running at once, so listeners run
    // only when drain() is called, in queue order.
    CWirelink::SetDeliveryHook([&](std::function<void()> work) {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
    });
    auto drain = [&] {
        // The queue is swapped out under the lock and the closures run without it, so a closure
        // that queues more work does not lock the mutex twice.
        std::deque<std::function<void()>> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(queue);
        }
        for (auto& work : taken) {
            work();
        }
    };
    auto queued = [&] {
        std::lock_guard lock(mutex);
        return queue.size();
    };
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    Listener first_listener;
    Listener second_listener;
    CWirelink first(&first_listener, log_);
    first.Init("127.0.0.1", "TableT1", "ann", port(), 30, 1);
    CWirelink second(&second_listener, log_);
    second.Init("127.0.0.1", "TableT2", "ann", port(), 30, 1);

    ToClient(Message(FuncGame_AddBid, "TableT1"));
    ToClient(Message(FuncGame_PlayCard, "TableT1"));
    ToClient(Message(FuncGame_AddBid, "TableT2"));
    ASSERT_TRUE(WaitUntil([&] { return queued() == 3; }));
    EXPECT_EQ(first_listener.events.size(), 0u);
    // The second channel is blocked after its message was queued, so its closure runs in drain()
    // but delivers nothing.
    second.BlockRx();
    drain();
    EXPECT_EQ(first_listener.Types(), (std::vector<int>{FuncGame_AddBid, FuncGame_PlayCard}));
    EXPECT_EQ(second_listener.events.size(), 0u);

    facade_.server()->ClosePlayer("ann");
    // The loss is queued as a single closure, which reaches both the room and the first table when
    // drained.
    ASSERT_TRUE(WaitUntil([&] { return queued() == 1; }));
    drain();
    EXPECT_EQ(first_listener.Types().back(), FuncC_ClientLoseSession);
    EXPECT_EQ(room_listener.Types(), std::vector<int>{FuncC_ClientLoseSession});
}

TEST_F(WirelinkLoopback, RefusedMessagesLeaveTheConnectionAlone) {
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    // A channel with no listener can still send.
    CWirelink table(nullptr, log_);
    table.Init("127.0.0.1", "TableT1", "ann", port(), 30, 1);
    // One byte over kMaxClientMessage is refused, 40 bytes is refused as shorter than the header,
    // and exactly kMaxClientMessage is sent; ServerData()[0] is the open announcement.
    std::vector<uint8_t> too_long = Message(FuncChat_Message, "", kMaxClientMessage + 1);
    EXPECT_EQ(table.Send(too_long.data(), static_cast<int>(too_long.size())),
              CWirelink::kSendRefused);
    EXPECT_EQ(table.Send(too_long.data(), 40), CWirelink::kSendRefused);
    EXPECT_EQ(table.Send(too_long.data(), static_cast<int>(kMaxClientMessage)), 0u);
    ASSERT_TRUE(WaitForServerData(2));
    EXPECT_EQ(ServerData()[1].bytes.size(), kMaxClientMessage);

    CWirelink unopened(nullptr, log_);
    std::vector<uint8_t> message = Message(FuncGame_AddBid, "Stale");
    // A channel never given Init still sends, and the server receives the message with its channel
    // field empty instead of "Stale".
    EXPECT_EQ(unopened.Send(message.data(), 138), 0u);
    ASSERT_TRUE(WaitForServerData(3));
    EXPECT_EQ(ServerData()[2].bytes, Message(FuncGame_AddBid, ""));
}

TEST_F(WirelinkLoopback, AcknowledgedRoomMessageClearsTheExitWait) {
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    // An acknowledged room message sets the static m_LastmessageSent to -2. After it is forced to
    // 5, SetExitFlag returns with the value back at -2.
    std::vector<uint8_t> message = Message(kRoomMessageType, "");
    room->Send(message.data(), 138);
    ASSERT_TRUE(WaitForServerData(1));
    EXPECT_TRUE(WaitUntil([] { return CWirelink::m_LastmessageSent == -2; }));
    CWirelink::m_LastmessageSent = 5;
    room->SetExitFlag();
    EXPECT_EQ(CWirelink::m_LastmessageSent, -2);
}

TEST_F(WirelinkLoopback, RoomMessageAcknowledgedAtOnceIsNeverLeftWaiting) {
    Listener room_listener;
    auto room = OpenRoom(&room_listener);
    std::vector<uint8_t> message = Message(kRoomMessageType, "");
    // Repeats send and acknowledgement 200 times so an acknowledgement that arrives close to its
    // send has many chances to leave the counter off -2; a failure prints the round.
    for (int round = 0; round < 200; ++round) {
        room->Send(message.data(), 138);
        ASSERT_TRUE(WaitUntil([] { return CWirelink::m_LastmessageSent == -2; })) << round;
    }
}

// In each round, Terminate runs while another thread keeps sending; the sender is joined, and a
// later Send must return -1. The atomic started flag ensures at least one send happens before
// Terminate.
TEST(CommFacade, SendsFromAnotherThreadSurviveTheTermination) {
    Logging log;
    SetConnectionTimerSource(std::make_shared<ManualTimers>());
    CommFacade server(log);
    ASSERT_EQ(server.StartServer({}, 0, 30, 0, 0), 0);
    for (int round = 0; round < 20; ++round) {
        CommFacade client(log);
        ASSERT_EQ(client.StartClient("127.0.0.1", {}, "ann", server.server()->port(), 30, 1), 0);
        std::atomic<bool> started{false};
        std::atomic<bool> done{false};
        std::thread sender([&] {
            std::vector<uint8_t> message(138, 0);
            while (!done) {
                client.Send(MSG_DATA, message, {});
                started = true;
            }
        });
        while (!started) {
            std::this_thread::yield();
        }
        client.Terminate();
        done = true;
        sender.join();
        EXPECT_EQ(client.Send(MSG_DATA, std::vector<uint8_t>(41, 0), {}), -1);
    }
    SetConnectionTimerSource(nullptr);
}

// A user name of twelve accented characters fills its field in Windows-1252.
TEST(Wirelink, UserNamesTravelAsWindows1252) {
    // Twelve two-byte UTF-8 sequences, 24 bytes in all, must become the 12 bytes of field.
    std::string accented;
    for (int i = 0; i < 12; ++i) {
        accented += "\xc3\xa9";
    }
    const std::vector<uint8_t> field(12, 0xE9);
    for (const std::vector<uint8_t>& message :
         {BuildChannelMessage(FuncC_OpenChannel, "TableT1", accented),
          BuildLossMessage(accented)}) {
        ASSERT_EQ(message.size(), BaseCommSt::kSize + BaseCommSt::kNameWidth);
        // Compares the bytes from the header's end up to, but not including, the final byte, so
        // the name fills 12 bytes with one byte left after it.
        EXPECT_EQ(std::vector<uint8_t>(message.begin() + BaseCommSt::kSize, message.end() - 1),
                  field);
    }
}

TEST(Wirelink, SpeedClassBordersAndVersion) {
    // Round trips up to 2500 give class 1, up to 5000 give 3, and anything above gives 5; each
    // border is tested on both sides.
    const std::pair<int, int32_t> cases[] = {{0, 1},    {2500, 1}, {2501, 3},
                                             {5000, 3}, {5001, 5}, {60000, 5}};
    for (auto [round_trip, expected] : cases) {
        EXPECT_EQ(SpeedClass(round_trip), expected) << round_trip;
    }
    EXPECT_EQ(GetCommVersion(), 3);
}

TEST(Wirelink, SessionIdsStayInRange) {
    // All 2000 draws must fall within 1 to kMaxSessionId inclusive.
    for (int i = 0; i < 2000; ++i) {
        int id = DrawSessionId();
        ASSERT_GE(id, 1);
        ASSERT_LE(id, kMaxSessionId);
    }
}

}  // namespace
}  // namespace wirelink
