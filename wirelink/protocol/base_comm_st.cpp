/*
 * Writes and parses the 41-byte message header field by field in wire order: type, five speeds,
 * result, then the 13-byte channel name. The name is Windows-1252 on the wire and UTF-8 in memory.
 * The free functions read or patch single fields of an already built message without parsing the
 * whole header.
 */
#include "wirelink/protocol/base_comm_st.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/bytes/codepage.h"

BaseCommSt BaseCommSt::Read(bytes::ByteReader& reader) {
    BaseCommSt header;
    header.type = reader.ReadI32();
    for (int32_t& value : header.speeds.speed) {
        value = reader.ReadI32();
    }
    header.result = reader.ReadI32();
    header.channel_name = bytes::Cp1252ToUtf8(reader.ReadName(kNameWidth));
    return header;
}

void BaseCommSt::Write(bytes::ByteWriter& writer) const {
    writer.WriteI32(type);
    for (int32_t value : speeds.speed) {
        writer.WriteI32(value);
    }
    writer.WriteI32(result);
    writer.WriteName(bytes::Utf8ToCp1252(channel_name), kNameWidth);
}

int32_t ReadMessageType(std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    int32_t type = reader.ReadI32();
    // A failed reader means fewer than four bytes were present, so 0 stands for "no type"; 0 has
    // no entry in the catalogue.
    return reader.ok() ? type : 0;
}

void WriteChannelName(std::span<uint8_t> message, std::string_view channel_name) {
    assert(message.size() >= BaseCommSt::kSize);
    uint8_t* field = message.data() + BaseCommSt::kChannelNameOffset;
    const std::string name = bytes::Utf8ToCp1252(channel_name);
    // Keeps at most 12 bytes so that the 13th stays a terminator. The memset clears whatever a
    // longer earlier name left in the field.
    size_t length = std::min(name.size(), BaseCommSt::kNameWidth - 1);
    std::memset(field, 0, BaseCommSt::kNameWidth);
    std::memcpy(field, name.data(), length);
}

std::optional<std::string> ReadChannelName(std::span<const uint8_t> message) {
    if (message.size() < BaseCommSt::kSize) {
        return std::nullopt;
    }
    const auto field = message.subspan(BaseCommSt::kChannelNameOffset, BaseCommSt::kNameWidth);
    const auto end = std::find(field.begin(), field.end(), uint8_t{0});
    // A field with no NUL in all 13 bytes, such as 13 letters, gives none rather than a name that
    // may have been cut.
    if (end == field.end()) {
        return std::nullopt;
    }
    return bytes::Cp1252ToUtf8(std::string(field.begin(), end));
}
