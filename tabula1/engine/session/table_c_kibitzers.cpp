#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The user's requests about the table's kibitzers, and who shows the dummy.

namespace {

constexpr size_t kNameWidth = BaseCommSt::kNameWidth;

}  // namespace

unsigned long TableC::GetKibitzerDetails(std::string name) {
    bytes::ByteWriter writer = fields::StartMessage(FuncTableS_GetKibitzerDetails, 67);
    fields::WriteName(writer, name, kNameWidth);
    fields::WriteName(writer, user_name_, kNameWidth);
    return SendMessage(fields::Finish(writer, 67));
}

unsigned long TableC::EjectKibitzerReq(std::string name, bool take_seat, int direction,
                                       uint8_t leave) {
    return RunRequest("EjectKibitzerReq", channel_ != nullptr && !name.empty(), [&] {
        return SeatRequest(FuncTableS_LeaveKibitzingReq, name, take_seat ? direction : -1,
                           take_seat, leave, true);
    });
}

unsigned long TableC::ChangeBanKibitzerReq(int flag) {
    return RunRequest("ChangeBanKibitzerReq", channel_ != nullptr, [flag] {
        bytes::ByteWriter writer = fields::StartMessage(FuncTableS_ChangeBanKibitzerReq, 42);
        writer.WriteU8(static_cast<uint8_t>(flag));
        return fields::Finish(writer, 42);
    });
}

unsigned long TableC::SetDummyInsteadDeclarer(uint8_t flag) {
    log_ << DebugStep << "SetDummyInsteadDeclarer - Started" << Me();
    bytes::ByteWriter writer = fields::StartMessage(FuncTableS_SetDummyInsteadDeclarer, 42);
    writer.WriteU8(flag);
    const unsigned long result = SendMessage(fields::Finish(writer, 42));
    log_ << DebugStep << "SetDummyInsteadDeclarer - End" << Me();
    return result;
}
