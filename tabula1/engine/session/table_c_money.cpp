/*
 * Sends this client's answer to a money table's next-board offer, and turns three incoming money
 * notices into calls on the table window. Each handler decodes its record with ReadNotice and
 * returns kNullMessage when that fails. Otherwise it passes the fields to gui_, but only when a
 * window is attached, and returns kSuccess whether or not one is.
 */
#include "tabula1/engine/records/money_notices.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The notices and the answer of a table played for money.

unsigned long TableC::SendReplyNextBoard4Money(uint8_t first, uint8_t second) {
    log_ << DebugStep << "SendReplyNextBoard4Money - start " << Me();
    // Without a channel nothing is sent, and the error code is turned into the unsigned long type
    // that SendMessage's result also has.
    if (channel_ == nullptr) {
        log_ << DebugError << "SendReplyNextBoard4Money - not initialized" << Me();
        return engine::ToUnsignedLong(engine::kSessionNotInitialized);
    }
    // The reply carries the two bytes given by the caller plus this client's own seat,
    // my_direction_.
    return SendMessage(engine::records::Message(FuncTableS_SendReplyNextBoard4Money,
                                                NextBoardReplySt{first, second, my_direction_}));
}

engine::ResultCode TableC::OnNextBoard4Money(const BaseCommSt& header,
                                             std::span<const uint8_t> message) {
    NextBoard4MoneySt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    // A missing window is not an error: the notice is still counted as handled.
    if (gui_ != nullptr) {
        gui_->ShowNextBoard4Money(notice.value, notice.amount, notice.flag);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::OnMoneyCategory(const BaseCommSt& header,
                                           std::span<const uint8_t> message) {
    MoneyCategoryInfoSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    if (gui_ != nullptr) {
        gui_->ShowMoneyCategoryInfo(notice.first, notice.second, notice.third, notice.fourth,
                                    notice.fifth);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::OnCashBalance(const BaseCommSt& header,
                                         std::span<const uint8_t> message) {
    CashBalanceSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    if (gui_ != nullptr) {
        gui_->UpdateCashBalance4Money(notice.balance);
    }
    return engine::kSuccess;
}
