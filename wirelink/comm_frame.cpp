/*
 * A frame is a 32-bit length counting the whole frame, a kind byte, then the payload; BuildFrame
 * and BuildOffsetFrame write frames, and ReadFrame parses one from the front of a span. The
 * connect payload is NUL-terminated text of the form name:session:bytes_sent, with the name
 * converted to CP1252 and cut so the text fits kConnectTextCapacity.
 */
#include "wirelink/comm_frame.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/bytes/codepage.h"

namespace wirelink {

namespace {

constexpr size_t kMaxConnectName = 999;

template <typename Number>
Number ParseDecimal(std::string_view text) {
    // Empty text, trailing non-digits or overflow all give 0, so a malformed field reads as 0.
    Number value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::vector<uint8_t> BuildFrame(char kind, std::span<const uint8_t> payload) {
    bytes::ByteWriter writer(payload.size() + kFrameHeaderSize);
    // The length field counts the header as well as the payload.
    writer.WriteI32(static_cast<int32_t>(payload.size() + kFrameHeaderSize));
    writer.WriteU8(static_cast<uint8_t>(kind));
    writer.WriteBytes(payload);
    return writer.Take();
}

std::vector<uint8_t> BuildOffsetFrame(uint32_t position) {
    bytes::ByteWriter writer(kOffsetFrameSize);
    writer.WriteI32(static_cast<int32_t>(kOffsetFrameSize)).WriteU8(MSG_OFFSET).WriteU32(position);
    return writer.Take();
}

FrameRead ReadFrame(std::span<const uint8_t> bytes, size_t max_frame) {
    FrameRead read;
    bytes::ByteReader reader(bytes);
    read.length = reader.ReadI32();
    // With fewer bytes than the length field, read keeps its default status and nothing is
    // consumed.
    if (!reader.ok()) {
        return read;
    }
    // A length no larger than the length field itself, such as 4 or a negative value, or one above
    // max_frame, is Bad.
    if (read.length <= static_cast<int32_t>(kFrameLengthSize) ||
        static_cast<size_t>(read.length) > max_frame) {
        read.status = FrameRead::Bad;
        return read;
    }
    auto length = static_cast<size_t>(read.length);
    // A sane length with too few bytes still present returns without Complete, so the caller waits
    // for more.
    if (bytes.size() < length) {
        return read;
    }
    read.status = FrameRead::Complete;
    read.consumed = length;
    read.kind = static_cast<char>(bytes[kFrameLengthSize]);
    read.payload = bytes.subspan(kFrameHeaderSize, length - kFrameHeaderSize);
    return read;
}

std::vector<uint8_t> ComposeConnectPayload(std::string_view user, int session_id,
                                           uint32_t bytes_sent) {
    std::string numbers = ":";
    numbers += std::to_string(session_id);
    numbers += ':';
    numbers += std::to_string(bytes_sent);
    // Room is what is left after the NUL and the numbers; with ":12:3400" that is
    // kConnectTextCapacity minus 9 bytes for the name.
    size_t room = kConnectTextCapacity - 1 - numbers.size();
    const std::string name = bytes::Utf8ToCp1252(user);
    std::string text = name.substr(0, std::min(name.size(), room)) + numbers;
    std::vector<uint8_t> payload(text.begin(), text.end());
    payload.push_back(0);
    return payload;
}

ConnectInfo ParseConnectPayload(std::span<const uint8_t> payload) {
    // The text ends at the first NUL, or at the payload's end when there is none.
    const void* nul = payload.empty() ? nullptr : std::memchr(payload.data(), 0, payload.size());
    size_t length = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - payload.data())
                        : payload.size();
    std::string_view text(reinterpret_cast<const char*>(payload.data()), length);
    ConnectInfo info;
    size_t first = text.find(':');
    // Without a colon, the whole text is the name and the numeric fields keep their defaults.
    if (first == std::string_view::npos) {
        info.user = bytes::Cp1252ToUtf8(text.substr(0, kMaxConnectName));
        return info;
    }
    info.user = bytes::Cp1252ToUtf8(text.substr(0, std::min(first, kMaxConnectName)));
    std::string_view rest = text.substr(first + 1);
    size_t second = rest.find(':');
    info.session_id = ParseDecimal<int>(rest.substr(0, second));
    if (second != std::string_view::npos) {
        const std::string_view bytes_sent = rest.substr(second + 1);
        // For "ann:7:120", user is ann, session 7, bytes 120, and well_formed is true; in
        // "ann:7:1:2" a third colon makes it false, and "1:2" parses as 0.
        info.well_formed = bytes_sent.find(':') == std::string_view::npos;
        info.bytes_sent = ParseDecimal<uint32_t>(bytes_sent);
    }
    return info;
}

}  // namespace wirelink
