#include "tabula1/engine/table_c.h"
#include "tabula1/engine/table_result.h"

// Notices of the seating, the table information and the results that this session takes but
// does not act on: each logs what it dropped. The sessions that act on them override these.

namespace {

uint32_t NotHandled(Logging& log, const std::string& user, const char* handler) {
    log << DebugNotice << handler << " - not handled by this session" << Print(user);
    return kTableSuccess;
}

}  // namespace

uint32_t TableC::Sit(std::string /*name*/, const int& /*direction*/) {
    return NotHandled(log_, user_name_, "Sit");
}

uint32_t TableC::AcceptFullInfo(const TableInfoReader& /*reader*/) {
    return NotHandled(log_, user_name_, "AcceptFullInfo");
}

uint32_t TableC::AcceptPlayer(const FullPlayerReader& /*reader*/) {
    return NotHandled(log_, user_name_, "AcceptPlayer");
}

uint32_t TableC::AskJoinTable(std::string /*name*/, int32_t /*direction*/,
                              std::span<const uint8_t> /*request*/) {
    return NotHandled(log_, user_name_, "AskJoinTable");
}

uint32_t TableC::JoinRejected(std::string /*name*/, int32_t /*direction*/, int32_t /*reason*/) {
    return NotHandled(log_, user_name_, "JoinRejected");
}

uint32_t TableC::PlayerSeated(std::span<const uint8_t> /*block*/, int32_t /*direction*/,
                              int /*refresh*/, int32_t /*start_timer*/) {
    return NotHandled(log_, user_name_, "PlayerSeated");
}

uint32_t TableC::PlayerKibitzing(std::string /*name*/, int32_t /*mode*/, bool /*director*/,
                                 bool /*second*/) {
    return NotHandled(log_, user_name_, "PlayerKibitzing");
}

uint32_t TableC::PlayerLeft(int32_t /*direction*/, int32_t /*reason*/) {
    return NotHandled(log_, user_name_, "PlayerLeft");
}

uint32_t TableC::KibitzerLeft(std::string /*name*/, bool /*end_of_stay*/, bool /*second*/,
                              bool /*third*/, bool /*ejected*/) {
    return NotHandled(log_, user_name_, "KibitzerLeft");
}

uint32_t TableC::TableClosed() {
    return NotHandled(log_, user_name_, "TableClosed");
}

uint32_t TableC::TreatSitResult(int32_t /*result*/) {
    return NotHandled(log_, user_name_, "TreatSitResult");
}

uint32_t TableC::TreatKibitzResult(int32_t /*result*/) {
    return NotHandled(log_, user_name_, "TreatKibitzResult");
}

uint32_t TableC::TreatLeaveResult(int32_t /*result*/) {
    return NotHandled(log_, user_name_, "TreatLeaveResult");
}

uint32_t TableC::TreatGameCreatedResult(int32_t /*result*/) {
    return NotHandled(log_, user_name_, "TreatGameCreatedResult");
}

uint32_t TableC::AcceptPlayerPicture(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptPlayerPicture");
}

uint32_t TableC::AcceptBoardResults(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptBoardResults");
}

uint32_t TableC::AcceptBoardSpadesResults(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptBoardSpadesResults");
}

uint32_t TableC::AcceptBoardHeartsResults(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptBoardHeartsResults");
}

uint32_t TableC::AcceptOneBoardResult(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptOneBoardResult");
}

uint32_t TableC::AcceptOneBoardSpadesResult(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptOneBoardSpadesResult");
}

uint32_t TableC::AcceptCC(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptCC");
}

uint32_t TableC::AcceptTourResults(std::span<const uint8_t> /*message*/) {
    return NotHandled(log_, user_name_, "AcceptTourResults");
}

void TableC::GiveBackSeat(bool /*forget_returning_player*/) {
    NotHandled(log_, user_name_, "GiveBackSeat");
}
