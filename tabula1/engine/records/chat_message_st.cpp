#include "tabula1/engine/records/chat_message_st.h"

#include <algorithm>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/bytes/codepage.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

bool ChatMessageSt::Read(std::span<const uint8_t> message, ChatMessageSt& out,
                         std::string& problem) {
    if (message.size() < kMinSize) {
        problem = "short message of " + std::to_string(message.size()) + " bytes";
        return false;
    }
    const auto text = message.subspan(kTextOffset);
    const auto end = std::find(text.begin(), text.end(), uint8_t{0});
    if (end == text.end()) {
        problem = "text not terminated within the message";
        return false;
    }
    bytes::ByteReader reader(message);
    reader.Seek(kFlagsOffset);
    ChatMessageSt record;
    record.flags = reader.ReadU32();
    record.sender = bytes::Cp1252ToUtf8(reader.ReadName(kNameSize));
    record.destination = bytes::Cp1252ToUtf8(reader.ReadName(kNameSize));
    record.text = bytes::Cp1252ToUtf8(std::string(text.begin(), end));
    out = std::move(record);
    return true;
}

std::vector<uint8_t> ChatMessageSt::Write() const {
    const std::string wire_text = bytes::Utf8ToCp1252(text);
    bytes::ByteWriter writer(kMinSize + wire_text.size());
    BaseCommSt(FuncChat_Message).Write(writer);
    writer.WriteU32(flags);
    writer.WriteName(bytes::Utf8ToCp1252(sender), kNameSize);
    writer.WriteName(bytes::Utf8ToCp1252(destination), kNameSize);
    writer.WriteBytes({reinterpret_cast<const uint8_t*>(wire_text.data()), wire_text.size()});
    writer.WriteU8(0);
    return writer.Take();
}
