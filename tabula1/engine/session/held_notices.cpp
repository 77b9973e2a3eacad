/*
 * Decides which table notices wait for the user's answer. EndsTheTable reads a notice's header to
 * tell whether the notice would end the table. While holding, Keep starts a queue at the first
 * such notice and queues every notice after it. Take hands them back in order.
 */
#include "tabula1/engine/session/held_notices.h"

#include "platform/bytes/byte_reader.h"
#include "tabula1/engine/rules/result_code.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace {

// The notices whose reaction ends the table under its end-of-table lock.
bool EndsTheTable(std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    const BaseCommSt header = BaseCommSt::Read(reader);
    if (!reader.ok()) {
        return false;
    }
    switch (header.type) {
        case FuncTableC_AskJoinAsPlayer:
        case FuncTableC_PlayerSeated:
            return header.result == engine::kSeatTaken;
        case FuncTableC_JoinRejected:
        case FuncTableC_TableClosed:
            return true;
        case FuncTableC_KibitzingNotAllowed:
            return header.Succeeded();
        default:
            return false;
    }
}

}  // namespace

bool HeldNotices::Keep(const std::string& sender, std::span<const uint8_t> message) {
    // Take sets this flag, so the one notice it handed back goes through the next Keep instead of
    // being queued again.
    if (passing_) {
        passing_ = false;
        return false;
    }
    if (kept_.empty() && !(holding_ && EndsTheTable(message))) {
        return false;
    }
    kept_.push_back({sender, std::vector<uint8_t>(message.begin(), message.end())});
    return true;
}

std::optional<HeldNotices::Notice> HeldNotices::Take() {
    if (kept_.empty()) {
        return std::nullopt;
    }
    Notice notice = std::move(kept_.front());
    kept_.pop_front();
    passing_ = true;
    return notice;
}
