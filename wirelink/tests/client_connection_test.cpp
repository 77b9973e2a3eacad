/*
 * Tests a client connection against a raw peer that accepts its sockets and writes and reads bytes
 * by hand, with timers fired by the test itself. The tests cover each socket's connect text,
 * sockets joining ahead of or behind the stream and the gaps they discard, parked output, acks and
 * timeouts, corrupt lengths, oversized messages, and positions crossing the 32-bit wrap of the
 * preambles. Frames here carry a 5-byte header: DataFrame's default 41-byte payload makes a
 * 46-byte frame and an empty MSG_ACK is 5 bytes, and the expected positions below are built from
 * these sizes.
 */
#include "wirelink/client_connection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/byte_builder.h"
#include "testing/log_capture.h"
#include "wirelink/comm_frame.h"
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

// The payload is size copies of tag, so its first byte tells which frame was delivered.
std::vector<uint8_t> DataFrame(uint8_t tag, size_t size = 41) {
    std::vector<uint8_t> message(size, tag);
    return BuildFrame(MSG_DATA, message);
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// A client connection against a hand-driven peer, with timers the test fires.
class ClientAgainstRawPeer : public ::testing::Test {
  protected:
    // Passes sockets and the timeout to the client, starts its positions at start, connects and
    // accepts the first socket as index 0; the ASSERTs in this helper return only from Open, not
    // from the test.
    void Open(int sockets, int timeout_seconds = 0, int64_t start = 0) {
        client_ = std::make_unique<ClientConnection>(sockets, log_, timers_);
        client_->StartPositionsAt(start);
        ASSERT_TRUE(client_->Start(
            "127.0.0.1",
            [this](const uint8_t* payload, size_t length, char kind, const std::string& user) {
                received_.Add({kind, user, std::vector<uint8_t>(payload, payload + length)});
            },
            "ann", peer_.port(), timeout_seconds));
        ASSERT_TRUE(peer_.Accept());
    }

    // Opens one more socket through a keep-alive tick and accepts it.
    size_t Grow() {
        // Exactly one keep-alive timer must fire for the client to open its next socket.
        EXPECT_EQ(timers_->Fire(kKeepAliveTimerId), 1);
        auto index = peer_.Accept();
        EXPECT_TRUE(index);
        return index.value_or(0);
    }

    // Collects the tag of each MSG_DATA delivery in delivery order; other kinds are ignored.
    std::vector<uint8_t> Tags() {
        std::vector<uint8_t> tags;
        for (const Event& event : received_.All()) {
            if (event.kind == MSG_DATA) {
                tags.push_back(event.bytes.at(0));
            }
        }
        return tags;
    }

    // Records each acknowledgement callback's kind and message number.
    AckCallback Record() {
        return [this](int number, int, char kind, const std::string&) {
            acks_.Add({kind, {}, {}, number});
        };
    }

    Logging log_;
    std::shared_ptr<ManualTimers> timers_ = std::make_shared<ManualTimers>();
    RawPeer peer_;
    Events received_;
    Events acks_;
    std::unique_ptr<ClientConnection> client_;
};

TEST_F(ClientAgainstRawPeer, ConnectNamesUserSessionAndBytesSentAndIsNeverPending) {
    Open(2);
    int session = client_->session_id();
    EXPECT_GE(session, 1);
    EXPECT_LE(session, kMaxSessionId);
    // The connect text is user, session and bytes sent so far, here 0.
    EXPECT_EQ(peer_.connect_text(0), "ann:" + std::to_string(session) + ":0");
    EXPECT_EQ(client_->PendingCount(), 0u);

    // Data is placed in the stream only after an offset frame gives the socket its position, here
    // 0.
    peer_.Write(0, Join({BuildOffsetFrame(0), DataFrame(1), DataFrame(2)}));
    ASSERT_TRUE(received_.WaitFor(2));
    for (int i = 0; i < 2; ++i) {
        auto ack = peer_.ReadFrame(0);
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->first, MSG_ACK);
    }
    // Two acks and the keep-alive of the tick: 15 bytes before the second socket joins.
    size_t second = Grow();
    EXPECT_EQ(peer_.connect_text(second), "ann:" + std::to_string(session) + ":15");
    // Only the keep-alive sent on the tick is pending; the acks sent before it are not.
    EXPECT_EQ(client_->PendingCount(), 1u);
}

