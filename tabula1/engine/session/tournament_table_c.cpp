/*
 * TournamentTableC extends TableC. Its OnReceive sends four notice types through its own route
 * table to handlers wrapped in Guarded, and passes every other notice to TableC's ReceiveNotice
 * unless the session has ended. The director requests share DirectorRequest, which sends only when
 * a comm exists. LeaveTableReq and PlayerLeft share stay_after_leave_ to decide whether losing the
 * user's own seat ends the session. OnSavedChat stores lines in saved_chat_, which GetPreviousChat
 * later writes to a file in the user data folder.
 */
#include "tabula1/engine/session/tournament_table_c.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/bytes/byte_reader.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/user_data_folder.h"
#include "wirelink/protocol/message_type.h"

namespace {

// Builds a request that is only a header of the given type; the tests expect 41 bytes.
std::vector<uint8_t> HeaderOnly(int32_t type) {
    return engine::records::Message(type, HeaderOnlySt{});
}

}  // namespace

TournamentTableC::TournamentTableC(Logging& log) : TableC(log) {
    log_.SetClassName("TournamentTableC");
    // Both counts are set through the references the getters return; a tournament table starts
    // them at -1.
    GetSpadesBagsNS() = -1;
    GetSpadesBagsEW() = -1;
}

void TournamentTableC::OnReceive(std::string sender, const uint8_t* message, size_t length) {
    // The start line is written before the null check, so a null call still logs it.
    log_ << DebugNotice << "OnReceive (Tournament) - Start" << Me();
    if (message == nullptr) {
        log_ << DebugError << "OnReceive (Tournament) - Null parms passed" << Me();
        return;
    }
    // A notice kept for later delivery ends the call here; the hold is checked before routing, so
    // the tournament's own notices can wait too.
    if (HeldForTheAnswer(sender, message, length)) {
        return;
    }
    const std::span<const uint8_t> bytes(message, length);
    bytes::ByteReader reader(bytes);
    const BaseCommSt header = BaseCommSt::Read(reader);
    const auto routes = ExtraRoutes();
    // If the header cannot be read, no route is searched and the message takes the table session's
    // path.
    const auto own =
        reader.ok() ? std::ranges::find(routes, header.type, &NoticeRoute::type) : routes.end();
    // The tournament's own notices write none of the table session's lines.
    if (own != routes.end()) {
        // Own notices are bracketed by NoticeStarted and NoticeDone instead of ReceiveNotice, and
        // are routed even after the session has ended.
        NoticeStarted();
        Route(*own, header, bytes);
        NoticeDone();
        return;
    }
    // Once ended, other notices are dropped without the pass-on line.
    if (IsTerminated()) {
        return;
    }
    log_ << DebugStep << "OnReceive (Tournament) - default - pass to ClientTable" << Me();
    ReceiveNotice(std::move(sender), message, length);
}

// One instance per handler gives each route a function with the NoticeHandler shape. Any exception
// becomes kTableException, and the error line is left out once the session has ended.
template <engine::ResultCode (TournamentTableC::*Handler)(const BaseCommSt&,
                                                          std::span<const uint8_t>)>
engine::ResultCode TournamentTableC::Guarded(const BaseCommSt& header,
                                             std::span<const uint8_t> message) {
    try {
        return (this->*Handler)(header, message);
    } catch (...) {
        if (!IsTerminated()) {
            log_ << DebugError << "OnReceive (Tournament) - Exception!!!" << Me();
        }
        return engine::kTableException;
    }
}

std::span<const TableC::NoticeRoute> TournamentTableC::ExtraRoutes() {
    // Built once on first use; each entry pairs a notice type and its log text with a guarded
    // handler.
    static const NoticeRoute kRoutes[] = {
        {FuncTableC_PlayerSeated, "OnReceive (Tournament) - Function: FuncTableC_PlayerSeated",
         static_cast<NoticeHandler>(&TournamentTableC::Guarded<&TournamentTableC::OnPlayerSeated>)},
        {FuncTableC_AcceptRoundTime,
         "OnReceive (Tournament) - Function: FuncTableC_AcceptRoundTime",
         static_cast<NoticeHandler>(&TournamentTableC::Guarded<&TournamentTableC::OnRoundTime>)},
        {FuncTableC_CancellAllCalls,
         "OnReceive (Tournament) - Function: FuncTableC_CancellAllCalls",
         static_cast<NoticeHandler>(
             &TournamentTableC::Guarded<&TournamentTableC::OnCancelAllCalls>)},
        {FuncTableC_SavedPrevChatToTD,
         "OnReceive (Tournament) - Function: FuncTableC_SavedPrevChatToTD",
         static_cast<NoticeHandler>(&TournamentTableC::Guarded<&TournamentTableC::OnSavedChat>)},
    };
    return kRoutes;
}

