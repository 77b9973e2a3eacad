/*
 * Records the user's relation to another player on the own player object and reports it to the
 * server. All three public setters go through FriendRelation, which keeps friend and undesirable
 * apart: the chosen list gains the name and the other list loses it, while neutral removes the
 * name from both. Without an own player, nothing is changed or sent and success is returned.
 */
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The user's relation to other players: friend, undesirable or neutral.

namespace {

// These codes are sent to the server as the relation field of the request.
constexpr int32_t kFriend = 0;
constexpr int32_t kUndesirable = 1;
constexpr int32_t kNeutral = 2;

}  // namespace

unsigned long TableC::AddFriend(std::string name) {
    return FriendRelation(name, kFriend);
}

unsigned long TableC::AddUndesirable(std::string name) {
    return FriendRelation(name, kUndesirable);
}

unsigned long TableC::SetNeutral(std::string name) {
    return FriendRelation(name, kNeutral);
}

engine::ResultCode TableC::FriendRelation(const std::string& name, int32_t relation) {
    if (my_player_ == nullptr) {
        return engine::kSuccess;
    }
    log_ << DebugStep
         << (relation == kFriend ? "AddFriend - Add friend " : "AddUndesirable - Add friend ")
         << name << " to user " << user_name_ << Me();
    if (relation == kFriend) {
        my_player_->AddFriend(name);
    } else {
        my_player_->RemoveFriend(name);
    }
    if (relation == kUndesirable) {
        my_player_->AddUndesirable(name);
    } else {
        my_player_->RemoveUndesirable(name);
    }
    return static_cast<engine::ResultCode>(SendMessage(engine::records::Message(
        FuncTableS_AddFriend, FriendRequestSt{user_name_, name, relation})));
}
