/*
 * Takes each incoming message, sends it to a handler picked by its type, and keeps a count of
 * nested receives so that the session ends only once no receive is running. OnReceive first offers
 * the bytes to held_notices_, which may keep them until the user answers. Otherwise ReceiveNotice
 * reads the header, catches any exception, and calls Dispatch. Dispatch shows the connection
 * speeds, then looks up the type in the static Routes table, or passes the message to the game
 * when the table has no entry. NoticeDone undoes NoticeStarted, and only the outermost call clears
 * dropped games and runs a pending ended handler.
 */
#include <algorithm>

#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

void TableC::OnReceive(std::string sender, const uint8_t* message, size_t length) {
    // A message that held_notices_ keeps is not handled now; any other message goes straight
    // through.
    if (!HeldForTheAnswer(sender, message, length)) {
        ReceiveNotice(std::move(sender), message, length);
    }
}

bool TableC::HeldForTheAnswer(const std::string& sender, const uint8_t* message, size_t length) {
    // A null message is never held, so ReceiveNotice sees it and reports kNullMessage.
    if (message == nullptr || !held_notices_.Keep(sender, std::span(message, length))) {
        return false;
    }
    log_ << DebugStep << "OnReceive - held until the user answers" << Me();
    return true;
}

void TableC::ReceiveNotice(std::string sender, const uint8_t* message, size_t length) {
    // Every path below reaches NoticeDone at the end, because exceptions from logging and dispatch
    // are caught, so this start is always matched by one decrement of receiving_.
    NoticeStarted();
    // A throw while logging the sender only logs an error and does not stop the message.
    try {
        log_ << DebugStep << "OnReceive - Started" << Me();
        log_ << DebugStep << "OnReceive - From: " << sender << Me();
    } catch (...) {
        log_.Add(DebugError, "OnReceive - Exception !!! in logging");
    }
    engine::ResultCode result = engine::kSuccess;
    if (message == nullptr) {
        log_ << DebugError << "OnReceive - Null parms passed" << Me();
        result = engine::kNullMessage;
    } else {
        const std::span<const uint8_t> bytes(message, length);
        bytes::ByteReader reader(bytes);
        const BaseCommSt header = BaseCommSt::Read(reader);
        // If the bytes are too short for a header, no handler runs and the result is kNullMessage.
        if (!reader.ok()) {
            engine::records::LogRefused(log_, {.operation = "OnReceive", .length = length},
                                        "header is short", Me());
            result = engine::kNullMessage;
        } else {
            try {
                result = Dispatch(header, sender, bytes);
            } catch (...) {
                log_ << DebugError << "OnReceive - Exception!!!" << Me();
                result = engine::kTableException;
            }
        }
    }
    try {
        // The result is only logged, since this method returns nothing to its caller.
        log_ << DebugStep << "OnReceive - End. result = " << engine::ToUnsignedLong(result) << Me();
    } catch (...) {
    }
    NoticeDone();
}

void TableC::NoticeDone() {
    // receiving_ counts receives that are still running. For example, a handler that causes a
    // nested receive raises it to 2, and the inner NoticeDone brings it back to 1 and returns
    // here, so the rest runs only once the outermost receive ends.
    --receiving_;
    if (receiving_ > 0) {
        return;
    }
    // Dropped games are cleared only when no receive is running.
    dropped_games_.clear();
    if (!terminated_while_receiving_) {
        return;
    }
    // The flag is reset before the handler runs, so a later NoticeDone will not try to end the
    // session again.
    terminated_while_receiving_ = false;
    try {
        log_ << DebugStep << "OnReceive - delete this " << Me();
    } catch (...) {
    }
    // The handler may free this session: nothing of it is touched after the call.
    EndedHandler ended = std::move(ended_handler_);
    // The handler is cleared by hand, not left in its moved-from state, so it cannot run a second
    // time.
    ended_handler_ = nullptr;
    if (ended) {
        ended(this);
    }
}

