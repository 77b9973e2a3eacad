#include "tabula1/engine/players/table_result.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The handlers of the notices the table session passes on to the table window.

template <typename Record>
uint32_t TableC::ShowRecord(int32_t type, std::span<const uint8_t> message,
                            void (BaseTableGui::*show)(Record*)) {
    Record record;
    std::string problem;
    if (!Record::Read(message, record, problem)) {
        log_ << DebugError << "OnReceive - Message " << type << " refused: " << problem << Me();
        return kNullMessage;
    }
    if (gui_ != nullptr) {
        (gui_->*show)(&record);
    }
    return kTableSuccess;
}

uint32_t TableC::FlagNotice(int32_t type, std::span<const uint8_t> message,
                            void (BaseTableGui::*show)(bool)) {
    TableFlagSt notice;
    if (!ReadNotice(type, message, notice)) {
        return kNullMessage;
    }
    if (gui_ != nullptr) {
        (gui_->*show)(notice.flag);
    }
    return kTableSuccess;
}

uint32_t TableC::OnBoardResults(const BaseCommSt&, std::span<const uint8_t> message) {
    return spades_   ? AcceptBoardSpadesResults(message)
           : hearts_ ? AcceptBoardHeartsResults(message)
                     : AcceptBoardResults(message);
}

uint32_t TableC::OnOneBoardResult(const BaseCommSt&, std::span<const uint8_t> message) {
    return spades_ ? AcceptOneBoardSpadesResult(message) : AcceptOneBoardResult(message);
}

uint32_t TableC::OnKibitzerDetails(const BaseCommSt& header, std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::ShowKibitzerDetails);
}

uint32_t TableC::OnPlayerDetailsViewLobby(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::ShowPlayerDetailsViewLobby);
}

uint32_t TableC::OnProhibitFlag(const BaseCommSt& header, std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::ProhibitFlagReceive);
}

uint32_t TableC::OnTeacherBlock(const BaseCommSt& header, std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::TeacherBlockFlagReceive);
}

uint32_t TableC::OnExposeAll(const BaseCommSt& header, std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::AcceptExposeAll);
}

uint32_t TableC::OnPutExposeAll(const BaseCommSt& header, std::span<const uint8_t> message) {
    return FlagNotice(header.type, message, &BaseTableGui::PutExposeAll);
}

uint32_t TableC::OnExposeHand(const BaseCommSt& header, std::span<const uint8_t> message) {
    ExposeHandSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return kNullMessage;
    }
    if (gui_ != nullptr) {
        std::array<Direction, 4> directions{};
        for (size_t seat = 0; seat < directions.size(); ++seat) {
            directions[seat] = static_cast<Direction>(notice.directions[seat]);
        }
        gui_->AcceptExposeHand(directions, notice.names, notice.exposed);
    }
    return kTableSuccess;
}

uint32_t TableC::OnKibitzingNotAllowed(const BaseCommSt&, std::span<const uint8_t>) {
    if (gui_ != nullptr) {
        gui_->KibitzingNotAllowed();
    }
    return kTableSuccess;
}

uint32_t TableC::OnTeamInfo(const BaseCommSt& header, std::span<const uint8_t> message) {
    TeamInfoSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return kNullMessage;
    }
    if (gui_ != nullptr) {
        gui_->ShowTeamInfo(notice.number, notice.text);
    }
    return kTableSuccess;
}

uint32_t TableC::OnHeartsReplayInfo(const BaseCommSt& header, std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::SetHeartsReplayAdditionalInfo);
}

uint32_t TableC::OnHeartsPassingInfo(const BaseCommSt& header, std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::AddHeartsPassingCards);
}

uint32_t TableC::OnRubberBoardResult(const BaseCommSt& header, std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::UpdateRubberBoardResult);
}

uint32_t TableC::OnRubberGameResult(const BaseCommSt& header, std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::UpdateRubberGameResult);
}

uint32_t TableC::OnRubberGameWinner(const BaseCommSt& header, std::span<const uint8_t> message) {
    return ShowRecord(header.type, message, &BaseTableGui::SetRubberGameWinner);
}

uint32_t TableC::OnChat(const BaseCommSt&, std::span<const uint8_t> message) {
    if (gui_ != nullptr) {
        gui_->ChatRxd(message);
    }
    return kTableSuccess;
}
