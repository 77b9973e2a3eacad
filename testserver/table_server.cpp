#include "testserver/table_server.h"

#include <algorithm>

#include "platform/bytes/byte_reader.h"
#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/server_records.h"
#include "wirelink/protocol/message_type.h"

namespace {

// The requests that name a player and a seat: 303 and 312.
constexpr size_t kSeatRequestSize = 58;
constexpr size_t kNameWidth = BaseCommSt::kNameWidth;

struct SeatRequest {
    std::string name;
    int32_t direction = -1;
};

bool ReadSeatRequest(std::span<const uint8_t> message, SeatRequest& out) {
    if (message.size() < kSeatRequestSize) {
        return false;
    }
    bytes::ByteReader reader(message);
    out.name = engine::fields::TextAt(reader, BaseCommSt::kSize, kNameWidth);
    reader.Seek(BaseCommSt::kSize + kNameWidth);
    out.direction = reader.ReadI32();
    return reader.ok();
}

}  // namespace

std::string TableServer::CheckTableName(const std::string& name) {
    if (name.empty()) {
        return "the table name is empty";
    }
    if (name.size() > kMaxTableName) {
        return "the table name \"" + name + "\" is longer than " + std::to_string(kMaxTableName) +
               " characters: \"Table\" and the name make a channel name of at most " +
               std::to_string(kNameWidth - 1);
    }
    return {};
}

TableServer::TableServer(const TableConfig& config, ServerLink& link, const Logging& log)
    : config_(config), link_(link), log_(log), channel_("Table" + config.table_name) {
    log_.SetClassName("TableServer");
    config_.robots = std::clamp(config_.robots, 0, 3);
}

const std::string& TableServer::SeatName(int32_t seat) const {
    static const std::string kNone;
    return engine::IsDirection(seat) ? seats_[static_cast<size_t>(seat)].name : kNone;
}

bool TableServer::Refuse(int32_t type, const std::string& player, const std::string& reason) {
    log_ << DebugError << "Refused " << std::string(MessageTypeName(type)) << " from " << player
         << ": " << reason << Print();
    return false;
}

int32_t TableServer::SeatOf(const std::string& player) const {
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        if (!seats_[seat].robot && seats_[seat].name == player) {
            return static_cast<int32_t>(seat);
        }
    }
    return -1;
}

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

std::array<std::string, 4> TableServer::Names() const {
    std::array<std::string, 4> names;
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        names[seat] = seats_[seat].name;
    }
    return names;
}

void TableServer::OnGone(const std::string& player) {
    members_.erase(player);
    log_ << DebugNotice << "Player " << player << " is gone" << Print();
}

void TableServer::OnMessage(const std::string& player, std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    const BaseCommSt header = BaseCommSt::Read(reader);
    if (!reader.ok()) {
        Refuse(0, player, "a message of " + std::to_string(message.size()) + " bytes");
        return;
    }
    if (header.channel_name != channel_) {
        log_ << DebugStep << "Message " << header.type << " on channel " << header.channel_name
             << " is not for this table" << Print();
        return;
    }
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
    if (members_.count(player) == 0) {
        Refuse(header.type, player, "the table channel is not open");
        return;
    }
    log_ << DebugStep << "Received " << std::string(MessageTypeName(header.type)) << " from "
         << player << Print();
    switch (header.type) {
        case FuncTableS_Refresh:
            SendTo(player, server_records::TableInfo(
                               config_.table_name,
                               {server_records::SeatedPlayer{seats_[0].name, seats_[0].robot},
                                {seats_[1].name, seats_[1].robot},
                                {seats_[2].name, seats_[2].robot},
                                {seats_[3].name, seats_[3].robot}},
                               config_.dummy_plays));
            return;
        case FuncTableS_GetMyFullPlayer:
            SendTo(player, server_records::FullSeatcard({player, false}));
            return;
        case FuncTableS_JoinAsPlayerReq:
            OnJoin(player, message);
            return;
        case FuncTableS_Sit:
            OnSit(player, message);
            return;
        case FuncTableS_GetPlayerPicture: {
            SeatRequest request;
            if (!ReadSeatRequest(message, request)) {
                Refuse(header.type, player, "short");
                return;
            }
            SendTo(player, server_records::NoPicture(request.name, request.direction));
            return;
        }
        case FuncTableS_GameOver:
            OnGameOver(player);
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
        case FuncTableS_SuitBroken:
            // The table follows the broken suit from the cards played.
            return;
        case FuncGame_AskForBidExplanation:
            OnExplainRequest(player, message);
            return;
        case FuncGame_SetBidExplanation:
            OnExplanation(player, message);
            return;
        case FuncGame_UndoReq:
            OnUndoRequest(player, message);
            return;
        default:
            log_ << DebugNotice << "Not handled: " << std::string(MessageTypeName(header.type))
                 << " from " << player << Print();
    }
}

bool TableServer::OnJoin(const std::string& player, std::span<const uint8_t> message) {
    SeatRequest request;
    if (!ReadSeatRequest(message, request)) {
        return Refuse(FuncTableS_JoinAsPlayerReq, player, "short");
    }
    if (!engine::IsDirection(request.direction)) {
        return Refuse(FuncTableS_JoinAsPlayerReq, player,
                      "seat " + std::to_string(request.direction));
    }
    if (!seats_[static_cast<size_t>(request.direction)].name.empty() || SeatOf(player) >= 0) {
        SendTo(player, server_records::JoinRejected(player, request.direction, 0));
        return Refuse(FuncTableS_JoinAsPlayerReq, player, "the seat is taken");
    }
    SendTo(player, server_records::JoinAccepted(player, request.direction));
    return true;
}

bool TableServer::OnSit(const std::string& player, std::span<const uint8_t> message) {
    SeatRequest request;
    if (!ReadSeatRequest(message, request)) {
        return Refuse(FuncTableS_Sit, player, "short");
    }
    if (request.name != player) {
        return Refuse(FuncTableS_Sit, player, "it names " + request.name);
    }
    if (!engine::IsDirection(request.direction)) {
        return Refuse(FuncTableS_Sit, player, "seat " + std::to_string(request.direction));
    }
    if (SeatOf(player) >= 0) {
        return Refuse(FuncTableS_Sit, player, "already seated");
    }
    Seat& seat = seats_[static_cast<size_t>(request.direction)];
    if (!seat.name.empty() || Humans() + config_.robots >= 4) {
        SendTo(player, server_records::Bare(FuncTableC_PlayerSeated, kSeatTakenResult));
        return Refuse(FuncTableS_Sit, player, "the seat is taken");
    }
    seat = Seat{player};
    Seated(request.direction);
    if (Humans() + config_.robots == 4) {
        int number = 1;
        for (Seat& free : seats_) {
            if (free.name.empty()) {
                free = Seat{kRobotPrefix + std::to_string(number++), true};
                Seated(static_cast<int32_t>(&free - seats_.data()));
            }
        }
        StartBoard(config_.first_board);
    }
    return true;
}

void TableServer::Seated(int32_t seat) {
    const Seat& at = seats_[static_cast<size_t>(seat)];
    log_ << DebugStep << at.name << " sits at " << DirectionName(seat) << Print();
    SendToTable(server_records::PlayerSeated({at.name, at.robot}, seat));
}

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
    if (!link_.SendToGroup(channel_, message)) {
        log_ << DebugNotice << "Nobody at the table took " << name << Print();
        return;
    }
    log_ << DebugStep << "Sent " << name << " to the table" << Print();
}
