/*
 * Builds and sends a table client's seating requests: joining as player or kibitzer, sitting,
 * leaving, ejecting, skipping a hand, changing kibitz mode, asking for a picture, and answering
 * another player's join request. Most go through RunRequest, which logs, calls the build function
 * only when ready is true, and otherwise returns NotInitialized's result. SeatRequest and
 * ValueMessage pack the shared record shapes. JoinAsPlayerReq sets my_direction_, and the two
 * leave requests set leave_requested_, before sending, so those changes hold even when nothing is
 * sent.
 */
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

namespace {

std::vector<uint8_t> ValueMessage(int32_t type, int32_t value) {
    return engine::records::Message(type, ValueRequestSt{value});
}

}  // namespace

std::vector<uint8_t> TableC::SeatRequest(int32_t type, const std::string& name, int32_t direction,
                                         bool take_seat, uint8_t leave, bool ejected) {
    return engine::records::Message(type,
                                    SeatRequestSt{name, direction, take_seat, leave, ejected});
}

// build runs at most once and before RunRequest returns, so lambdas that capture locals by
// reference stay valid.
unsigned long TableC::RunRequest(const char* operation, bool ready,
                                 const std::function<std::vector<uint8_t>()>& build) {
    log_ << DebugStep << operation << " - Started" << Me();
    const unsigned long result = ready ? SendMessage(build()) : NotInitialized(operation);
    log_ << DebugStep << operation << " - End. result = " << static_cast<int>(result) << Me();
    return result;
}

unsigned long TableC::JoinAsPlayerReq(const int& direction, std::string player_name) {
    log_ << DebugStep << "JoinAsPlayerReq - Started" << Me();
    log_ << DebugStep << "JoinAsPlayerReq - Table: " << GetTableName() << " Player: " << player_name
         << " at direction: " << DirectionName(direction) << Me();
    // The seat is recorded before the channel check, so it changes even when the request is not
    // sent.
    my_direction_ = static_cast<Direction>(direction);
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (channel_ != nullptr) {
        result = SendMessage(engine::records::Message(FuncTableS_JoinAsPlayerReq,
                                                      JoinRequestSt{player_name, direction}));
    } else {
        // NotInitialized's result is discarded, so result stays kSessionNotInitialized.
        NotInitialized("JoinAsPlayerReq");
    }
    log_.Add(DebugStep, "JoinAsPlayerReq - End. result = %d", static_cast<int>(result));
    return result;
}

unsigned long TableC::JoinAsKibitzerReq(const int& mode, const bool& mode_change,
                                        const bool& director, const bool& second) {
    return RunRequest("JoinAsKibitzerReq", channel_ != nullptr, [&] {
        KibitzRequestSt request;
        request.mode_change = mode_change;
        request.mode = mode;
        request.director = director;
        request.second = second;
        return engine::records::Message(FuncTableS_JoinAsKibitzerReq, request);
    });
}

engine::ResultCode TableC::Sit(std::string name, const int& direction) {
    log_ << DebugStep << "Sit - Started" << Me();
    if (gui_ != nullptr) {
        gui_->StartSit();
    }
    engine::ResultCode result = engine::kSuccess;
    // Without a channel and name, the window still gets StartSit and the method returns kSuccess.
    if (HasChannelAndName()) {
        log_ << DebugNotice << "Sit - Player: " << name
             << " accepted to sit in table in direction: " << DirectionName(direction) << Me();
        // SendMessage's unsigned long is cast back to a ResultCode.
        result = static_cast<engine::ResultCode>(
            SendMessage(SeatRequest(FuncTableS_Sit, name, direction, false, 0, false)));
    }
    log_ << DebugStep << "Sit - End, result = " << engine::ToUnsignedLong(result) << Me();
    return result;
}