// Each entry gives a message type, a log line (nullptr logs nothing), a handler, and optionally a
// success check, a line to log on failure and a log level. The table is built once and searched in
// order, so if two entries had the same type the first would win.
std::span<const TableC::NoticeRoute> TableC::Routes() {
    // WithMessage and WithoutMessage wrap members so that they fit the handler type that Route
    // calls.
    static constexpr NoticeRoute kRoutes[] = {
        {FuncTableC_AcceptFullTableInfo, "OnReceive - Function:FuncTableC_AcceptFullTableInfo",
         &TableC::OnFullTableInfo},
        {FuncTableC_AcceptFullSeatcard, "OnReceive - Function:FuncTableC_AcceptFullSeatcard",
         &TableC::OnFullSeatcard, true},
        {FuncTableC_AskJoinAsPlayer, "OnReceive - Function: FuncTableC_AskJoinAsPlayer",
         &TableC::OnAskJoinAsPlayer},
        {FuncTableC_JoinRejected, "OnReceive - Function: FuncTableC_JoinRejected",
         &TableC::OnJoinRejected},
        {FuncTableC_JoinAccepted, "OnReceive - Function: FuncTableC_JoinAccepted",
         &TableC::OnJoinAccepted},
        {FuncTableC_PlayerSeated, "OnReceive - Function: FuncTableC_PlayerSeated",
         &TableC::OnPlayerSeated},
        {FuncTableC_PlayerKibitzing, "OnReceive - Function: FuncTableC_PlayerKibitzing",
         &TableC::OnPlayerKibitzing},
        {FuncTableC_PlayerLeft, "OnReceive - Function: FuncTableC_PlayerLeft",
         &TableC::OnPlayerLeft},
        {FuncTableC_KibitzerLeft, "OnReceive - Function: FuncTableC_KibitzerLeft",
         &TableC::OnKibitzerLeft},
        {FuncTableC_TableClosed, "OnReceive - Function: FuncTableC_TableClosed",
         &TableC::WithoutMessage<&TableC::TableClosed>},
        {FuncTableC_GameCreated, "OnReceive - Function: FuncTableC_GameCreated",
         &TableC::OnGameCreated},
        {FuncTableS_RequestVideoConnection,
         "OnReceive - Function: FuncTableS_RequestVideoConnection",
         &TableC::WithMessage<&TableC::ConfirmVideo>, true},
        {FuncTableS_ConfirmVideoConnection,
         "OnReceive - Function: FuncTableS_ConfirmVideoConnection",
         &TableC::WithMessage<&TableC::StartVideo>, true},
        {FuncTableS_StartedVideoConnection,
         "OnReceive - Function: FuncTableS_StartedVideoConnection",
         &TableC::WithMessage<&TableC::AcceptVideoStarted>, true},
        {FuncTableS_StoppedVideoConnection,
         "OnReceive - Function: FuncTableS_StoppedVideoConnection",
         &TableC::WithoutMessage<&TableC::AcceptVideoStopped>, true},
        {FuncTableC_AcceptPlayerPicture, "On Receive - Function: FuncTableC_AcceptPlayerPicture",
         &TableC::WithMessage<&TableC::AcceptPlayerPicture>},
        {FuncTableC_AcceptBoardResults, "On Receive - Function: FuncTableC_AcceptBoardResults",
         &TableC::OnBoardResults},
        {FuncTableC_AcceptGameInfo, "OnReceive - Function:FuncTableC_AcceptGameInfo",
         &TableC::WithMessage<&TableC::AcceptGameInfo>},
        {FuncTableC_AcceptCC, "On Receive - Function: FuncTableC_AcceptCC",
         &TableC::WithMessage<&TableC::AcceptCC>},
        {FuncTableC_AcceptOneBoardResult, "On Receive - Function: FuncTableC_AcceptOneBoardResult",
         &TableC::OnOneBoardResult},
        {FuncTableC_ShowKibitzerDetails, nullptr, &TableC::OnKibitzerDetails},
        {FuncTableC_ShowPlayerDetailsViewLobby, nullptr, &TableC::OnPlayerDetailsViewLobby},
        {FuncTableC_AcceptFullInfoLobby, "OnReceive - Function: FuncTableC_AcceptFullInfoLobby",
         &TableC::WithMessage<&TableC::AcceptFullInfoLobby>, true,
         "OnReceive( AcceptFullInfoLobby ) - Not Success", DebugStep},
        {FuncChat_TourResults, "On Receive - Function: FuncChat_TourResults",
         &TableC::WithMessage<&TableC::AcceptTourResults>},
        {FuncTableC_AcceptProhibitFlag, "On Receive - Function: FuncTableC_AcceptProhibitFlag",
         &TableC::OnProhibitFlag},
        {FuncTableC_AcceptBlockFromTeacher,
         "On Receive - Function: FuncTableC_AcceptBlockFromTeacher", &TableC::OnTeacherBlock},
        {FuncTableC_AcceptExposeAll, "On Receive - Function: FuncTableC_AcceptExposeHand",
         &TableC::OnExposeAll},
        {FuncTableC_PutExposeAll, "On Receive - Function: FuncTableC_AcceptExposeHand",
         &TableC::OnPutExposeAll},
        {FuncTableC_AcceptExposeHand, "On Receive - Function: FuncTableC_AcceptExposeHand",
         &TableC::OnExposeHand},
        {FuncTableC_SendSpadesInfo, "On Receive - Function: FuncTableC_SendSpadesInfo",
         &TableC::WithMessage<&TableC::SpadesTotals>, true,
         "OnReceive( FuncTableC_SendSpadesInfo ) - Not Success"},
        {FuncTableC_SendHeartsInfo, "On Receive - Function: FuncTableC_SendHeartsInfo",
         &TableC::WithMessage<&TableC::HeartsTotals>, true,
         "OnReceive( FuncTableC_SendHeartsInfo ) - Not Success"},
        {FuncTableC_KibitzingNotAllowed, "OnReceive - Function: FuncTableC_KibitzingNotAllowed",
         &TableC::OnKibitzingNotAllowed, true},
        {FuncTableC_DummyInsteadDeclarer, "On Receive - Function: FuncTableC_DummyInsteadDeclarer",
         &TableC::WithoutMessage<&TableC::DummyInsteadDeclarer>},
        {FuncTableC_ShowTeamInfo, nullptr, &TableC::OnTeamInfo},
        {FuncTableC_RequestNextBoard4Money,
         "On Receive - Function: FuncTableC_RequestNextBoard4Money", &TableC::OnNextBoard4Money},
        {FuncTableC_ShowMoneyCategoryInfo, nullptr, &TableC::OnMoneyCategory},
        {FuncTableC_UpdateCashBalance4Money, nullptr, &TableC::OnCashBalance},
        {FuncTableC_HeartsGameAdditionalInfo,
         "On Receive - Function: FuncTableC_HeartsGameAdditionalInfo", &TableC::OnHeartsReplayInfo,
         true, "OnReceive( FuncTableC_HeartsGameAdditionalInfo ) - Not Success"},
        {FuncTableC_HeartsPassingRobotInfo,
         "On Receive - Function: FuncTableC_HeartsPassingRobotInfo", &TableC::OnHeartsPassingInfo,
         true, "OnReceive( FuncTableC_HeartsPassingRobotInfo ) - Not Success"},
        {FuncTableC_RubberBoardResult, "On Receive - Function: FuncTableC_RubberBoardResult",
         &TableC::OnRubberBoardResult},
        {FuncTableC_RubberGameResult, "On Receive - Function: FuncTableC_RubberGameResult",
         &TableC::OnRubberGameResult},
        {FuncTableC_RubberGameWinner, "On Receive - Function: FuncTableC_RubberGameWinner",
         &TableC::OnRubberGameWinner},
        {FuncChat_Message, "On Receive - Function: FuncChat_Message", &TableC::OnChat},
        {FuncC_ClientLoseSession, "On Receive - Function: FuncC_ClientLoseSession",
         &TableC::WithoutMessage<&TableC::SessionLost>},
    };
    return kRoutes;
}

