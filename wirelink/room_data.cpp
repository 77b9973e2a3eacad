/*
 * Keeps a server's rooms: named groups holding player names, player records by name, and messages
 * waiting on acknowledgements with a per-message count of players still owing one. Group
 * membership is stored twice, as the name in the group's set and as the record's `in_lobby` flag
 * or `group` field, and the add and remove calls keep both in step. A player can be in the lobby
 * and in at most one other group at a time. Pending messages are settled one acknowledgement at a
 * time and dropped once their count reaches zero.
 */
#include "wirelink/room_data.h"

namespace wirelink {

int CRoomData::AddGroup(const std::string& group) {
    // `try_emplace` leaves an existing group and its members untouched, so a duplicate name
    // returns -1.
    return groups_.try_emplace(group).second ? 0 : -1;
}

int CRoomData::RemoveGroup(const std::string& group) {
    auto it = groups_.find(group);
    // Only an empty group can go: -1 for an unknown name or one that still has members.
    if (it == groups_.end() || !it->second.empty()) {
        return -1;
    }
    groups_.erase(it);
    return 0;
}

int CRoomData::AddPlayerToGroup(const std::string& player, const std::string& group) {
    auto record = FindPlayer(player);
    auto members = groups_.find(group);
    if (!record || members == groups_.end()) {
        return -1;
    }
    // The lobby is tracked by a flag and any other group by the record's single `group` field, so
    // a second non-lobby group is refused until the first is left.
    if (group == kLobbyGroup) {
        if (record->in_lobby) {
            return -1;
        }
        record->in_lobby = true;
    } else {
        if (!record->group.empty()) {
            return -1;
        }
        record->group = group;
    }
    members->second.insert(player);
    return 0;
}

int CRoomData::RemovePlayerFromGroup(const std::string& player, const std::string& group) {
    log_.Add(DebugNotice, "RemovePlayerFromGroup player %s group %s", player.c_str(),
             group.c_str());
    auto members = groups_.find(group);
    // `erase` returning 0 means the player was not a member, which also gives -1.
    if (members == groups_.end() || members->second.erase(player) == 0) {
        return -1;
    }
    // The record is updated only when it still exists, and its `group` is cleared only when it
    // names this group.
    if (auto record = FindPlayer(player)) {
        if (group == kLobbyGroup) {
            record->in_lobby = false;
        } else if (record->group == group) {
            record->group.clear();
        }
    }
    return 0;
}

int CRoomData::MovePlayer(const std::string& group, const std::string& player,
                          const std::string& new_group) {
    int result = RemovePlayerFromGroup(player, group);
    // The removal is not undone when the add fails: the player is then in neither group and the
    // add's -1 comes back.
    return result != 0 ? result : AddPlayerToGroup(player, new_group);
}

std::vector<std::string> CRoomData::Groups() const {
    std::vector<std::string> names;
    // Names come out in `std::map` order, sorted.
    for (const auto& [name, members] : groups_) {
        names.push_back(name);
    }
    return names;
}

int CRoomData::PlayersInGroup(const std::string& group, std::vector<std::string>& players) {
    auto members = groups_.find(group);
    if (members == groups_.end()) {
        return -1;
    }
    players.clear();
    // Members whose name is empty or has no record are erased from the set while they are listed,
    // so the group is pruned as a side effect.
    for (auto it = members->second.begin(); it != members->second.end();) {
        if (it->empty() || !FindPlayer(*it)) {
            it = members->second.erase(it);
            continue;
        }
        players.push_back(*it++);
    }
    return 0;
}

std::shared_ptr<PlayerRecord> CRoomData::FindPlayer(const std::string& name) const {
    auto it = players_.find(name);
    return it == players_.end() ? nullptr : it->second;
}

void CRoomData::AddPlayer(const std::shared_ptr<PlayerRecord>& player) {
    // A record with the same name replaces the one already held.
    players_[player->name] = player;
}

void CRoomData::RemovePlayer(const std::shared_ptr<PlayerRecord>& player) {
    log_.Add(DebugNotice, "CRoomData::RemovePlayerfromgroups starting...");
    if (player->in_lobby) {
        RemovePlayerFromGroup(player->name, kLobbyGroup);
    }
    if (!player->group.empty()) {
        RemovePlayerFromGroup(player->name, player->group);
    }
    log_.Add(DebugNotice, "CRoomData::RemovePlayerfromgroups ending...");
    log_.Add(DebugNotice, "CRoomData::RemovePlayer BEGIN");
    auto it = players_.find(player->name);
    // Only this very record is erased, so a newer record registered under the same name stays.
    if (it != players_.end() && it->second == player) {
        players_.erase(it);
    }
    log_.Add(DebugNotice, "CRoomData::RemovePlayer END");
}

void CRoomData::AddPending(int number, PendingMessage message, int count) {
    // A message number already pending is overwritten, count included.
    pending_[number] = Pending{std::move(message), count};
}

void CRoomData::SettlePending(int number, char kind, const std::string& player, int64_t now_ms) {
    auto it = pending_.find(number);
    if (it == pending_.end()) {
        return;
    }
    // Copied before the entry may be erased, since erasing destroys the stored message.
    PendingMessage message = it->second.message;
    if (--it->second.count <= 0) {
        pending_.erase(it);
    }
    message.user = player;
    // An empty player or "$" still uses up one count but fires no callback.
    if (!player.empty() && player != "$") {
        message.Settle(kind, now_ms);
    }
}

void CRoomData::SettleAll(char kind, int64_t now_ms) {
    std::map<int, Pending> settled;
    // `pending_` is already empty before the first callback runs, and anything a callback adds
    // survives the loop.
    settled.swap(pending_);
    for (const auto& [number, entry] : settled) {
        entry.message.Settle(kind, now_ms);
    }
}

std::string CRoomData::GroupsText() const {
    std::string text;
    for (const auto& [name, members] : groups_) {
        text += "Group: " + name + "\r\n";
        for (const std::string& member : members) {
            text += "\tPlayer: " + member + "\r\n";
        }
    }
    return text;
}

std::string CRoomData::PendingText() const {
    std::string text = "Messages...\r\n";
    for (const auto& [number, entry] : pending_) {
        text += "MSG ID:" + std::to_string(number) + "\tCounter: " + std::to_string(entry.count) +
                "\r\n";
    }
    return text;
}

}  // namespace wirelink