engine::ResultCode TournamentTableC::OnPlayerSeated(const BaseCommSt& header,
                                                    std::span<const uint8_t> message) {
    // A failed seat notice is not read further; its result code goes to TreatSitResult.
    if (!header.Succeeded()) {
        log_ << DebugStep << "OnReceive (Tournament) - Not Success" << Me();
        return TreatSitResult(header.result);
    }
    TournamentPlayerSeatedSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return PlayerSeated(notice.block, notice.direction, 1, 0);
}

engine::ResultCode TournamentTableC::OnRoundTime(const BaseCommSt& header,
                                                 std::span<const uint8_t> message) {
    RoundTimeSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return AcceptRoundTime(notice.round, notice.seconds, notice.rounds, notice.kind);
}

engine::ResultCode TournamentTableC::OnCancelAllCalls(const BaseCommSt&, std::span<const uint8_t>) {
    if (GetGui() != nullptr) {
        GetGui()->CancellCallForTD();
    }
    return engine::kSuccess;
}

engine::ResultCode TournamentTableC::OnSavedChat(const BaseCommSt&,
                                                 std::span<const uint8_t> message) {
    SavedChatSt chat;
    if (!ReadNotice(FuncTableC_SavedPrevChatToTD, message, chat)) {
        return engine::kNullMessage;
    }
    // The stored lines are replaced as a whole, so an empty notice clears them; a notice that
    // fails to read leaves them unchanged.
    saved_chat_ = std::move(chat.lines);
    return engine::kSuccess;
}

engine::ResultCode TournamentTableC::AcceptRoundTime(int current_round, int seconds, int rounds,
                                                     int round_kind) {
    if (GetMyPlayer() != nullptr) {
        log_ << DebugStep << "AcceptRoundTime - Time: " << seconds << Me();
    }
    if (GetGui() != nullptr) {
        // The GUI takes the round count before the seconds, so round 2 of 7 with 600 s and kind 1
        // becomes (2,7,600,1).
        GetGui()->UpdateTableRoundCounter(current_round, rounds, seconds, round_kind);
    }
    return engine::kSuccess;
}

unsigned long TournamentTableC::Refresh(bool /*from_open_table*/) {
    log_ << DebugStep << "Refresh - Start" << Me();
    // The base call always gets false, and its result is ignored: success is returned.
    TableC::Refresh(false);
    log_ << DebugStep << "Refresh - End. result " << 0 << Me();
    return engine::ToUnsignedLong(engine::kSuccess);
}

unsigned long TournamentTableC::LeaveTableReq(bool end_session) {
    log_ << DebugStep << "LeaveTableReq - Started" << Me();
    if (!end_session) {
        // Only a request to stay sets the flag, and nothing here clears it.
        stay_after_leave_ = true;
    }
    return TableC::LeaveTableReq(end_session);
}

engine::ResultCode TournamentTableC::PlayerLeft(int32_t direction, int32_t reason) {
    // All three must hold: the user plays, the leaving seat is the user's own, and no stay was
    // asked. The flag is set before the base handles the leave.
    if (GetKibitzMode() == engine::KibitzSeated && direction == GetMyDirection() &&
        !stay_after_leave_) {
        terminate_on_own_leave_ = true;
    }
    return TableC::PlayerLeft(direction, reason);
}