engine::ResultCode TableC::Dispatch(const BaseCommSt& header, const std::string& sender,
                                    std::span<const uint8_t> message) {
    // A linear search by type, which gives nullptr when no entry matches.
    const auto FindRoute = [](std::span<const NoticeRoute> routes,
                              int32_t type) -> const NoticeRoute* {
        const auto found = std::ranges::find(routes, type, &NoticeRoute::type);
        return found == routes.end() ? nullptr : &*found;
    };
    // A window that fails to show a speed, whatever it throws, does not stop the message.
    try {
        // Speeds are shown for every message that has a full header, even if its handler is later
        // skipped for a failed header.
        UpdateConnectionSpeeds(header.speeds);
    } catch (...) {
    }
    // This is logged even when UpdateConnectionSpeeds did nothing because there is no window.
    log_ << DebugNotice << "OnReceive - Connection Speed Set" << Me();
    // A type missing from the table is not an error; it goes to the game.
    if (const NoticeRoute* route = FindRoute(Routes(), header.type)) {
        return Route(*route, header, message);
    }
    return PassToGame(header.type, sender, message);
}

engine::ResultCode TableC::Route(const NoticeRoute& route, const BaseCommSt& header,
                                 std::span<const uint8_t> message) {
    // The line is logged at the entry's level before the success check, so a skipped message is
    // still logged.
    if (route.line != nullptr) {
        log_ << route.level << route.line << Me();
    }
    // A failed header skips the handler but still returns kSuccess, so the receive does not count
    // it as an error.
    if (route.needs_success && !Succeeded(header, route.failure_line)) {
        return engine::kSuccess;
    }
    // The handler gets the parsed header and all of the message bytes, header included.
    return (this->*route.handler)(header, message);
}

engine::ResultCode TableC::PassToGame(int32_t type, const std::string& sender,
                                      std::span<const uint8_t> message) {
    log_ << DebugStep << "OnReceive - Default. Pass function: " << type << " To game " << Me();
    // While a sit request is pending, messages without a route are dropped and reported as
    // success.
    if (sit_requested_) {
        return engine::kSuccess;
    }
    // With no game, the message is logged and dropped, and the result is still kSuccess.
    if (game_ == nullptr) {
        log_ << DebugError << "OnReceive - Default - function " << type << " . No Game to pass to"
             << Me();
        return engine::kSuccess;
    }
    // The game's own result becomes the result of the receive.
    return game_->OnReceive(sender, message);
}

bool TableC::Succeeded(const BaseCommSt& header, const char* failure_line) {
    if (header.Succeeded()) {
        return true;
    }
    // Entries without their own failure line use this generic one.
    log_ << DebugStep << (failure_line != nullptr ? failure_line : "OnReceive - Not Success")
         << Me();
    return false;
}

engine::ResultCode TableC::Refuse(int32_t type, std::span<const uint8_t> message,
                                  std::string_view reason) {
    engine::records::LogRefused(log_, {"OnReceive", type, message.size()}, reason, Me());
    return engine::kNullMessage;
}
