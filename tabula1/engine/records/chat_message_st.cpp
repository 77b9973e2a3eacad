/*
 * Reads and writes a chat line through the shared record helpers; the minimum is 96 bytes, the
 * size of a line with an empty text.
 */
#include "tabula1/engine/records/chat_message_st.h"

#include "tabula1/engine/rules/record_fields.h"

bool ChatMessageSt::Read(std::span<const uint8_t> message, ChatMessageSt& out,
                         std::string& problem) {
    return engine::records::ReadRecord(message, kMinSize, out, problem, "chat line");
}

void ChatMessageSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kMinSize, *this);
}
