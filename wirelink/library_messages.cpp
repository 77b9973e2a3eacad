/*
 * Builds the messages the library itself produces: the channel open and close messages, the
 * connection-speed notice and the connection-lost notice. Each starts from a BaseCommSt header
 * written by its own Write. The channel and loss messages add a 13-byte user name after the 41
 * header bytes, 54 bytes in all.
 */
#include "wirelink/library_messages.h"

#include "platform/bytes/byte_writer.h"
#include "platform/bytes/codepage.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace wirelink {

namespace {

// Sizes the writer for header plus name so that both fit in one allocation. The user name is
// converted from UTF-8 to Windows-1252 before WriteName fits it to the 13-byte field.
std::vector<uint8_t> HeaderAndName(BaseCommSt header, std::string_view user) {
    bytes::ByteWriter writer(BaseCommSt::kSize + BaseCommSt::kNameWidth);
    header.Write(writer);
    writer.WriteName(bytes::Utf8ToCp1252(user), BaseCommSt::kNameWidth);
    return writer.Take();
}

}  // namespace

std::vector<uint8_t> BuildChannelMessage(int32_t type, std::string_view channel,
                                         std::string_view user) {
    BaseCommSt header(type);
    header.channel_name = channel;
    return HeaderAndName(header, user);
}

std::vector<uint8_t> BuildSpeedMessage(int32_t speed_class) {
    BaseCommSt header(FuncC_ConnectionSpeed);
    header.speeds.speed[0] = speed_class;
    bytes::ByteWriter writer(BaseCommSt::kSize);
    header.Write(writer);
    return writer.Take();
}

std::vector<uint8_t> BuildLossMessage(std::string_view user) {
    return HeaderAndName(BaseCommSt(FuncC_ClientLoseSession), user);
}

// Both limits are inclusive: 2500 gives 1, 2501 gives 3, 5000 gives 3 and 5001 gives 5. Zero or
// negative round trips fall in class 1.
int32_t SpeedClass(int round_trip_ms) {
    if (round_trip_ms <= 2500) {
        return 1;
    }
    return round_trip_ms <= 5000 ? 3 : 5;
}

}  // namespace wirelink
