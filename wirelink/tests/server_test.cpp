/*
 * Checks CRoomData's group bookkeeping on its own, then runs a CServer and a ClientConnection
 * against each other over loopback TCP. Both sides get ManualTimers, so keep-alive and timeout
 * ticks happen only when a test fires them, and each client keep-alive tick opens or rotates one
 * of its sockets. RawPeer writes connect frames and data by hand for byte-exact cases, such as
 * sockets that join a player's stream at chosen positions around 2^31 and 2^32. Events gathers
 * what the callbacks report, and tests wait for counts with bounded waits.
 */
#include "wirelink/server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "wirelink/client_connection.h"
#include "wirelink/room_data.h"
#include "wirelink/stream_position.h"
#include "wirelink/tests/loopback.h"
#include "wirelink/tests/manual_timers.h"

namespace wirelink {
namespace {

using wirelink_testing::Event;
using wirelink_testing::Events;
using wirelink_testing::ManualTimers;
using wirelink_testing::RawPeer;
using wirelink_testing::WaitUntil;

TEST(CRoomData, GroupRules) {
    Logging log;
    CRoomData room(log);
    // Every call answers 0 on success and -1 on refusal.
    ASSERT_EQ(room.AddGroup(kLobbyGroup), 0);
    ASSERT_EQ(room.AddGroup("T1"), 0);
    ASSERT_EQ(room.AddGroup("T2"), 0);
    auto ann = std::make_shared<PlayerRecord>();
    ann->name = "ann";
    room.AddPlayer(ann);

    EXPECT_EQ(room.AddPlayerToGroup("ann", kLobbyGroup), 0);
    // A second add to the same group is refused, as is a second non-lobby group while ann is at
    // T1, an unknown player and an unknown group.
    EXPECT_EQ(room.AddPlayerToGroup("ann", kLobbyGroup), -1);
    EXPECT_EQ(room.AddPlayerToGroup("ann", "T1"), 0);
    EXPECT_EQ(room.AddPlayerToGroup("ann", "T2"), -1);
    EXPECT_EQ(room.AddPlayerToGroup("bob", "T2"), -1);
    EXPECT_EQ(room.AddPlayerToGroup("ann", "nowhere"), -1);
    // A group with a member cannot be removed; MovePlayer takes ann to T2 and updates ann's group
    // field, after which T1 is empty and can go.
    EXPECT_EQ(room.RemoveGroup("T1"), -1);
    EXPECT_EQ(room.MovePlayer("T1", "ann", "T2"), 0);
    EXPECT_EQ(ann->group, "T2");
    EXPECT_EQ(room.RemoveGroup("T1"), 0);

    std::vector<std::string> players;
    EXPECT_EQ(room.PlayersInGroup("T1", players), -1);
    // Removing the player takes it out of the lobby too, and later group removals for that name
    // fail.
    room.RemovePlayer(ann);
    EXPECT_EQ(room.PlayersInGroup(kLobbyGroup, players), 0);
    EXPECT_TRUE(players.empty());
    EXPECT_EQ(room.RemovePlayerFromGroup("ann", "T2"), -1);
}

// The server side with timers the test fires, and clients against it.
class ServerLoopback : public ::testing::Test {
  protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port, which is read back later through
        // server_.port().
        ASSERT_TRUE(server_.Start(
            [this](const uint8_t* payload, size_t length, char kind, const std::string& name) {
                events_.Add({kind, name, std::vector<uint8_t>(payload, payload + length)});
            },
            "127.0.0.1", 0, 30));
        server_.AddGroup(kLobbyGroup);
    }

    std::unique_ptr<ClientConnection> Connect(int sockets, Events& received, int64_t start = 0) {
        auto client = std::make_unique<ClientConnection>(sockets, log_, client_timers_);
        // The positions are set before Start so that the connect text announces them.
        client->StartPositionsAt(start);
        EXPECT_TRUE(client->Start(
            "127.0.0.1",
            [&received](const uint8_t* payload, size_t length, char kind, const std::string&) {
                received.Add({kind, {}, std::vector<uint8_t>(payload, payload + length)});
            },
            "ann", server_.port(), 30));
        return client;
    }