TEST_F(ClientAgainstRawPeer, ParkedOutputLeavesInOrderOnceThePeerReads) {
    testing_support::LogCapture log;
    Open(1);
    // The peer reads nothing until the socket refuses a frame and the client parks it.
    constexpr size_t kPayload = 1000;
    // The cap ends the loop if the socket never refuses a frame, and the assertion after it then
    // fails the test.
    constexpr int kMostFrames = 40000;
    int frames = 0;
    while (frames < kMostFrames &&
           !log.Contains("Got in WSAEWOULDBLOCK, putting inside the buffer")) {
        std::vector<uint8_t> message(kPayload, static_cast<uint8_t>(frames));
        ASSERT_GE(client_->Send(MSG_DATA, message), 0);
        ++frames;
        client_->GetStatus();
    }
    ASSERT_LT(frames, kMostFrames);
    // Reading on the peer side drains the socket so the parked frames can leave; each frame spans
    // kPayload + kFrameHeaderSize bytes.
    auto connect_and_frames = peer_.Read(0, frames * (kPayload + kFrameHeaderSize));
    ASSERT_TRUE(connect_and_frames);
    for (int i = 0; i < frames; ++i) {
        size_t at = i * (kPayload + kFrameHeaderSize);
        FrameRead frame = ReadFrame(std::span(*connect_and_frames).subspan(at), kMaxClientFrame);
        ASSERT_EQ(frame.status, FrameRead::Complete) << "frame " << i;
        ASSERT_EQ(frame.payload.size(), kPayload);
        // Tags wrap every 256 frames through the uint8_t cast, so each frame is checked against
        // its index modulo 256.
        ASSERT_EQ(frame.payload[0], static_cast<uint8_t>(i)) << "frame " << i;
    }
    EXPECT_FALSE(client_->GetStatus().stopped);
}

TEST_F(ClientAgainstRawPeer, SocketClosedMidStreamLosesNothingWhileAnotherDelivers) {
    Open(2);
    size_t second = Grow();
    std::vector<uint8_t> frame = DataFrame(7, 300);
    peer_.Write(0, BuildOffsetFrame(0));
    peer_.Write(second, BuildOffsetFrame(0));
    // Only the first 100 of the frame's 305 bytes reach socket 0 before it closes, and that
    // partial frame must not be delivered.
    peer_.Write(0, std::span(frame).first(100));
    peer_.Close(0);
    // The second socket carries frame 7 whole and then frame 8; the connection ends with one
    // socket and is not stopped.
    peer_.Write(second, Join({frame, DataFrame(8)}));
    ASSERT_TRUE(received_.WaitFor(2));
    EXPECT_TRUE(WaitUntil([&] { return client_->GetStatus().sockets == 1; }));
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{7, 8}));
    EXPECT_FALSE(client_->GetStatus().stopped);
}

TEST_F(ClientAgainstRawPeer, SocketJoiningBehindDiscardsExactlyTheGap) {
    Open(2);
    std::vector<uint8_t> first = DataFrame(1);
    std::vector<uint8_t> second = DataFrame(2, 60);
    peer_.Write(0, Join({BuildOffsetFrame(0), first, second}));
    ASSERT_TRUE(received_.WaitFor(2));
    testing_support::LogCapture capture;
    size_t late = Grow();
    // The new socket starts at the second frame, which the connection already has.
    peer_.Write(late,
                Join({BuildOffsetFrame(static_cast<int32_t>(first.size())), second, DataFrame(3)}));
    // The late socket starts at 46, where the second frame begins, while the connection stands at
    // 111; its first 65 bytes are discarded, as the logged 65 confirms, and only frame 3 is new.
    ASSERT_TRUE(received_.WaitFor(3));
    // Socket 0 now repeats frame 3, which is skipped, and then brings frame 4.
    peer_.Write(0, DataFrame(3));
    peer_.Write(0, DataFrame(4));
    ASSERT_TRUE(received_.WaitFor(4));
    peer_.Write(late, DataFrame(4));
    peer_.Write(late, DataFrame(5));
    peer_.Write(0, DataFrame(5));
    ASSERT_TRUE(received_.WaitFor(5));
    // No sixth delivery may come: frames carried on both sockets are delivered once.
    EXPECT_FALSE(received_.WaitFor(6, std::chrono::milliseconds(100)));
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(capture.Contains("iSockRet  (small): 65"));
}

