/*
 * Sends the user's kibitzer requests and the dummy setting as typed records built by
 * engine::records::Message. Eject and ban go through RunRequest, which is given a channel check as
 * its precondition. The eject also needs a non-empty name and sends -1 as the direction when no
 * seat is to be taken. The dummy setting is sent without any check.
 */
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The user's requests about the table's kibitzers, and who shows the dummy.

unsigned long TableC::GetKibitzerDetails(std::string name) {
    return SendMessage(engine::records::Message(FuncTableS_GetKibitzerDetails,
                                                KibitzerDetailsRequestSt{name, user_name_}));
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
        // Only the low byte of the flag is sent, so 257 becomes 1.
        return engine::records::Message(FuncTableS_ChangeBanKibitzerReq,
                                        ByteRequestSt{static_cast<uint8_t>(flag)});
    });
}

unsigned long TableC::SetDummyInsteadDeclarer(uint8_t flag) {
    log_ << DebugStep << "SetDummyInsteadDeclarer - Started" << Me();
    const unsigned long result = SendMessage(
        engine::records::Message(FuncTableS_SetDummyInsteadDeclarer, ByteRequestSt{flag}));
    log_ << DebugStep << "SetDummyInsteadDeclarer - End" << Me();
    return result;
}