unsigned long TableC::LeaveTableReq(bool terminate_on_leave) {
    // Both flags are set before RunRequest, so a request that is never sent still leaves
    // leave_requested_ true.
    terminate_on_own_leave_ = terminate_on_leave;
    leave_requested_ = true;
    return RunRequest("LeaveTableReq", HasChannelAndName(), [this] {
        const int32_t level = gui_ != nullptr ? gui_->GetVideoProperties().level : 0;
        log_ << DebugNotice << "LeaveTableReq  - Video Level " << level << Me();
        // Video is stopped inside the build lambda, so only when the request is really built; with
        // no window the level is 0 and video is left alone.
        if (level >= 1) {
            StopVideo();
        }
        return SeatRequest(FuncTableS_LeaveTableReq, user_name_, my_direction_, false, 1, false);
    });
}

unsigned long TableC::LeaveKibitzingReq(bool take_seat, int direction, bool leave) {
    leave_requested_ = true;
    return RunRequest("LeaveKibitzingReq", HasChannelAndName(), [&] {
        // Without take_seat the direction sent is -1: LeaveKibitzingReq(false, 2, true) sends
        // direction -1, take_seat false, leave 1.
        return SeatRequest(FuncTableS_LeaveKibitzingReq, user_name_, take_seat ? direction : -1,
                           take_seat, leave ? 1 : 0, false);
    });
}

unsigned long TableC::EjectPlayerReq(int direction) {
    return RunRequest("EjectPlayerReq", channel_ != nullptr,
                      [direction] { return ValueMessage(FuncTableS_EjectPlayerReq, direction); });
}

unsigned long TableC::SkipHandReq(int value) {
    return RunRequest("SkipHandReq", channel_ != nullptr,
                      [value] { return ValueMessage(FuncTableS_SkipHandReq, value); });
}

unsigned long TableC::ChangeKibitzModeReq(const int& mode, const bool& flag) {
    return RunRequest("ChangeKibitzModeReq", channel_ != nullptr, [&] {
        return engine::records::Message(FuncTableS_ChangeKibitzModeReq,
                                        KibitzModeRequestSt{mode, flag});
    });
}

unsigned long TableC::GetPlayerPicture(std::string name, int direction) {
    if (channel_ == nullptr) {
        return NotInitialized("GetPlayerPicture");
    }
    return SendMessage(
        engine::records::Message(FuncTableS_GetPlayerPicture, PictureRequestSt{name, direction}));
}

unsigned long TableC::AnswerJoinRequest(std::string name, int direction, bool accept) {
    if (!HasChannelAndName()) {
        return NotInitialized("AskJoinTable");
    }
    // An answer goes out only for an open request at that seat from the same name; a stale or
    // mismatched answer is logged and still returns kSuccess.
    if (!IsJoinPending(direction) || GetJoiningPlayerName(direction) != name) {
        log_ << DebugNotice << "AskJoinTable - no open request of " << name << " in direction "
             << DirectionName(direction) << "; answer dropped" << Me();
        return engine::ToUnsignedLong(engine::kSuccess);
    }
    // The pending request is cancelled before sending, so a second answer to it finds nothing open
    // and is dropped.
    JoinCancelled(name, direction);
    return SendJoinAnswer(name, direction, accept);
}

unsigned long TableC::SendJoinAnswer(const std::string& name, int direction, bool accept) {
    log_ << DebugNotice << "AskJoinTable - Player: " << name
         << (accept ? " accepted to sit in table in direction: "
                    : " rejected to sit in table in direction: ")
         << DirectionName(direction) << Me();
    JoinAnswerSt answer;
    // The answering name comes from my_player_ when it exists, and from user_name_ otherwise.
    answer.answering_name = my_player_ != nullptr ? my_player_->GetUserName() : user_name_;
    answer.answering_direction = my_direction_;
    answer.name = name;
    answer.direction = direction;
    return SendMessage(engine::records::Message(
        accept ? FuncTableS_AskJoinTableAccepted : FuncTableS_AskJoinTableRejected, answer));
}

bool TableC::AreOpponentsRobots() {
    // For a North or South client the opponents are East and West, otherwise North and South. Both
    // must exist and be robots, and an empty seat counts as not a robot.
    const bool north_south = my_direction_ == North || my_direction_ == South;
    const auto robot = [this](int direction) {
        const Player* player = GetPlayer(direction);
        return player != nullptr && player->IsRobot();
    };
    return north_south ? robot(East) && robot(West) : robot(North) && robot(South);
}