    // Fires a keep-alive tick and waits until the sockets have settled.
    size_t Tick(ClientConnection& client) {
        // Exactly one keep-alive timer must be live on the client.
        EXPECT_EQ(client_timers_->Fire(kKeepAliveTimerId), 1);
        size_t sockets = 0;
        // A tick may close one socket and open another, so the wait holds until positions are
        // known and a socket is open.
        WaitUntil([&] {
            ClientConnection::Status status = client.GetStatus();
            sockets = status.sockets;
            return status.positions_known && status.sockets > 0;
        });
        return sockets;
    }

    // The input position of each of the server's sockets.
    std::vector<int64_t> SocketPositions() {
        // SocketText lists each server socket with an "m_nOffsetIn:" token followed by its input
        // position; each of those numbers is collected.
        std::vector<int64_t> positions;
        std::istringstream text(server_.SocketText());
        for (std::string word; text >> word;) {
            if (word == "m_nOffsetIn:" && text >> word) {
                positions.push_back(std::stoll(word));
            }
        }
        return positions;
    }

    std::vector<char> Kinds() {
        std::vector<char> kinds;
        for (const Event& event : events_.All()) {
            kinds.push_back(event.kind);
        }
        return kinds;
    }

    Logging log_;
    // Separate timer sources, so firing the client's keep-alive never ticks the server's timeout,
    // nor the other way round.
    std::shared_ptr<ManualTimers> server_timers_ = std::make_shared<ManualTimers>();
    std::shared_ptr<ManualTimers> client_timers_ = std::make_shared<ManualTimers>();
    // Before the server, whose worker adds to it until the server is stopped.
    Events events_;
    CServer server_{log_, 0, 0, server_timers_};
};

TEST_F(ServerLoopback, FrameOnThreeSocketsIsDeliveredOnceAndAcknowledgedOnce) {
    Events received;
    auto client = Connect(3, received);
    Tick(*client);
    // The first tick brings the client to two sockets and the second to three.
    ASSERT_EQ(Tick(*client), 3u);

    Events acks;
    std::vector<uint8_t> message(138, 5);
    // The returned number identifies this message in the ack callback.
    int number = server_.SendToPlayer("ann", MSG_DATA, message,
                                      [&](int n, int, char kind, const std::string& name) {
                                          acks.Add({kind, name, {}, n});
                                      });
    ASSERT_GT(number, 0);
    // Although three sockets carry the stream, the client's callback gets the message once and the
    // ack callback fires once.
    ASSERT_TRUE(received.WaitFor(1));
    ASSERT_TRUE(acks.WaitFor(1));
    EXPECT_EQ(received.All()[0].bytes, message);
    EXPECT_EQ(acks.All()[0].number, number);
    EXPECT_EQ(acks.All()[0].kind, MSG_ACK);
    EXPECT_EQ(acks.All()[0].name, "ann");

    client->Send(MSG_DATA, message);
    // The server's events are the CONNECT and this DATA; PendingCount falling to 0 shows the
    // server acknowledged the client's message.
    ASSERT_TRUE(events_.WaitFor(2));
    EXPECT_TRUE(WaitUntil([&] { return client->PendingCount() == 0; }));
    // No second delivery or ack follows within the short waits, and the server is owed nothing by
    // ann.
    EXPECT_FALSE(received.WaitFor(2, std::chrono::milliseconds(100)));
    EXPECT_FALSE(acks.WaitFor(2, std::chrono::milliseconds(10)));
    EXPECT_EQ(Kinds(), (std::vector<char>{MSG_CONNECT, MSG_DATA}));
    EXPECT_TRUE(server_.OwedBy("ann").empty());
}

TEST_F(ServerLoopback, LaggingSocketsCatchUpInChunksAndTheStreamGoesOn) {
    Events received;
    auto client = Connect(3, received);
    Tick(*client);
    ASSERT_EQ(Tick(*client), 3u);

    // Each copy the other two sockets carry of the large frame is discarded in several chunks.
    std::vector<uint8_t> large(5000, 7);
    std::vector<uint8_t> small(138, 8);
    std::vector<uint8_t> later(41, 9);
    client->Send(MSG_DATA, large);
    client->Send(MSG_DATA, small);
    // CONNECT plus the two messages, each arriving once although three sockets carry it.
    ASSERT_TRUE(events_.WaitFor(3));
    EXPECT_TRUE(WaitUntil([&] { return client->PendingCount() == 0; }));
    client->Send(MSG_DATA, later);
    ASSERT_TRUE(events_.WaitFor(4));
    EXPECT_FALSE(events_.WaitFor(5, std::chrono::milliseconds(100)));
    std::vector<Event> events = events_.All();
    EXPECT_EQ(Kinds(), (std::vector<char>{MSG_CONNECT, MSG_DATA, MSG_DATA, MSG_DATA}));
    EXPECT_EQ(events[1].bytes, large);
    EXPECT_EQ(events[2].bytes, small);
    EXPECT_EQ(events[3].bytes, later);
    // Every socket has caught up with the stream, none is left stuck behind.
    EXPECT_TRUE(WaitUntil([&] {
        std::vector<int64_t> positions = SocketPositions();
        return std::set<int64_t>(positions.begin(), positions.end()).size() == 1;
    }));
}

// Positions that pass 2^31 and 2^32: sockets join ahead of and behind the player's stream
// across the wrap, and the server's own output crosses it while a client's sockets rotate.
class ServerAcrossTheWrap : public ServerLoopback, public ::testing::WithParamInterface<int64_t> {
  protected:
    // A whole MSG_DATA frame of size + 5 bytes whose payload starts with the tag; the default size
    // gives a 46-byte frame.
    static std::vector<uint8_t> Data(uint8_t tag, size_t size = 41) {
        return BuildFrame(MSG_DATA, std::vector<uint8_t>(size, tag));
    }