TEST_F(ClientAgainstRawPeer, SocketAheadOfTheStreamWaitsForTheOthers) {
    Open(2);
    peer_.Write(0, BuildOffsetFrame(0));
    size_t ahead = Grow();
    std::vector<uint8_t> first = DataFrame(1, 50);
    // The ahead socket starts at 55, the end of the 55-byte first frame, while the connection is
    // still at 0, so frame 2 waits.
    peer_.Write(ahead, Join({BuildOffsetFrame(static_cast<int32_t>(first.size())), DataFrame(2)}));
    EXPECT_FALSE(received_.WaitFor(1, std::chrono::milliseconds(100)));
    peer_.Write(0, first);
    ASSERT_TRUE(received_.WaitFor(2));
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1, 2}));
}

// Positions that pass 2^31 and 2^32 while sockets join ahead of and behind the connection:
// each preamble's low 32 bits are placed next to the connection's position, so nothing is lost,
// repeated or dropped.
class ClientAcrossTheWrap : public ClientAgainstRawPeer,
                            public ::testing::WithParamInterface<int64_t> {};

TEST_P(ClientAcrossTheWrap, SocketsJoinAheadAndBehindAcrossTheWrap) {
    const int64_t wrap = GetParam();
    testing_support::LogCapture capture;
    // Starting 20 bytes before the boundary, the first socket's 15-byte frame leaves the
    // connection at wrap-5.
    Open(3, 0, wrap - 20);
    const std::string connect = "ann:" + std::to_string(client_->session_id()) + ":";
    EXPECT_EQ(peer_.connect_text(0), connect + std::to_string(PositionOnWire(wrap - 20)));
    std::vector<uint8_t> first = DataFrame(1, 10);
    std::vector<uint8_t> second = DataFrame(2, 60);
    std::vector<uint8_t> third = DataFrame(3);
    peer_.Write(0, Join({BuildOffsetFrame(PositionOnWire(wrap - 20)), first}));
    ASSERT_TRUE(received_.WaitFor(1));

    // The connection stands 5 bytes before the wrap; this socket joins 60 bytes past it.
    size_t ahead = Grow();
    // Sent bytes reach wrap-10: the start at wrap-20, plus one 5-byte ack and one 5-byte
    // keep-alive.
    EXPECT_EQ(peer_.connect_text(ahead), connect + std::to_string(PositionOnWire(wrap - 10)));
    // wrap+60 is where frame 2's 65 bytes from wrap-5 end, so this socket must wait; the log line
    // shows both 64-bit positions.
    peer_.Write(ahead, Join({BuildOffsetFrame(PositionOnWire(wrap + 60)), third}));
    const std::string waiting = " conn.m_nOffsetIn is " + std::to_string(wrap - 5) +
                                " subConn.m_nOffsetIn is " + std::to_string(wrap + 60);
    ASSERT_TRUE(WaitUntil([&] {
        std::vector<std::string> texts = capture.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.starts_with("Negative Gap Socket") && text.ends_with(waiting);
        });
    }));
    peer_.Write(0, second);
    // Once socket 0 sends frame 2, the ahead socket's frame 3 follows, leaving the connection at
    // wrap+106.
    ASSERT_TRUE(received_.WaitFor(3));

    // The connection stands past the wrap; this socket joins 5 bytes before it.
    size_t behind = Grow();
    // wrap+5 is wrap-10, plus the acks for frames 2 and 3, plus the tick's keep-alive.
    EXPECT_EQ(peer_.connect_text(behind), connect + std::to_string(PositionOnWire(wrap + 5)));
    peer_.Write(behind,
                Join({BuildOffsetFrame(PositionOnWire(wrap - 5)), second, third, DataFrame(4)}));
    // Joining at wrap-5, 111 bytes behind wrap+106, the socket discards frames 2 and 3 and
    // delivers frame 4.
    ASSERT_TRUE(received_.WaitFor(4));
    peer_.Write(0, Join({third, DataFrame(4), DataFrame(5)}));
    peer_.Write(ahead, Join({DataFrame(4), DataFrame(5)}));
    ASSERT_TRUE(received_.WaitFor(5));
    EXPECT_FALSE(received_.WaitFor(6, std::chrono::milliseconds(100)));
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    ClientConnection::Status status = client_->GetStatus();
    // wrap+60 after frame 2, plus frames 3, 4 and 5 of 46 bytes each.
    EXPECT_EQ(status.offset_in, wrap + 60 + 3 * 46);
    EXPECT_EQ(status.sockets, 3u);
    EXPECT_FALSE(status.stopped);
}

