/*
 * Turns incoming table notices into calls on the table window. Most handlers read the notice into
 * its record and, when gui_ is set, pass it to one window method. ShowRecord does this for records
 * that have their own Read, and FlagNotice does it for single-flag notices; each takes the window
 * method as a member pointer. A notice that fails to read returns kNullMessage and reaches no
 * window, while a missing window still yields kSuccess. Results notices are routed by the game
 * edition to their accept handlers.
 */
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The handlers of the notices the table session passes on to the table window.

template <typename Record>
engine::ResultCode TableC::ShowRecord(int32_t type, std::span<const uint8_t> message,
                                      void (BaseTableGui::*show)(Record*)) {
    // Record::Read fills the record and, on failure, a problem text that is logged with the notice
    // type.
    Record record;
    std::string problem;
    if (!Record::Read(message, record, problem)) {
        log_ << DebugError << "OnReceive - Message " << type << " refused: " << problem << Me();
        return engine::kNullMessage;
    }
    // With no window, a readable notice is still counted as handled.
    if (gui_ != nullptr) {
        (gui_->*show)(&record);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::FlagNotice(int32_t type, std::span<const uint8_t> message,
                                      void (BaseTableGui::*show)(bool)) {
    TableFlagSt notice;
    // The type is passed through to ReadNotice, so one TableFlagSt reader serves all four flag
    // notices below.
    if (!ReadNotice(type, message, notice)) {
        return engine::kNullMessage;
    }
    if (gui_ != nullptr) {
        (gui_->*show)(notice.flag);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::OnBoardResults(const BaseCommSt&, std::span<const uint8_t> message) {
    // Spades is tested first, so an edition that reports both spades and hearts takes the spades
    // handler; any other edition gets the plain results.
    return edition_.spades()   ? AcceptBoardSpadesResults(message)
           : edition_.hearts() ? AcceptBoardHeartsResults(message)
                               : AcceptBoardResults(message);
}

engine::ResultCode TableC::OnOneBoardResult(const BaseCommSt&, std::span<const uint8_t> message) {
    // There is no hearts branch here, so a hearts edition takes the plain one-board handler.
    return edition_.spades() ? AcceptOneBoardSpadesResult(message) : AcceptOneBoardResult(message);
}

engine::ResultCode TableC::OnKibitzerDetails(const BaseCommSt& header,
                                             std::span<const uint8_t> message) {
    // The handlers below differ only in the record type and window method they give to ShowRecord
    // or FlagNotice.
    return ShowRecord(header.type, message, &BaseTableGui::ShowKibitzerDetails);
}

engine::ResultCode TableC::OnPlayerDetailsViewLobby(const BaseCommSt& header,
                                                    std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::ShowPlayerDetailsViewLobby);
}

engine::ResultCode TableC::OnProhibitFlag(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::ProhibitFlagReceive);
}

engine::ResultCode TableC::OnTeacherBlock(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::TeacherBlockFlagReceive);
}

engine::ResultCode TableC::OnExposeAll(const BaseCommSt& header, std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::AcceptExposeAll);
}

engine::ResultCode TableC::OnPutExposeAll(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::PutExposeAll);
}

engine::ResultCode TableC::OnExposeHand(const BaseCommSt& header,
                                        std::span<const uint8_t> message) {
    ExposeHandSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    if (gui_ != nullptr) {
        // The notice carries seats as integers; each is cast to Direction in the notice's order.
        std::array<Direction, 4> directions{};
        for (size_t seat = 0; seat < directions.size(); ++seat) {
            directions[seat] = static_cast<Direction>(notice.directions[seat]);
        }
        gui_->AcceptExposeHand(directions, notice.names, notice.exposed);
    }
    return engine::kSuccess;
}

// The notice body is not read; its arrival alone is passed on.
engine::ResultCode TableC::OnKibitzingNotAllowed(const BaseCommSt&, std::span<const uint8_t>) {
    if (gui_ != nullptr) {
        gui_->KibitzingNotAllowed();
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::OnTeamInfo(const BaseCommSt& header, std::span<const uint8_t> message) {
    TeamInfoSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    if (gui_ != nullptr) {
        gui_->ShowTeamInfo(notice.number, notice.text);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::OnHeartsReplayInfo(const BaseCommSt& header,
                                              std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::SetHeartsReplayAdditionalInfo);
}

engine::ResultCode TableC::OnHeartsPassingInfo(const BaseCommSt& header,
                                               std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::AddHeartsPassingCards);
}

engine::ResultCode TableC::OnRubberBoardResult(const BaseCommSt& header,
                                               std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::UpdateRubberBoardResult);
}

engine::ResultCode TableC::OnRubberGameResult(const BaseCommSt& header,
                                              std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::UpdateRubberGameResult);
}

engine::ResultCode TableC::OnRubberGameWinner(const BaseCommSt& header,
                                              std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::SetRubberGameWinner);
}

engine::ResultCode TableC::OnChat(const BaseCommSt&, std::span<const uint8_t> message) {
    if (gui_ != nullptr) {
        // The chat bytes reach the window unread, with no record decoded here.
        gui_->ChatRxd(message);
    }
    return engine::kSuccess;
}
