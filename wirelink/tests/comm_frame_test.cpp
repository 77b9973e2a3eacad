/*
 * Checks the wire format and the readers built on it: each frame is a 4-byte length that counts
 * the whole frame, then a 1-byte kind, then the payload. ReadFrame must answer Complete,
 * Incomplete or Bad from however many bytes are buffered. Stream positions travel as their low 32
 * bits, and PositionFromWire rebuilds the full 64-bit value from a nearby known position.
 * ReceiveBuffer is filled through FreeSpace and Added, then drained with NextFrame, and must give
 * the same frames however the bytes are split. The connect text is checked both ways, through
 * ComposeConnectPayload and ParseConnectPayload.
 */
#include "wirelink/comm_frame.h"

#include <gtest/gtest.h>

#include "testing/byte_builder.h"
#include "wirelink/receive_buffer.h"
#include "wirelink/stream_position.h"

namespace wirelink {
namespace {

using testing_support::ByteBuilder;

TEST(CommFrame, EveryFrameKindOnTheWire) {
    struct Case {
        const char* what;
        std::vector<uint8_t> built;
        std::vector<uint8_t> expected;
    };
    // The 41-byte payload gets a number at offset 0 and text at offset 28; the expected data frame
    // is 5 + 41 = 46 bytes, with the payload copied in after the length and the kind.
    std::vector<uint8_t> message = ByteBuilder(41).I32(0, 601).Text(28, "TableT1").bytes();
    std::vector<uint8_t> data = ByteBuilder(46).I32(0, 46).U8(4, 'F').bytes();
    std::copy(message.begin(), message.end(), data.begin() + 5);
    // The offset frame is 5 + 4 = 9 bytes, the header plus a 32-bit position; the connect frame is
    // 5 + 12 = 17 bytes, the 11 characters of "ann:77:1000" plus the zero byte a composed text
    // ends in.
    const Case cases[] = {
        {"ack", BuildFrame(MSG_ACK), ByteBuilder(5).I32(0, 5).U8(4, 'A').bytes()},
        {"keep-alive", BuildFrame(MSG_KEEP_ALIVE), ByteBuilder(5).I32(0, 5).U8(4, 'E').bytes()},
        {"data", BuildFrame(MSG_DATA, message), data},
        {"offset", BuildOffsetFrame(1000),
         ByteBuilder(9).I32(0, 9).U8(4, 'H').I32(5, 1000).bytes()},
        {"connect", BuildFrame(MSG_CONNECT, ComposeConnectPayload("ann", 77, 1000)),
         ByteBuilder(17).I32(0, 17).U8(4, 'D').Text(5, "ann:77:1000").bytes()},
    };
    // Each built frame must also read back whole: consumed is its full size, the kind is byte 4
    // and the payload is everything after the 5-byte header.
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.what;
        FrameRead read = ReadFrame(c.built, kMaxClientFrame);
        ASSERT_EQ(read.status, FrameRead::Complete) << c.what;
        EXPECT_EQ(read.consumed, c.built.size()) << c.what;
        EXPECT_EQ(read.kind, static_cast<char>(c.built[4])) << c.what;
        EXPECT_EQ(read.payload.size(), c.built.size() - 5) << c.what;
    }
}

TEST(CommFrame, LengthsThatCanNeverBeAFrameAreBad) {
    struct Case {
        int32_t length;
        size_t buffered;
        FrameRead::Status status;
    };
    // The length counts the frame itself, so any value below 5 cannot hold its own header and is
    // Bad even with 8 bytes buffered; Bad is decided from the length alone before the frame is
    // whole, as the 10241 case with only 8 bytes shows, while 10240 still passes with
    // kMaxClientFrame as the limit.
    const Case cases[] = {
        {5, 3, FrameRead::Incomplete},        // length not yet whole
        {9, 8, FrameRead::Incomplete},        // frame not yet whole
        {5, 5, FrameRead::Complete},          // no payload
        {4, 8, FrameRead::Bad},               // shorter than its own length and kind
        {1, 8, FrameRead::Bad},               //
        {0, 8, FrameRead::Bad},               //
        {-5, 8, FrameRead::Bad},              // negative
        {10240, 10240, FrameRead::Complete},  // the largest frame
        {10241, 8, FrameRead::Bad},           // longer than the reader takes
    };
    for (const Case& c : cases) {
        // Resize cuts the built bytes to the buffered count, so in the 3-byte case even the length
        // field is only partly present.
        std::vector<uint8_t> bytes = ByteBuilder(std::max<size_t>(c.buffered, 4))
                                         .I32(0, c.length)
                                         .U8(4, 'F')
                                         .Resize(c.buffered)
                                         .bytes();
        EXPECT_EQ(ReadFrame(bytes, kMaxClientFrame).status, c.status) << c.length;
    }
}

TEST(StreamPosition, LowBitsArePlacedNextToTheReceiversPosition) {
    constexpr int64_t k31 = int64_t{1} << 31;
    constexpr int64_t k32 = int64_t{1} << 32;
    struct Case {
        const char* what;
        int64_t near;
        int64_t position;
    };
    // PositionFromWire returns the value with the given low bits that lies between near - 2^31 and
    // near + 2^31 - 1, as the two farthest cases mark; e.g. near 2^32 + 10 with low bits 2^32 - 20
    // gives 2^32 - 20, 30 behind, not 2^33 - 20, 2^32 - 30 ahead.
    const Case cases[] = {
        {"same", 1000, 1000},
        {"start of the stream", 0, 0},
        {"behind, at the sign bit", k31 + 5, k31 - 5},
        {"ahead, at the sign bit", k31 - 5, k31 + 5},
        {"behind, across the wrap", k32 + 10, k32 - 20},
        {"ahead, across the wrap", k32 - 20, k32 + 10},
        {"behind, several wraps on", 5 * k32 + 100, 5 * k32 - 50},
        {"ahead, several wraps on", 5 * k32 - 50, 5 * k32 + 100},
        {"the farthest ahead", 3 * k32, 3 * k32 + k31 - 1},
        {"the farthest behind", 3 * k32, 3 * k32 - k31},
        {"never below the start of the stream", 16, k32 - 16},
    };
    for (const Case& c : cases) {
        uint32_t low = PositionOnWire(c.position);
        // Every position here is non-negative, so % k32 is exactly its low 32 bits.
        EXPECT_EQ(low, static_cast<uint32_t>(c.position % k32)) << c.what;
        // In the last case the nearest value with low bits 2^32 - 16 would be -16, 32 behind 16,
        // yet the result is 2^32 - 16 because no position below 0 is returned.
        EXPECT_EQ(PositionFromWire(low, c.near), c.position) << c.what;
    }
    // The offset frame carries the low bits whole, the sign bit included.
    EXPECT_EQ(
        BuildOffsetFrame(PositionOnWire(k32 + k31 + 7)),
        ByteBuilder(9).I32(0, 9).U8(4, 'H').I32(5, static_cast<int32_t>(0x80000007u)).bytes());
}

// Feeds a stream to the receive buffer in pieces of one size, as a socket might deliver it.
std::vector<std::pair<char, size_t>> FeedInPieces(const std::vector<uint8_t>& stream,
                                                  size_t piece) {
    ReceiveBuffer buffer(128);
    std::vector<std::pair<char, size_t>> frames;
    // Every complete frame is drained after each piece, before the next copy; this is what keeps
    // enough free space for the EXPECT_GE above.
    for (size_t at = 0; at < stream.size(); at += piece) {
        size_t count = std::min(piece, stream.size() - at);
        std::span<uint8_t> space = buffer.FreeSpace();
        EXPECT_GE(space.size(), count);
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), count, space.begin());
        buffer.Added(count);
        for (FrameRead read = buffer.NextFrame(); read.status == FrameRead::Complete;
             read = buffer.NextFrame()) {
            frames.emplace_back(read.kind, read.payload.size());
        }
    }
    return frames;
}

