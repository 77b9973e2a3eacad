#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "wirelink/pending_message.h"
#include "wirelink/player_record.h"

namespace wirelink {

inline constexpr const char* kLobbyGroup = "Lobby";

// The server side's registry: named groups of players, the players by name, and the messages
// that players still owe acknowledgements for.
class CRoomData {
  public:
    // A message sent to players, counted once per player that still owes its acknowledgement.
    struct Pending {
        PendingMessage message;
        int count = 0;
    };

    explicit CRoomData(Logging& log) : log_(log) {}

    int AddGroup(const std::string& group);
    int RemoveGroup(const std::string& group);
    int AddPlayerToGroup(const std::string& player, const std::string& group);
    int RemovePlayerFromGroup(const std::string& player, const std::string& group);
    int MovePlayer(const std::string& group, const std::string& player,
                   const std::string& new_group);
    std::vector<std::string> Groups() const;
    // -1 when the group does not exist; members whose record is gone are dropped as met.
    int PlayersInGroup(const std::string& group, std::vector<std::string>& players);

    std::shared_ptr<PlayerRecord> FindPlayer(const std::string& name) const;
    void AddPlayer(const std::shared_ptr<PlayerRecord>& player);
    // Takes the player out of its groups and out of the registry.
    void RemovePlayer(const std::shared_ptr<PlayerRecord>& player);

    void AddPending(int number, PendingMessage message, int count);
    // One player settled a message: its callback is told, and the entry goes at count 0.
    void SettlePending(int number, char kind, const std::string& player, int64_t now_ms);
    // Every pending message is settled with `kind` and forgotten.
    void SettleAll(char kind, int64_t now_ms);

    std::string GroupsText() const;
    std::string PendingText() const;

  private:
    Logging& log_;
    std::map<std::string, std::set<std::string>> groups_;
    std::map<std::string, std::shared_ptr<PlayerRecord>> players_;
    std::map<int, Pending> pending_;
};

}  // namespace wirelink