// At 2^31 the low 32 bits pass from the positive to the negative range of int32_t; at 2^32 and
// 3*2^32 they wrap to 0.
INSTANTIATE_TEST_SUITE_P(Positions, ClientAcrossTheWrap,
                         ::testing::Values(int64_t{1} << 31, int64_t{1} << 32, int64_t{3} << 32));

TEST_F(ClientAgainstRawPeer, AcksSettlePendingFramesInOrderAndSilenceTimesOut) {
    Open(1, 30);
    // A 30-second timeout gives a 40-second keep-alive period.
    EXPECT_EQ(timers_->Period(kTimeoutTimerId), std::chrono::seconds(30));
    EXPECT_EQ(timers_->Period(kKeepAliveTimerId), std::chrono::seconds(40));
    peer_.Write(0, Join({BuildOffsetFrame(0), BuildFrame(MSG_ACK)}));
    ASSERT_TRUE(WaitUntil([&] { return client_->GetStatus().positions_known; }));
    std::vector<uint8_t> message(41, 0);
    int first = client_->Send(MSG_DATA, message, Record());
    int second = client_->Send(MSG_DATA, message, Record());
    int third = client_->Send(MSG_DATA, message, Record());
    // A MSG_ACK cannot be sent through Send and yields -1.
    EXPECT_EQ(client_->Send(MSG_ACK, {}), -1);
    ASSERT_TRUE(WaitUntil([&] { return client_->PendingCount() == 3; }));
    // Two acks settle the first two sends, in send order.
    peer_.Write(0, Join({BuildFrame(MSG_ACK), BuildFrame(MSG_ACK)}));
    ASSERT_TRUE(acks_.WaitFor(2));

    // The first silent tick breaks nothing; the second times out the third send with MSG_TIMEOUT,
    // gives the listener MSG_BROKEN and stops the client.
    EXPECT_EQ(timers_->Fire(kTimeoutTimerId), 1);
    EXPECT_EQ(received_.size(), 0u);
    EXPECT_EQ(timers_->Fire(kTimeoutTimerId), 1);
    ASSERT_TRUE(acks_.WaitFor(3));
    ASSERT_TRUE(received_.WaitFor(1));
    std::vector<Event> acks = acks_.All();
    EXPECT_EQ(acks[0].number, first);
    EXPECT_EQ(acks[0].kind, MSG_ACK);
    EXPECT_EQ(acks[1].number, second);
    EXPECT_EQ(acks[1].kind, MSG_ACK);
    EXPECT_EQ(acks[2].number, third);
    EXPECT_EQ(acks[2].kind, MSG_TIMEOUT);
    EXPECT_EQ(received_.All()[0].kind, MSG_BROKEN);
    EXPECT_TRUE(client_->GetStatus().stopped);
    EXPECT_EQ(client_->Send(MSG_DATA, message), -1);
}

TEST_F(ClientAgainstRawPeer, AnswerBetweenTicksKeepsTheConnection) {
    Open(1, 30);
    peer_.Write(0, BuildOffsetFrame(0));
    client_->Send(MSG_DATA, std::vector<uint8_t>(41, 0));
    ASSERT_TRUE(WaitUntil([&] { return client_->PendingCount() == 1; }));
    EXPECT_EQ(timers_->Fire(kTimeoutTimerId), 1);
    // Data from the peer between the two ticks keeps the second tick from ending the connection.
    peer_.Write(0, DataFrame(9));
    ASSERT_TRUE(received_.WaitFor(1));
    EXPECT_EQ(timers_->Fire(kTimeoutTimerId), 1);
    EXPECT_FALSE(client_->GetStatus().stopped);
}

