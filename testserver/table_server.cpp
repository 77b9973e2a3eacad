/*
 * Holds the TableServer's shared core: checking the table name, construction, seat lookups, the
 * table-information message, a user's departure and the route of every message in and out. Each
 * received message passes through OnMessage in a fixed order: header read, channel match, size
 * check, channel open or close, then membership. Only after that is a handler chosen by type, and
 * Violation counts and logs any failed check. Outgoing messages go through SendTo, SendToTable or
 * SendToOthers, which stamp the table's channel name on them and hand them to the ServerLink.
 */
#include "testserver/table_server.h"

#include <algorithm>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/codepage.h"
#include "platform/bytes/utf8_text.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/message_checks.h"
#include "testserver/server_records.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

// Three checks in order, each with its own reason: empty, too long, or holding a character outside
// Windows-1252. Length is counted in characters, not UTF-8 bytes, against kMaxTableName, which is
// the channel field's width less one, less the five characters of "Table".
std::string TableServer::CheckTableName(const std::string& name) {
    if (name.empty()) {
        return "the table name is empty";
    }
    if (bytes::CharacterCount(name) > kMaxTableName) {
        return "the table name \"" + name + "\" is longer than " + std::to_string(kMaxTableName) +
               " characters: \"Table\" and the name make a channel name of at most " +
               std::to_string(BaseCommSt::kNameWidth - 1);
    }
    if (!bytes::FitsCp1252(name)) {
        return "the table name \"" + name +
               "\" holds a character that Windows-1252, the channel name's code page, does not";
    }
    return {};
}

// The config is copied, so the clamp changes only the server's copy: 7 robots become 4, and -1
// becomes 0. With four robots, SeatRobots runs at once, before any user has sat down.
TableServer::TableServer(const TableConfig& config, ServerLink& link, const Logging& log)
    : config_(config), link_(link), log_(log), channel_("Table" + config.table_name) {
    log_.SetClassName("TableServer");
    config_.robots = std::clamp(config_.robots, 0, 4);
    log_ << DebugStep << "Deals from seed " << static_cast<long>(config_.seed) << Print();
    if (config_.robots == 4) {
        SeatRobots();
    }
}

TableServer::~TableServer() = default;

// An out-of-range seat gives a reference to a static empty string, so the returned reference stays
// valid in both cases.
const std::string& TableServer::SeatName(int32_t seat) const {
    static const std::string kNone;
    return engine::IsDirection(seat) ? seats_[static_cast<size_t>(seat)].name : kNone;
}

// Always returns false, so a handler can end with `return Violation(...)`; besides the count, no
// table state changes.
bool TableServer::Violation(int32_t type, const std::string& player, const std::string& reason) {
    ++violations_;
    log_ << DebugError << "Violation - " << std::string(MessageTypeName(type)) << " from " << player
         << ": " << reason << Print();
    return false;
}

// Robot seats are skipped, so only a user's own seat is found, and -1 means the player holds none;
// when names repeat, the lowest seat wins.
int32_t TableServer::SeatOf(const std::string& player) const {
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        if (!seats_[seat].robot && seats_[seat].name == player) {
            return static_cast<int32_t>(seat);
        }
    }
    return -1;
}

bool TableServer::IsWatcher(const std::string& player) const {
    return watchers_.count(player) > 0;
}

// No range check is made here: `seat` must index one of the four seats.
bool TableServer::IsUser(int32_t seat) const {
    const Seat& at = seats_[static_cast<size_t>(seat)];
    return !at.name.empty() && !at.robot;
}

int TableServer::Humans() const {
    int count = 0;
    for (int32_t seat = North; seat <= West; ++seat) {
        count += IsUser(seat) ? 1 : 0;
    }
    return count;
}

// Robots count as seated; only an empty name leaves the table short.
bool TableServer::Full() const {
    return std::none_of(seats_.begin(), seats_.end(),
                        [](const Seat& seat) { return seat.name.empty(); });
}

std::array<std::string, 4> TableServer::Names() const {
    std::array<std::string, 4> names;
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        names[seat] = seats_[seat].name;
    }
    return names;
}

// Each seat goes through Shown, so robots and the teacher carry their flags, and the watchers come
// out in the map's name order. The dummy flag comes from the deal in play when there is one, else
// from the config.
std::vector<uint8_t> TableServer::TableInfo() const {
    std::array<testserver::SeatedPlayer, 4> seats;
    for (size_t seat = 0; seat < seats.size(); ++seat) {
        seats[seat] = Shown(seats_[seat].name, seats_[seat].robot);
    }
    std::vector<std::string> watchers;
    for (const auto& [name, mode] : watchers_) {
        watchers.push_back(name);
    }
    return testserver::TableInfo(config_.table_name, ScoringType(), seats, watchers,
                                 board_ != nullptr ? board_->DummyPlays() : config_.dummy_plays);
}

// The seat is left as it is, kept for the user's return, and only a watcher's departure is told to
// the table. The player is dropped from members_ first, so SendToOthers no longer reaches them.
void TableServer::OnGone(const std::string& player) {
    members_.erase(player);
    log_ << DebugNotice << "Player " << player << " is gone" << Print();
    if (watchers_.erase(player) > 0) {
        SendToTable(engine::records::Message(FuncTableC_KibitzerLeft,
                                             KibitzerLeftSt{player, true, false, false, false}));
    }
}