TEST(ReceiveBuffer, SplitAndJoinedReadsGiveTheSameFrames) {
    std::vector<uint8_t> stream;
    // The stream is 25 + 5 + 46 + 5 = 81 bytes.
    for (const auto& frame :
         {BuildFrame(MSG_DATA, std::vector<uint8_t>(20, 7)), BuildFrame(MSG_ACK),
          BuildFrame(MSG_DATA, std::vector<uint8_t>(41, 1)), BuildFrame(MSG_KEEP_ALIVE)}) {
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    const std::vector<std::pair<char, size_t>> expected = {
        {'F', 20}, {'A', 0}, {'F', 41}, {'E', 0}};
    // Pieces of 1 split every header, pieces of 10 split frames across reads, and 81 hands over
    // the whole stream at once.
    for (size_t piece : {size_t{1}, size_t{10}, stream.size()}) {
        EXPECT_EQ(FeedInPieces(stream, piece), expected) << "pieces of " << piece;
    }
}

TEST(ReceiveBuffer, CompactsOnlyPastHalfItsCapacity) {
    ReceiveBuffer buffer(40);
    std::vector<uint8_t> frame = BuildFrame(MSG_DATA, std::vector<uint8_t>(16, 0));
    auto put = [&](std::span<const uint8_t> bytes) {
        std::span<uint8_t> space = buffer.FreeSpace();
        std::copy(bytes.begin(), bytes.end(), space.begin());
        buffer.Added(bytes.size());
    };
    // The 21-byte frame (5 + 16) plus the first 3 bytes of another leave 24 bytes buffered out of
    // 40.
    put(frame);
    put(std::span(frame).first(3));
    EXPECT_EQ(buffer.NextFrame().status, FrameRead::Complete);
    EXPECT_EQ(buffer.offset(), 21u);
    // Reading the frame only moves the offset to 21; the FreeSpace call is what moves the 3
    // leftover bytes to the front, here with 21 past half of 40, leaving 40 - 3 = 37 free.
    EXPECT_EQ(buffer.FreeSpace().size(), 37u);
    EXPECT_EQ(buffer.offset(), 0u);
    EXPECT_EQ(buffer.length(), 3u);
}

TEST(ReceiveBuffer, FrameLongerThanTheBufferIsBad) {
    ReceiveBuffer buffer(64);
    // A declared length of 65 is within kMaxClientFrame but larger than the 64-byte buffer, so
    // NextFrame reports Bad rather than waiting for a frame that could never fit.
    std::vector<uint8_t> header = ByteBuilder(5).I32(0, 65).U8(4, 'F').bytes();
    std::copy(header.begin(), header.end(), buffer.FreeSpace().begin());
    buffer.Added(header.size());
    EXPECT_EQ(buffer.NextFrame().status, FrameRead::Bad);
}

TEST(ConnectText, ParsesWhatTheClientComposes) {
    struct Case {
        std::string text;
        std::string user;
        int session;
        uint32_t sent;
        bool well_formed = true;
    };
    // Missing fields parse as 0, and numbers that do not parse also give 0 while well_formed stays
    // true; a 1200-character name comes back cut to 999 characters.
    const Case cases[] = {
        {"ann:77:1000", "ann", 77, 1000},
        {"bob", "bob", 0, 0},
        {"carl:12", "carl", 12, 0},
        {"dee:x:y", "dee", 0, 0},
        {std::string(1200, 'n') + ":5:6", std::string(999, 'n'), 5, 6},
        // A name with a colon: its numbers cannot be found.
        {"e:ve:77:1000", "e", 0, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> payload(c.text.begin(), c.text.end());
        // The payload ends in a zero byte, as composed payloads do.
        payload.push_back(0);
        ConnectInfo info = ParseConnectPayload(payload);
        EXPECT_EQ(info.user, c.user) << c.text.substr(0, 20);
        EXPECT_EQ(info.session_id, c.session) << c.text.substr(0, 20);
        EXPECT_EQ(info.bytes_sent, c.sent) << c.text.substr(0, 20);
        EXPECT_EQ(info.well_formed, c.well_formed) << c.text.substr(0, 20);
    }
    // A 2000-character name fills the composed text exactly to kConnectTextCapacity, with the zero
    // byte last, and a sent count above the int32 range still parses back whole as uint32.
    std::vector<uint8_t> composed =
        ComposeConnectPayload(std::string(2000, 'u'), 32757, 4000000000u);
    EXPECT_EQ(composed.size(), kConnectTextCapacity);
    EXPECT_EQ(composed.back(), 0);
    EXPECT_EQ(ParseConnectPayload(composed).bytes_sent, 4000000000u);
    // The name travels as Windows-1252 and is read back as it was written.
    const std::vector<uint8_t> accented = ComposeConnectPayload("W\xc3\xa9ndy", 3, 4);
    EXPECT_EQ(std::string(accented.begin(), accented.end() - 1), "W\xe9ndy:3:4");
    EXPECT_EQ(ParseConnectPayload(accented).user, "W\xc3\xa9ndy");
    // No bytes at all: an empty name and no numbers.
    ConnectInfo empty = ParseConnectPayload({});
    EXPECT_EQ(empty.user, "");
    EXPECT_EQ(empty.session_id, 0);
    EXPECT_TRUE(empty.well_formed);
}

}  // namespace
}  // namespace wirelink
