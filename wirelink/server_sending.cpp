/*
 * Sends frames from the server's worker to one player or to every member of a group. For kinds
 * that await an acknowledgement, it records a pending entry under a fresh message number.
 * SendToPlayer and SendToGroup run inside worker_.Call, check the length with CheckSize, build the
 * frame once and pass it to SendFrame, which writes it to each socket of the player. A tracked
 * number is pushed onto each receiving player's owed list and registered with the room, together
 * with how many players took it.
 */
#include "wirelink/server.h"

// Sending frames to a player or a group, tracking the acknowledgements they await.

namespace wirelink {

namespace {

constexpr size_t kIrregularSize = 100000;

}  // namespace

// When silent_ is set this returns true without writing and leaves offset_out untouched; otherwise
// the player's outgoing position grows by the frame size once, however many sockets carry it.
bool CServer::SendFrame(const PlayerPtr& player, const std::vector<uint8_t>& frame) {
    if (player->closed) {
        return false;
    }
    if (silent_) {
        return true;
    }
    player->offset_out += static_cast<int64_t>(frame.size());
    bool taken = false;
    // The iterator is advanced before the write, so the loop still holds a valid position in case
    // DropSocket removes the failed socket from player->sockets.
    for (auto it = player->sockets.begin(); it != player->sockets.end();) {
        SocketPtr socket = *it++;
        if (socket->Write(frame)) {
            taken = true;
        } else {
            DropSocket(socket, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
        }
    }
    // One socket taking the frame is enough; with none taking it, including when the player has no
    // sockets, the player is marked disconnected.
    if (!taken) {
        log_.Add(DebugNotice, "***** Failed sending message to player %s", player->name.c_str());
        player->disconnected = true;
    }
    return taken;
}

// Lengths above kIrregularSize are only logged; a length is refused only when it plus
// kFrameHeaderSize exceeds kLargestFrame.
bool CServer::CheckSize(size_t length) {
    if (length > kIrregularSize) {
        log_.Add(DebugNotice, "EXCEPTION - IRREGULAR SIZE - %zu", length);
    }
    if (length + kFrameHeaderSize > kLargestFrame) {
        log_.Add(DebugError, "Send - Message of %zu bytes refused: a frame carries at most %zu",
                 length, kLargestFrame - kFrameHeaderSize);
        return false;
    }
    return true;
}

// Returns the message number for an acknowledged kind, 0 for a kind that awaits none, and -1 for
// an unknown player, an oversized payload, a failed send or a worker call that yields no value.
int CServer::SendToPlayer(const std::string& name, char kind, std::span<const uint8_t> data,
                          AckCallback callback) {
    return worker_
        .Call([&]() -> int {
            PlayerPtr player = room_.FindPlayer(name);
            if (!player || !CheckSize(data.size())) {
                return -1;
            }
            bool tracked = AwaitsAck(kind);
            // The number is drawn before sending, so a failed send still uses one up.
            int number = tracked ? NextMessageNumber() : 0;
            if (!SendFrame(player, BuildFrame(kind, data))) {
                return -1;
            }
            // The entry names the player, is stamped with the timers' current milliseconds and
            // expects exactly one acknowledgement.
            if (tracked) {
                player->owed.push_back(number);
                room_.AddPending(number, PendingMessage{callback, name, timers_->NowMs(), number},
                                 1);
            }
            return number;
        })
        .value_or(-1);
}

// *taken, when given, is zeroed before anything else, so it reads 0 after every early failure.
int CServer::SendToGroup(const std::string& group, char kind, std::span<const uint8_t> data,
                         AckCallback callback, int* taken) {
    if (taken != nullptr) {
        *taken = 0;
    }
    return worker_
        .Call([&]() -> int {
            if (!AwaitsAck(kind)) {
                log_.Add(DebugNotice, "******** ASSERT CRoomData::SendMessageToGroup Fail1");
                return -1;
            }
            std::vector<std::string> members;
            if (room_.PlayersInGroup(group, members) != 0 || !CheckSize(data.size())) {
                return -1;
            }
            // One number and one built frame serve every member; a member that is gone, or whose
            // send fails, is skipped.
            int number = NextMessageNumber();
            std::vector<uint8_t> frame = BuildFrame(kind, data);
            int count = 0;
            for (const std::string& name : members) {
                PlayerPtr player = room_.FindPlayer(name);
                if (player && SendFrame(player, frame)) {
                    player->owed.push_back(number);
                    ++count;
                }
            }
            // The entry carries no player name and expects as many acknowledgements as members
            // took the frame; when none did, nothing is registered, yet the number is still
            // returned.
            if (count > 0) {
                room_.AddPending(number, PendingMessage{callback, {}, timers_->NowMs(), number},
                                 count);
            }
            if (taken != nullptr) {
                *taken = count;
            }
            return number;
        })
        .value_or(-1);
}

}  // namespace wirelink
