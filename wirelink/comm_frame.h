#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wirelink {

// Kinds of frames. 'B' and 'C' never go on the wire: they are the reasons the transport gives
// its own callbacks when it gives up on a connection.
enum FrameKind : char {
    MSG_ACK = 'A',
    MSG_BROKEN = 'B',
    MSG_TIMEOUT = 'C',
    MSG_CONNECT = 'D',
    MSG_KEEP_ALIVE = 'E',
    MSG_DATA = 'F',
    MSG_OFFSET = 'H',
};

// Length (4 bytes, counting itself) and kind (1 byte) open every frame.
constexpr size_t kFrameLengthSize = 4;
constexpr size_t kFrameHeaderSize = kFrameLengthSize + 1;
// MSG_OFFSET: length 9, 'H', the low 32 bits of the stream position.
constexpr size_t kOffsetFrameSize = 9;
// The largest frame a client sends, and so the largest channel message.
constexpr size_t kMaxClientFrame = 10240;
constexpr size_t kMaxClientMessage = kMaxClientFrame - kFrameHeaderSize;
// The MSG_CONNECT text is composed in a buffer of this size, its NUL included.
constexpr size_t kConnectTextCapacity = 1000;
// Session ids are drawn from 1 to this value.
constexpr int kMaxSessionId = 32757;

// 'E' and 'F' frames await an acknowledgement from the peer.
constexpr bool AwaitsAck(char kind) {
    return kind == MSG_KEEP_ALIVE || kind == MSG_DATA;
}

std::vector<uint8_t> BuildFrame(char kind, std::span<const uint8_t> payload = {});
std::vector<uint8_t> BuildOffsetFrame(uint32_t position);

// What reading the front of a byte stream found.
struct FrameRead {
    enum Status { Complete, Incomplete, Bad };
    Status status = Incomplete;
    // Bytes the frame takes (Complete only).
    size_t consumed = 0;
    char kind = 0;
    std::span<const uint8_t> payload;
    // The total length field as read (Complete and Bad).
    int32_t length = 0;
};

// Reads one frame from the front of `bytes`; touches no socket. A length of 4 or less (negative
// included) or above `max_frame` can never be a frame: the stream is corrupt (Bad). Fewer bytes
// than the length: Incomplete, nothing taken.
FrameRead ReadFrame(std::span<const uint8_t> bytes, size_t max_frame);

// Payload of MSG_CONNECT: "user:session:sent" and its NUL, in Windows-1252. The user name is
// cut so that the whole text fits the composing buffer.
std::vector<uint8_t> ComposeConnectPayload(std::string_view user, int session_id,
                                           uint32_t bytes_sent);

// A MSG_CONNECT payload as the server reads it.
struct ConnectInfo {
    std::string user;
    int session_id = 0;
    // The low 32 bits of the client's output position.
    uint32_t bytes_sent = 0;
    // False when the text holds more than two colons: a name with a colon cannot be told from
    // its numbers, and such a frame is refused.
    bool well_formed = true;
};

// Splits at the first two colons; without a colon the whole text is the name and both numbers
// are 0. The text ends at the first NUL or at the payload's end, and the name is cut to 999
// characters and read as UTF-8. Numbers that are not decimal read as 0.
ConnectInfo ParseConnectPayload(std::span<const uint8_t> payload);

}  // namespace wirelink