void TableServer::OnMessage(const std::string& player, std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    const BaseCommSt header = BaseCommSt::Read(reader);
    // A message too short for the header counts as a violation of type 0, since there is no type
    // to name.
    if (!reader.ok()) {
        Violation(0, player, "a message of " + std::to_string(message.size()) + " bytes");
        return;
    }
    // A message on another table's channel is only logged, not counted as a violation.
    if (header.channel_name != channel_) {
        log_ << DebugStep << "Message " << header.type << " on channel " << header.channel_name
             << " is not for this table" << Print();
        return;
    }
    // The size is checked by type before any handler sees the body.
    if (const std::string problem = testserver::CheckSize(header.type, message); !problem.empty()) {
        Violation(header.type, player, problem);
        return;
    }
    // Open and close are handled before the membership check, so a player who is not yet a member
    // can open the channel; both also update the link's group that SendToTable relies on.
    if (header.type == FuncC_OpenChannel) {
        members_.insert(player);
        link_.AddToGroup(player, channel_);
        return;
    }
    if (header.type == FuncC_CloseChannel) {
        members_.erase(player);
        link_.RemoveFromGroup(player, channel_);
        return;
    }
    // Every other type needs the channel to be open first.
    if (members_.count(player) == 0) {
        Violation(header.type, player, "the table channel is not open");
        return;
    }
    log_ << DebugStep << "Received " << std::string(MessageTypeName(header.type)) << " from "
         << player << Print();
    // The handlers' return values are not used here.
    switch (header.type) {
        case FuncTableS_Refresh:
            SendTo(player, TableInfo());
            RoomOnRefresh(player);
            return;
        case FuncTableS_GetMyFullPlayer:
            OnOwnRecord(player);
            return;
        case FuncTableS_GetGameInfo:
            OnReplay(player, message);
            return;
        case FuncTableS_JoinAsPlayerReq:
            OnJoin(player, message);
            return;
        case FuncTableS_Sit:
            OnSit(player, message);
            return;
        case FuncTableS_LeaveTableReq:
            OnLeave(player, message);
            return;
        case FuncTableS_JoinAsKibitzerReq:
            OnWatch(player, message);
            return;
        case FuncTableS_ChangeKibitzModeReq:
            OnChangeWatch(player, message);
            return;
        case FuncTableS_LeaveKibitzingReq:
            OnStopWatching(player, message);
            return;
        case FuncTableS_GetPlayerPicture:
            OnPicture(player, message);
            return;
        case FuncTableS_GetFullInfoLobby:
            OnLobby(player, message);
            return;
        case FuncTableS_GetPlayerDetails:
            OnPlayerDetails(player, message);
            return;
        case FuncTableS_GameOver:
            OnGameOver(player);
            return;
        case FuncTableS_SendReplyNextBoard4Money:
            OnNextBoardReply(player, message);
            return;
        case FuncTableS_BlockFromTeacher:
            OnTeacherBlock(player, message);
            return;
        case FuncTableS_SetExposeHand:
            OnExposeHands(player, message);
            return;
        case FuncTableS_CallTD:
        case FuncTableS_DismissTD:
        case FuncTableS_CancellTableCall:
            OnDirectorCall(player, header.type);
            return;
        case FuncTableS_SkipHandReq:
            OnSkipHand(player, message);
            return;
        case FuncTableS_SuitBroken:
            OnSuitBroken(player, message);
            return;
        case FuncTableS_SetDummyInsteadDeclarer:
            OnTakeover(player, message);
            return;
        case FuncGame_GetBoard:
            OnGetBoard(player);
            return;
        case FuncGame_AddBid:
            OnCall(player, message);
            return;
        case FuncGame_PlayCard:
            OnCard(player, message);
            return;
        case FuncGame_PassHeartsCards:
            OnPassCards(player, message);
            return;
        case FuncGame_AskForBidExplanation:
            OnExplainRequest(player, message);
            return;
        case FuncGame_SetBidExplanation:
            OnExplanation(player, message);
            return;
        case FuncGame_RegisterClaimReq:
            OnClaim(player, message);
            return;
        case FuncGame_AcceptClaim:
            OnClaimAnswer(player, message);
            return;
        case FuncGame_UndoReq:
            OnUndoRequest(player, message);
            return;
        case FuncGame_AcceptUndo:
            OnUndoAnswer(player, message);
            return;
        // An unhandled type is only logged and not counted as a violation.
        default:
            log_ << DebugNotice << "Not handled: " << std::string(MessageTypeName(header.type))
                 << " from " << player << Print();
    }
}

// The message is taken by value, so stamping the channel name changes only this copy; a failed
// send is only logged.
void TableServer::SendTo(const std::string& player, std::vector<uint8_t> message) {
    WriteChannelName(message, channel_);
    if (!link_.SendToPlayer(player, message)) {
        log_ << DebugError << "Sending " << std::string(MessageTypeName(ReadMessageType(message)))
             << " to " << player << " failed" << Print();
    }
}

void TableServer::SendToTable(std::vector<uint8_t> message) {
    WriteChannelName(message, channel_);
    const std::string name(MessageTypeName(ReadMessageType(message)));
    // The link's group for the channel, kept up by open and close, decides who receives the
    // message; when nobody takes it, the message is dropped and only a notice is logged.
    if (!link_.SendToGroup(channel_, message)) {
        log_ << DebugNotice << "Nobody at the table took " << name << Print();
        return;
    }
    log_ << DebugStep << "Sent " << name << " to the table" << Print();
}

// Goes by members_ rather than the link's group, with one SendTo per member, each on its own copy
// of the message.
void TableServer::SendToOthers(const std::string& player, std::vector<uint8_t> message) {
    const std::string name(MessageTypeName(ReadMessageType(message)));
    for (const std::string& member : members_) {
        if (member != player) {
            SendTo(member, message);
        }
    }
    log_ << DebugStep << "Sent " << name << " to the table but " << player << Print();
}

}  // namespace testserver
