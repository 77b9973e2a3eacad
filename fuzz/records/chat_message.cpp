// Message 500, a chat line: the record read, written back and read back the same. A name that
// fills its field is written cut to leave room for its terminator, so the line written from
// such a name reads back with the cut name and writes the same bytes again.
#include <cstdint>
#include <cstdlib>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/chat_message_st.h"
#include "tabula1/engine/records/tests/record_fixtures.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using record_fixtures::ChatLine;
    using records::Of;
    return {Of(ChatLine()),
            // The empty line; a sender filling its field; a text without its terminator.
            Of(record_fixtures::Message(500, 96)),
            Of(ChatLine().Text(45, "abcdefghijklmnopqrstuvwxy")), Of(ChatLine().Text(95, "hello!")),
            // Windows-1252 text past ASCII.
            Of(ChatLine().Text(95, "caf\xe9 \x80\x81\x9f\xff"))};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::records::RecordForm<ChatMessageSt> form;
    form.least_size = ChatMessageSt::kMinSize;
    form.written_size = [](const ChatMessageSt& record) {
        return ChatMessageSt::kMinSize + bytes::Utf8ToCp1252(record.text).size();
    };
    fuzzing::records::CheckRecord<ChatMessageSt>({data, size}, form);
    return 0;
}
