#pragma once

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "testing/log_capture.h"
#include "testserver/server_link.h"
#include "testserver/table_server.h"
#include "wirelink/protocol/message_type.h"

namespace testserver_test {

// Records what the table sends, per player; a group send reaches every member.
class RecordingLink : public testserver::ServerLink {
  public:
    bool SendToPlayer(const std::string& player, std::span<const uint8_t> message) override {
        sent[player].emplace_back(message.begin(), message.end());
        return true;
    }
    bool SendToGroup(const std::string& group, std::span<const uint8_t> message) override {
        for (const std::string& member : groups[group]) {
            SendToPlayer(member, message);
        }
        return !groups[group].empty();
    }
    bool AddToGroup(const std::string& player, const std::string& group) override {
        groups[group].push_back(player);
        return true;
    }
    bool RemoveFromGroup(const std::string& player, const std::string& group) override {
        std::erase(groups[group], player);
        return true;
    }

    // The types sent to `player` since the last call, oldest first.
    std::vector<int32_t> TakeTypes(const std::string& player) {
        std::vector<int32_t> types;
        for (const std::vector<uint8_t>& message : sent[player]) {
            types.push_back(ReadMessageType(message));
        }
        sent[player].clear();
        return types;
    }
    // The last message of `type` sent to `player`; empty when there is none.
    std::vector<uint8_t> Last(const std::string& player, int32_t type) const {
        const auto found = sent.find(player);
        if (found == sent.end()) {
            return {};
        }
        for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
            if (ReadMessageType(*it) == type) {
                return *it;
            }
        }
        return {};
    }

    std::map<std::string, std::vector<std::vector<uint8_t>>> sent;
    std::map<std::string, std::vector<std::string>> groups;
};

// A message from a client on `channel`.
inline std::vector<uint8_t> OnChannel(std::vector<uint8_t> message, const std::string& channel) {
    WriteChannelName(message, channel);
    return message;
}

inline std::vector<uint8_t> Bare(int32_t type) {
    bytes::ByteWriter writer = engine::fields::StartMessage(type, BaseCommSt::kSize);
    return writer.Take();
}

// 229, as the communications library opens a channel.
inline std::vector<uint8_t> OpenChannel() {
    constexpr size_t kSize = 54;
    bytes::ByteWriter writer = engine::fields::StartMessage(FuncC_OpenChannel, kSize);
    return engine::fields::Finish(writer, kSize);
}

// 312 (sit), 304 (leave the seat) and 305 (stop watching): a name, a seat and the leave flag.
inline std::vector<uint8_t> SeatRequest(int32_t type, const std::string& name, int32_t seat,
                                        uint8_t leave = 0) {
    return engine::records::Message(type, SeatRequestSt{name, seat, false, leave, false});
}

inline std::vector<uint8_t> JoinRequest(const std::string& name, int32_t seat) {
    return engine::records::Message(FuncTableS_JoinAsPlayerReq, JoinRequestSt{name, seat});
}

// 306 as the client sends it: no name, the mode asked for.
inline std::vector<uint8_t> WatchRequest(int32_t mode) {
    return engine::records::Message(FuncTableS_JoinAsKibitzerReq,
                                    KibitzRequestSt{{}, false, mode, false, false});
}

inline std::vector<uint8_t> Takeover() {
    return engine::records::Message(FuncTableS_SetDummyInsteadDeclarer, ByteRequestSt{1});
}

// 607: a player's claim of a total of `tricks` for its side.
inline std::vector<uint8_t> Claim(int32_t seat, int32_t tricks, int32_t kind = 2) {
    return engine::records::Message(FuncGame_RegisterClaimReq,
                                    ClaimMessageSt{seat, kind, false, tricks, {}});
}

inline std::vector<uint8_t> Undo(int32_t seat, bool call, int32_t trick_number) {
    return engine::records::Message(FuncGame_UndoReq,
                                    UndoMessageSt{seat, call, false, trick_number});
}

inline std::vector<uint8_t> Call(int32_t seat, int32_t bid, int32_t level, int32_t board_id) {
    return engine::records::Message(FuncGame_AddBid,
                                    BidMessageSt{seat, bid, level, false, board_id, {}});
}

inline std::vector<uint8_t> Card(int32_t seat, int32_t card) {
    return engine::records::Message(FuncGame_PlayCard, PlayCardSt{seat, card});
}

// A record the server sent, read back by the client's own reader.
template <typename Record>
Record ReadBack(const std::vector<uint8_t>& message) {
    Record record;
    std::string problem;
    EXPECT_TRUE(Record::Read(message, record, problem)) << problem;
    return record;
}

// A violation was logged with `reason` in its text.
inline bool LoggedViolation(const testing_support::LogCapture& log, const std::string& reason) {
    for (const std::string& text : log.Texts()) {
        if (text.rfind("Violation - ", 0) == 0 && text.find(reason) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A table and the users that talk to it on its channel.
class TableFixture {
  public:
    explicit TableFixture(testserver::TableConfig config = {}) : table(config, link, Logging()) {}

    void Send(const std::string& player, std::vector<uint8_t> message) {
        table.OnMessage(player, OnChannel(std::move(message), table.channel()));
    }
    // Opens the channel and sits down.
    void Sit(const std::string& player, int32_t seat) {
        Send(player, OpenChannel());
        Send(player, SeatRequest(FuncTableS_Sit, player, seat));
    }
    // Opens the channel and watches in `mode`.
    void Watch(const std::string& player, int32_t mode) {
        Send(player, OpenChannel());
        Send(player, WatchRequest(mode));
    }
    // Plays the robots' card for whoever is due until the board ends.
    void PlayOut() {
        while (table.board()->SeatDue() >= 0 && !table.board()->InAuction()) {
            const testserver::BoardPlay* board = table.board();
            Send(Actor(), Card(board->SeatDue(), board->RobotCard()));
        }
    }
    // The player for whom `seat` acts now.
    std::string Actor() const {
        const testserver::BoardPlay* board = table.board();
        return table.SeatName(board->ActingSeat(board->SeatDue()));
    }

    RecordingLink link;
    testserver::TableServer table;
};

}  // namespace testserver_test
