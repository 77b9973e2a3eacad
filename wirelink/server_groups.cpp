/*
 * Gives other threads synchronous access to the room registry, player closing, test hooks and
 * diagnostic texts. Each method runs its body on `worker_` through `Call`, so it never overlaps
 * the worker's own reading and ticking. When the worker does not run the body, `value_or` supplies
 * -1, an empty container or an empty string.
 */
#include "wirelink/server.h"

// The calls other threads make on the worker: players and groups, test hooks, state texts.

namespace wirelink {

int CServer::ClosePlayer(const std::string& name) {
    return worker_
        .Call([&] {
            PlayerPtr player = room_.FindPlayer(name);
            if (!player) {
                return -1;
            }
            // A player closed on request settles its owed messages with MSG_BROKEN, not
            // MSG_TIMEOUT.
            ClosePlayer(player, MSG_BROKEN);
            return 0;
        })
        .value_or(-1);
}

int CServer::MovePlayer(const std::string& group, const std::string& player,
                        const std::string& new_group) {
    // The argument order is the room's: the current group first, then the player.
    return worker_.Call([&] { return room_.MovePlayer(group, player, new_group); }).value_or(-1);
}

int CServer::AddPlayerToGroup(const std::string& player, const std::string& group) {
    return worker_.Call([&] { return room_.AddPlayerToGroup(player, group); }).value_or(-1);
}

int CServer::RemovePlayerFromGroup(const std::string& player, const std::string& group) {
    return worker_.Call([&] { return room_.RemovePlayerFromGroup(player, group); }).value_or(-1);
}

int CServer::AddGroup(const std::string& group) {
    return worker_.Call([&] { return room_.AddGroup(group); }).value_or(-1);
}

int CServer::RemoveGroup(const std::string& group) {
    return worker_.Call([&] { return room_.RemoveGroup(group); }).value_or(-1);
}

std::vector<std::string> CServer::Groups() {
    return worker_.Call([&] { return room_.Groups(); }).value_or(std::vector<std::string>{});
}

int CServer::PlayersInGroup(const std::string& group, std::vector<std::string>& players) {
    return worker_.Call([&] { return room_.PlayersInGroup(group, players); }).value_or(-1);
}

int CServer::DropOneSocket(const std::string& name) {
    return worker_
        .Call([&] {
            PlayerPtr player = room_.FindPlayer(name);
            // Sockets are appended as they join, so `front()` is the oldest. With at least two,
            // `DropSocket` leaves the player with one or more sockets and does not mark it
            // disconnected.
            if (!player || player->sockets.size() < 2) {
                return -1;
            }
            log_.Add(DebugNotice, "DropOneSocket - socket %d of player %s",
                     player->sockets.front()->id(), name.c_str());
            DropSocket(player->sockets.front(), "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
            return 0;
        })
        .value_or(-1);
}

void CServer::SetSilent(bool silent) {
    worker_.Call([&] {
        // The `true` is returned only to give `Call` a value.
        silent_ = silent;
        return true;
    });
}

void CServer::StartOutputAt(int64_t position) {
    worker_.Call([&] {
        start_output_ = position;
        return true;
    });
}

std::string CServer::GroupsText() {
    return worker_.Call([&] { return room_.GroupsText(); }).value_or(std::string{});
}

std::string CServer::PendingText() {
    return worker_.Call([&] { return room_.PendingText(); }).value_or(std::string{});
}

std::string CServer::SocketText() {
    return worker_
        .Call([&] {
            std::string text = "Socket Data:\r\n";
            // Lists every registered socket, including those of players that have not yet sent
            // MSG_CONNECT.
            for (const auto& [socket, player] : by_socket_) {
                // -1 while the socket's place in the stream is not known yet.
                const int64_t offset = socket->preamble_read ? socket->offset_in : -1;
                text += "Socket: " + std::to_string(socket->id()) + " Player: " + player->name +
                        " m_nOffsetIn: " + std::to_string(offset) + "\r\n";
            }
            return text;
        })
        .value_or(std::string{});
}

std::vector<int> CServer::OwedBy(const std::string& name) {
    return worker_
        .Call([&] {
            PlayerPtr player = room_.FindPlayer(name);
            // Copied from the deque so the caller gets a snapshot taken on the worker.
            return player ? std::vector<int>(player->owed.begin(), player->owed.end())
                          : std::vector<int>{};
        })
        .value_or(std::vector<int>{});
}

}  // namespace wirelink