    // A socket of "bob" whose stream joins at `position`.
    size_t Join(int64_t position) {
        // value_or(0) lets the test go on after a failed connect has already been recorded by the
        // EXPECT.
        auto index = raw_.Connect(server_.port());
        EXPECT_TRUE(index);
        // The connect text is name, session and sent count; the sent count carries the position's
        // low 32 bits.
        const std::string text = "bob:7:" + std::to_string(PositionOnWire(position));
        std::vector<uint8_t> connect(text.begin(), text.end());
        connect.push_back(0);
        raw_.Write(index.value_or(0), BuildFrame(MSG_CONNECT, connect));
        return index.value_or(0);
    }

    void Write(size_t index, std::initializer_list<std::vector<uint8_t>> frames) {
        for (const std::vector<uint8_t>& frame : frames) {
            raw_.Write(index, frame);
        }
    }

    std::vector<uint8_t> Tags() {
        std::vector<uint8_t> tags;
        for (const Event& event : events_.All()) {
            if (event.kind == MSG_DATA) {
                tags.push_back(event.bytes.at(0));
            }
        }
        return tags;
    }

    RawPeer raw_;
};

TEST_P(ServerAcrossTheWrap, SocketsJoinAheadAndBehindAcrossTheWrap) {
    // A new player's stream starts at the low 32 bits its first socket announces.
    const int64_t wrap = int64_t{PositionOnWire(GetParam() - 20)} + 20;
    std::vector<uint8_t> first = Data(1, 10);
    std::vector<uint8_t> second = Data(2, 60);
    std::vector<uint8_t> third = Data(3);
    size_t front = Join(wrap - 20);
    // The 15-byte frame takes the stream from wrap - 20 to wrap - 5.
    Write(front, {first});
    ASSERT_TRUE(events_.WaitFor(2));

    // The stream stands 5 bytes before the wrap; this socket joins 60 bytes past it.
    size_t ahead = Join(wrap + 60);
    // The 46-byte frame at wrap + 60 cannot be delivered yet; the socket waits at that position.
    Write(ahead, {third});
    ASSERT_TRUE(WaitUntil([&] {
        std::vector<int64_t> positions = SocketPositions();
        return std::count(positions.begin(), positions.end(), wrap + 60) == 1;
    }));
    // The 65-byte frame moves the stream from wrap - 5 to wrap + 60, where the waiting frame 3
    // carries it on to wrap + 106.
    Write(front, {second});
    ASSERT_TRUE(events_.WaitFor(4));

    // The stream stands past the wrap; this socket joins 5 bytes before it.
    size_t behind = Join(wrap - 5);
    // From wrap - 5, frames 2 and 3 repeat what the stream already has and are dropped; frame 4 is
    // new and takes the stream to wrap + 152.
    Write(behind, {second, third, Data(4)});
    ASSERT_TRUE(events_.WaitFor(5));
    // Each socket then writes up to frame 5; only the first copy of frame 5 is delivered, bringing
    // the stream to wrap + 198.
    Write(front, {third, Data(4), Data(5)});
    Write(ahead, {Data(4), Data(5)});
    Write(behind, {Data(5)});
    ASSERT_TRUE(events_.WaitFor(6));
    // All three sockets end at wrap + 60 + 3 × 46 = wrap + 198.
    EXPECT_TRUE(WaitUntil(
        [&] { return SocketPositions() == std::vector<int64_t>(3, wrap + 60 + 3 * 46); }));
    EXPECT_FALSE(events_.WaitFor(7, std::chrono::milliseconds(100)));
    EXPECT_EQ(Kinds(),
              (std::vector<char>{MSG_CONNECT, MSG_DATA, MSG_DATA, MSG_DATA, MSG_DATA, MSG_DATA}));
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST_P(ServerAcrossTheWrap, BothStreamsCrossTheWrapWhileTheSocketsRotate) {
    // 150 bytes below the parameter, so both streams pass it partway through the six rounds.
    const int64_t start = GetParam() - 150;
    // The server's output to the client starts here too, so both directions cross the wrap.
    server_.StartOutputAt(start);
    Events received;
    auto client = Connect(3, received, start);
    Tick(*client);
    ASSERT_EQ(Tick(*client), 3u);
    // Each round moves each stream by 75 bytes; every tick opens or rotates a socket.
    constexpr uint8_t kRounds = 6;
    for (uint8_t round = 1; round <= kRounds; ++round) {
        std::vector<uint8_t> message(60, round);
        ASSERT_GT(server_.SendToPlayer("ann", MSG_DATA, message), 0);
        ASSERT_GE(client->Send(MSG_DATA, message), 0);
        ASSERT_TRUE(received.WaitFor(round));
        ASSERT_TRUE(events_.WaitFor(round + 1u));
        Tick(*client);
    }
    ASSERT_TRUE(
        WaitUntil([&] { return client->PendingCount() == 0 && server_.OwedBy("ann").empty(); }));
    ClientConnection::Status status = client->GetStatus();
    EXPECT_FALSE(status.stopped);
    EXPECT_GE(status.sockets, 2u);
    EXPECT_GT(status.offset_in, GetParam());
    EXPECT_GT(status.bytes_sent, GetParam());
    // The server's input started at the low 32 bits the client announced.
    const int64_t server_in = int64_t{PositionOnWire(start)} + (status.bytes_sent - start);
    EXPECT_TRUE(WaitUntil([&] {
        std::vector<int64_t> positions = SocketPositions();
        return !positions.empty() &&
               std::all_of(positions.begin(), positions.end(),
                           [&](int64_t position) { return position == server_in; });
    }));
    std::vector<uint8_t> tags;
    for (const Event& event : received.All()) {
        EXPECT_EQ(event.kind, MSG_DATA);
        tags.push_back(event.bytes.at(0));
    }
    // Each side got all six rounds, once each and in order.
    EXPECT_EQ(tags, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Tags(), tags);
}

// The parameter is 2^31 (the sign bit), 2^32 (the wrap) and 3·2^32 (several wraps on).
INSTANTIATE_TEST_SUITE_P(Positions, ServerAcrossTheWrap,
                         ::testing::Values(int64_t{1} << 31, int64_t{1} << 32, int64_t{3} << 32));

TEST_F(ServerLoopback, SocketsRotateEveryKeepAliveTickAndStayOnePlayer) {
    Events received;
    auto client = Connect(3, received);
    std::vector<size_t> counts;
    for (int tick = 0; tick < 6; ++tick) {
        counts.push_back(Tick(*client));
    }
    // Ticks alternately add a third socket and close one again, so two and three alternate from
    // the first tick.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 3, 2, 3, 2, 3}));
    std::vector<uint8_t> message(41, 1);
    ASSERT_GT(server_.SendToPlayer("ann", MSG_DATA, message), 0);
    ASSERT_TRUE(received.WaitFor(1));
    // Rotation never looks like a new login: only the first CONNECT reaches the server callback,
    // and the message arrives once.
    EXPECT_EQ(Kinds(), (std::vector<char>{MSG_CONNECT}));
}

TEST_F(ServerLoopback, OneSocketWantedIsNeverRotated) {
    Events received;
    auto client = Connect(1, received);
    for (int tick = 0; tick < 3; ++tick) {
        // With one socket wanted, each tick leaves exactly that one.
        EXPECT_EQ(Tick(*client), 1u);
    }
}

TEST_F(ServerLoopback, SecondLoginWithAnotherSessionClosesTheFirst) {
    Events first_received;
    auto first = Connect(1, first_received);
    ASSERT_TRUE(events_.WaitFor(1));
    Events second_received;
    // Connect always logs in as "ann", so this is the same name with another session.
    auto second = Connect(1, second_received);
    ASSERT_TRUE(events_.WaitFor(3));
    // The server reports the first login broken before the second one connects, and tells the
    // first client with MSG_BROKEN.
    EXPECT_EQ(Kinds(), (std::vector<char>{MSG_CONNECT, MSG_BROKEN, MSG_CONNECT}));
    ASSERT_TRUE(first_received.WaitFor(1));
    EXPECT_EQ(first_received.All()[0].kind, MSG_BROKEN);
    EXPECT_FALSE(second->GetStatus().stopped);
}

// A colon in the name would shift the numbers behind it: the socket is dropped unread.
TEST_F(ServerLoopback, AConnectWithAColonInTheNameIsRefused) {
    RawPeer raw;
    auto index = raw.Connect(server_.port());
    ASSERT_TRUE(index);
    const std::string text = "e:ve:5:0";
    std::vector<uint8_t> connect(text.begin(), text.end());
    connect.push_back(0);
    raw.Write(*index, BuildFrame(MSG_CONNECT, connect));
    // No offset frame arrives before the socket closes or the read times out.
    EXPECT_FALSE(raw.Read(*index, kOffsetFrameSize));
    std::vector<std::string> lobby;
    server_.PlayersInGroup(kLobbyGroup, lobby);
    EXPECT_TRUE(lobby.empty());
}

TEST_F(ServerLoopback, SilentPlayerIsClosedAtTheSecondTickUnlessItKeepsAlive) {
    RawPeer raw;
    // bob becomes raw socket 0 and cid socket 1; each logs in with session 5 and position 0, and
    // the server answers with an offset frame at 0.
    for (const char* name : {"bob", "cid"}) {
        auto index = raw.Connect(server_.port());
        ASSERT_TRUE(index);
        std::string text = std::string(name) + ":5:0";
        std::vector<uint8_t> connect(text.begin(), text.end());
        connect.push_back(0);
        raw.Write(*index, BuildFrame(MSG_CONNECT, connect));
        auto offset = raw.Read(*index, kOffsetFrameSize);
        ASSERT_TRUE(offset);
        EXPECT_EQ(*offset, BuildOffsetFrame(0));
    }
    Events acks;
    AckCallback record = [&](int n, int, char kind, const std::string& name) {
        acks.Add({kind, name, {}, n});
    };
    std::vector<uint8_t> message(41, 0);
    int to_bob = server_.SendToPlayer("bob", MSG_DATA, message, record);
    server_.SendToPlayer("cid", MSG_DATA, message, record);

    // The first tick closes no one; cid then keeps alive and reads its message followed by an
    // MSG_ACK, while bob stays silent through the second tick.
    EXPECT_EQ(server_timers_->Fire(kTimeoutTimerId), 1);
    raw.Write(1, BuildFrame(MSG_KEEP_ALIVE));
    auto message_to_cid = raw.ReadFrame(1);
    auto answer = raw.ReadFrame(1);
    ASSERT_TRUE(message_to_cid && answer);
    EXPECT_EQ(answer->first, MSG_ACK);
    EXPECT_EQ(server_timers_->Fire(kTimeoutTimerId), 1);

    // bob is closed: its unacknowledged message is reported as MSG_TIMEOUT with its number, and
    // only cid stays in the lobby, still owing its one message.
    ASSERT_TRUE(acks.WaitFor(1));
    EXPECT_EQ(acks.All()[0].number, to_bob);
    EXPECT_EQ(acks.All()[0].kind, MSG_TIMEOUT);
    EXPECT_EQ(acks.All()[0].name, "bob");
    std::vector<std::string> lobby;
    server_.PlayersInGroup(kLobbyGroup, lobby);
    EXPECT_EQ(lobby, std::vector<std::string>{"cid"});
    EXPECT_EQ(server_.OwedBy("cid").size(), 1u);

    // Terminate reports cid's still-owed message as MSG_TIMEOUT before returning, so no wait is
    // needed.
    server_.Terminate();
    ASSERT_EQ(acks.size(), 2u);
    EXPECT_EQ(acks.All()[1].kind, MSG_TIMEOUT);
}

}  // namespace

namespace {

TEST_F(ServerLoopback, GroupSendTellsHowManyMembersTookTheFrame) {
    ASSERT_EQ(server_.AddGroup("Table1"), 0);
    const std::vector<uint8_t> message(138, 7);
    int taken = -1;
    // A group with no members still gets a message number; taken is 0 and nobody owes the message.
    EXPECT_GT(server_.SendToGroup("Table1", MSG_DATA, message, {}, &taken), 0);
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(server_.OwedBy("ann").empty());

    Events received;
    auto client = Connect(1, received);
    ASSERT_TRUE(events_.WaitFor(1));
    // Once ann's CONNECT has been seen, ann can join Table1, and the next group send is taken by
    // one member.
    ASSERT_EQ(server_.AddPlayerToGroup("ann", "Table1"), 0);
    EXPECT_GT(server_.SendToGroup("Table1", MSG_DATA, message, {}, &taken), 0);
    EXPECT_EQ(taken, 1);
    ASSERT_TRUE(received.WaitFor(1));
    // An unknown group gives -1 and resets taken to 0.
    EXPECT_EQ(server_.SendToGroup("Nowhere", MSG_DATA, message, {}, &taken), -1);
    EXPECT_EQ(taken, 0);
}

TEST_F(ServerLoopback, DropOneSocketClosesExactlyOneAndThePlayerStays) {
    Events received;
    auto client = Connect(3, received);
    ASSERT_TRUE(events_.WaitFor(1));
    // With only the first socket open, the call returns -1.
    EXPECT_EQ(server_.DropOneSocket("ann"), -1);
    Tick(*client);
    ASSERT_EQ(Tick(*client), 3u);
    // Counts how often "Player: ann" appears in SocketText, one entry for each of ann's server
    // sockets.
    const auto server_sockets = [&] {
        const std::string text = server_.SocketText();
        size_t count = 0;
        for (size_t at = text.find("Player: ann"); at != std::string::npos;
             at = text.find("Player: ann", at + 1)) {
            ++count;
        }
        return count;
    };
    ASSERT_TRUE(WaitUntil([&] { return server_sockets() == 3; }));
    // One drop takes the count from 3 to 2 at once; an unknown player gives -1.
    EXPECT_EQ(server_.DropOneSocket("ann"), 0);
    EXPECT_EQ(server_sockets(), 2u);
    EXPECT_EQ(server_.DropOneSocket("bob"), -1);

    const std::vector<uint8_t> message(138, 9);
    // The player stays logged in: the message arrives on the remaining sockets and no MSG_BROKEN
    // is reported.
    ASSERT_GT(server_.SendToPlayer("ann", MSG_DATA, message), 0);
    ASSERT_TRUE(received.WaitFor(1));
    EXPECT_EQ(received.All()[0].bytes, message);
    EXPECT_EQ(Kinds(), std::vector<char>{MSG_CONNECT});
}

TEST_F(ServerLoopback, ASilentServerWritesNothing) {
    Events received;
    auto client = Connect(1, received);
    ASSERT_TRUE(events_.WaitFor(1));
    // While silent, the server still accepts sends and reads what the client writes but puts
    // nothing on the wire, so the client receives nothing and its own message stays pending.
    server_.SetSilent(true);
    const std::vector<uint8_t> message(138, 3);
    EXPECT_GT(server_.SendToPlayer("ann", MSG_DATA, message), 0);
    client->Send(MSG_DATA, message);
    ASSERT_TRUE(events_.WaitFor(2));
    EXPECT_FALSE(received.WaitFor(1, std::chrono::milliseconds(200)));
    EXPECT_EQ(client->PendingCount(), 1u);

    server_.SetSilent(false);
    // Once silence ends, a new send reaches the client.
    EXPECT_GT(server_.SendToPlayer("ann", MSG_DATA, message), 0);
    EXPECT_TRUE(received.WaitFor(1));
}

}  // namespace
}  // namespace wirelink
