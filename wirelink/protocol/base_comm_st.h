#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"

// Five connection-quality values; a sender sets all of them to 0. In a message a table session
// receives, slots 1 to 4 carry the quality of the players at North, East, South and West.
struct ConnectionSpeedsSt {
    ConnectionSpeedsSt() = default;
    std::array<int32_t, 5> speed{};
};

// The 41-byte header that opens every message; the payload of its type follows at byte 41.
struct BaseCommSt {
    static constexpr size_t kSize = 41;
    static constexpr size_t kChannelNameOffset = 28;
    // Short names inside messages are 13-byte fields.
    static constexpr size_t kNameWidth = 13;

    BaseCommSt() = default;
    explicit BaseCommSt(int32_t message_type) : type(message_type) {}

    int32_t type = 0;
    ConnectionSpeedsSt speeds;
    // 0 when the request a notice answers succeeded.
    int32_t result = 0;
    // At most 12 characters on the wire, in Windows-1252; the library writes it as part of
    // sending.
    std::string channel_name;

    bool Succeeded() const { return result == 0; }

    // Reads the header of a received message; the reader fails when it is shorter than 41 bytes.
    static BaseCommSt Read(bytes::ByteReader& reader);
    // Appends the 41 header bytes; the channel name is cut to 12 characters and terminated.
    void Write(bytes::ByteWriter& writer) const;
};

// The type at byte 0 of a message, or 0 when the message is shorter than four bytes.
int32_t ReadMessageType(std::span<const uint8_t> message);

// Writes a name into the header's channel-name field, terminated within its 13 bytes. The
// message must hold at least the 41 header bytes.
void WriteChannelName(std::span<uint8_t> message, std::string_view channel_name);
// The header's channel name as UTF-8, what WriteChannelName was given; none when the message
// is shorter than its header or the field holds no terminator.
std::optional<std::string> ReadChannelName(std::span<const uint8_t> message);