engine::ResultCode TournamentTableC::AcceptFullInfo(const TableInfoReader& reader) {
    engine::ResultCode result = TableC::AcceptFullInfo(reader);
    // The assigned names are taken only when the base accepted the information.
    if (result != engine::kSuccess) {
        return result;
    }
    for (int direction = North; direction <= West; ++direction) {
        SetAssignedName(direction, reader.GetAssignedName(direction));
    }
    for (int index = 0; index < reader.GetKibitzerCount(); ++index) {
        // Finding the user among the kibitzers with no player yet asks for the full player, and
        // that request's result becomes the return value.
        if (GetMyPlayer() == nullptr && reader.GetKibitzerName(index) == user_name_) {
            log_ << DebugNotice
                 << "About to send request for GetMyFullPlayer to server for player:" << user_name_
                 << Me();
            result = static_cast<engine::ResultCode>(GetMyFullPlayer());
        }
    }
    return result;
}

unsigned long TournamentTableC::DirectorRequest(const char* operation, const char* start_line,
                                                const char* failure_line,
                                                const std::vector<uint8_t>& message) {
    log_ << DebugStep << start_line << Me();
    // Starts as kSessionNotInitialized, so with no comm the call returns that code and nothing is
    // sent.
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (GetComm() != nullptr) {
        result = SendMessage(message);
    } else {
        log_ << DebugError << failure_line << Me();
    }
    log_ << DebugStep << operation << " - End. result = " << static_cast<int>(result) << Me();
    return result;
}

unsigned long TournamentTableC::EjectPlayerFromContest(std::string name, std::string reason,
                                                       int value, uint8_t flag) {
    return DirectorRequest("EjectPlayerFromContest", "EjectPlayerFromContest - Start",
                           "EjectPlayerFromContest - Pointer to session not initialized",
                           engine::records::Message(FuncTableS_EjectPlayerFromContest,
                                                    EjectFromContestSt{std::move(name), value,
                                                                       std::move(reason), flag}));
}

unsigned long TournamentTableC::CallTD() {
    return DirectorRequest("CallTD", "CallTD - Start",
                           "CallTD - Pointer to session not initialized",
                           HeaderOnly(FuncTableS_CallTD));
}

unsigned long TournamentTableC::DismissTD() {
    return DirectorRequest("DismissTD", "DismissTD - Start",
                           "DismissTD - Pointer to session not initialized",
                           HeaderOnly(FuncTableS_DismissTD));
}

unsigned long TournamentTableC::CancellTableCall() {
    return DirectorRequest("CancellTableCall", "CancellTableCall - Started",
                           "CancellTableCall - Session not initialized.",
                           HeaderOnly(FuncTableS_CancellTableCall));
}

std::string TournamentTableC::GetPreviousChat() {
    const std::filesystem::path folder = engine::user_files::DataFolder();
    // With no usable data folder, no file is made and "" is returned.
    if (folder.empty()) {
        log_ << DebugNotice << "GetPreviousChat - no home folder to write the chat to" << Me();
        return {};
    }
    std::error_code folder_error;
    // The error is not checked here; a folder that cannot be made shows up as the fopen failure
    // below, logged with errno.
    std::filesystem::create_directories(folder, folder_error);
    // SafeNamePart turns every character outside its allowed set into an underscore, so the table
    // name cannot leave the folder.
    const std::string name =
        (folder / ("Table" + engine::user_files::SafeNamePart(GetTableName()) + "chat.txt"))
            .string();
    // "wb" empties any earlier file on each call, and binary mode keeps the CRLF endings as
    // written.
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr) {
        log_ << DebugNotice << "GetPreviousChat - Exception in creating File:" << name
             << ": error code:" << errno << Me();
        return {};
    }
    int error = 0;
    // Keeps the first errno in error, and the loop stops at the first failed write.
    const auto write = [file, &error](const std::string& text) {
        if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
            error = errno;
        }
        return error == 0;
    };
    bool written = write(SavedChatLineSt::FileHeader());
    for (size_t index = 0; written && index < saved_chat_.size(); ++index) {
        written = write(saved_chat_[index].FileLine());
    }
    // A close error counts only when every write succeeded, so an earlier write error is the one
    // logged.
    if (std::fclose(file) != 0 && written) {
        error = errno;
        written = false;
    }
    // On failure "" is returned, though a partly written file may stay in the folder.
    if (!written) {
        log_ << DebugNotice << "GetPreviousChat - Exception in writing to File:" << name
             << ": error code:" << error << Me();
        return {};
    }
    return name;
}