TEST_F(ClientAgainstRawPeer, CorruptFrameLengthEndsTheConnection) {
    // Each length is written into the first 4 bytes of an 8-byte frame, with 'F' at byte 4, for a
    // fresh client each time; every one must end the connection.
    for (int32_t length : {4, 0, -20}) {
        SCOPED_TRACE(length);
        testing_support::LogCapture capture;
        Events received;
        ClientConnection client(1, log_, timers_);
        ASSERT_TRUE(client.Start(
            "127.0.0.1",
            [&](const uint8_t*, size_t, char kind, const std::string&) {
                received.Add({kind, {}, {}, 0});
            },
            "ann", peer_.port(), 0));
        auto index = peer_.Accept();
        ASSERT_TRUE(index);
        peer_.Write(*index,
                    Join({BuildOffsetFrame(0),
                          testing_support::ByteBuilder(8).I32(0, length).U8(4, 'F').bytes()}));
        ASSERT_TRUE(received.WaitFor(1));
        EXPECT_EQ(received.All()[0].kind, MSG_BROKEN);
        EXPECT_TRUE(client.GetStatus().stopped);
    }
}

TEST_F(ClientAgainstRawPeer, AnswersTheListenerSendsFollowTheAcksOfTheirRead) {
    // The listener answers each message at once, on the worker, while its read is handled.
    ClientConnection client(1, log_, timers_);
    ASSERT_TRUE(client.Start(
        "127.0.0.1",
        [&client](const uint8_t* payload, size_t length, char kind, const std::string&) {
            if (kind == MSG_DATA) {
                std::vector<uint8_t> answer(length, static_cast<uint8_t>(payload[0] + 100));
                client.Send(MSG_DATA, answer);
            }
        },
        "ann", peer_.port(), 0));
    auto index = peer_.Accept();
    ASSERT_TRUE(index);
    peer_.Write(*index, Join({BuildOffsetFrame(0), DataFrame(1), DataFrame(2)}));
    // Both acks of the read leave before both answers, even though each answer was sent while its
    // message was handled.
    std::vector<uint8_t> expected =
        Join({BuildFrame(MSG_ACK), BuildFrame(MSG_ACK), DataFrame(101), DataFrame(102)});
    EXPECT_EQ(peer_.Read(*index, expected.size()), expected);
    // A message alone in its read: its ack, then the answer.
    peer_.Write(*index, DataFrame(3));
    expected = Join({BuildFrame(MSG_ACK), DataFrame(103)});
    EXPECT_EQ(peer_.Read(*index, expected.size()), expected);
    // The three answers are tracked MSG_DATA sends that nothing has acknowledged.
    EXPECT_EQ(client.PendingCount(), 3u);
}

TEST_F(ClientAgainstRawPeer, SocketWithoutItsOffsetBlocksRotation) {
    Open(2);
    peer_.Write(0, BuildOffsetFrame(0));
    Grow();
    // Both sockets are up, but the second never receives its offset frame.
    ASSERT_TRUE(WaitUntil([&] { return client_->GetStatus().sockets == 2; }));
    // The tick fires, yet the count stays at 2: no rotation happens while a socket's position is
    // unknown.
    EXPECT_EQ(timers_->Fire(kKeepAliveTimerId), 1);
    EXPECT_EQ(client_->GetStatus().sockets, 2u);
}

TEST_F(ClientAgainstRawPeer, OversizedMessageIsRefusedAndTheConnectionStays) {
    Open(1);
    peer_.Write(0, BuildOffsetFrame(0));
    // One byte over kMaxClientMessage is refused, while exactly kMaxClientMessage is sent and
    // arrives whole.
    EXPECT_EQ(client_->Send(MSG_DATA, std::vector<uint8_t>(kMaxClientMessage + 1, 0)), -1);
    EXPECT_GT(client_->Send(MSG_DATA, std::vector<uint8_t>(kMaxClientMessage, 0)), 0);
    auto frame = peer_.ReadFrame(0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->second.size(), kMaxClientMessage);
    EXPECT_FALSE(client_->GetStatus().stopped);
}

TEST(ClientConnection, FailedConnectReportsLossAtTheFirstSend) {
    Logging log;
    Events received;
    ClientConnection client(1, log, std::make_shared<ManualTimers>());
    // Host names are not looked up: only a dotted address opens a socket.
    EXPECT_FALSE(client.Start(
        "localhost",
        [&](const uint8_t*, size_t, char kind, const std::string&) {
            received.Add({kind, {}, {}, 0});
        },
        "ann", 9, 0));
    // The Send after the failed Start is what reports MSG_BROKEN to the listener.
    client.Send(MSG_DATA, std::vector<uint8_t>(41, 0));
    ASSERT_TRUE(received.WaitFor(1));
    EXPECT_EQ(received.All()[0].kind, MSG_BROKEN);
}

}  // namespace
}  // namespace wirelink
