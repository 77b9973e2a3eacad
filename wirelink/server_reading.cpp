/*
 * Reads players' sockets on the worker. Each socket's first frame must be MSG_CONNECT. It either
 * attaches the socket to an existing player with the same name and session id, or makes its own
 * record that player, replacing any older one. After that a player's sockets share one input
 * stream: the socket level with the player's read position reads new frames, a socket behind
 * discards bytes already received, and a socket ahead waits. Frames from each read are answered in
 * one write per socket, and read waits are re-armed afterwards.
 */
#include <algorithm>
#include <cinttypes>

#include "platform/bytes/byte_reader.h"
#include "wirelink/server.h"
#include "wirelink/stream_position.h"

// Reading: a socket's MSG_CONNECT, which tells whose it is, then the stream and its frames.

namespace wirelink {

namespace {

// Catching up discards at most this much per read notice.
constexpr size_t kCatchUpRead = 1000;

}  // namespace

void CServer::ArmRead(const SocketPtr& socket) {
    // Held weakly so a pending read wait does not keep a dropped socket alive.
    socket->ArmRead([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr ready = weak.lock()) {
            OnReadable(ready);
        }
    });
}

void CServer::ContinueCatchUp(const SocketPtr& socket) {
    worker_.Post([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        SocketPtr lagging = weak.lock();
        // A socket closed while the post was queued is skipped.
        if (lagging && !lagging->closed()) {
            OnReadable(lagging);
        }
    });
}

void CServer::OnReadable(const SocketPtr& socket) {
    auto owner = by_socket_.find(socket.get());
    // A socket already dropped from `by_socket_` is ignored and not re-armed.
    if (owner == by_socket_.end()) {
        log_.Add(DebugNotice, "GOT_DATA no connection found");
        return;
    }
    PlayerPtr player = owner->second;
    if (!socket->preamble_read) {
        ReadConnect(socket, player);
    } else {
        ReadStream(socket, player);
    }
}

void CServer::ReadConnect(const SocketPtr& socket, const PlayerPtr& player) {
    // Exactly the MSG_CONNECT frame is read, so no stream byte behind it is taken with it.
    std::vector<uint8_t>& preamble = socket->preamble;
    // The read runs in two stages: first just the length prefix, then, once the prefix is in, the
    // whole frame up to the length it gives.
    size_t want = kFrameLengthSize;
    if (preamble.size() >= kFrameLengthSize) {
        bytes::ByteReader reader(preamble.data(), kFrameLengthSize);
        int32_t length = reader.ReadI32();
        // The frame must carry more than a header and fit the connect text's capacity. Anything
        // else drops the socket before a byte of payload is read.
        if (length <= static_cast<int32_t>(kFrameHeaderSize) ||
            static_cast<size_t>(length) > kFrameHeaderSize + kConnectTextCapacity) {
            log_.Add(DebugError, "CONNECT: bad frame length %d on socket %d", length, socket->id());
            DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
            return;
        }
        want = static_cast<size_t>(length);
    }
    std::error_code error;
    size_t count = socket->ReadPreamble(want, error);
    // Not an error: the wait is re-armed and the read goes on at the next notice.
    if (WouldBlock(error)) {
        ArmRead(socket);
        return;
    }
    // A read of zero bytes means the peer closed.
    if (error || count == 0) {
        log_.Add(DebugNotice, "***** FD_CLOSE  *****");
        DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
        return;
    }
    // Complete only when the full `want` bytes are in and `want` is a frame length, not just the
    // prefix.
    if (preamble.size() == want && want > kFrameLengthSize) {
        FrameRead frame = ReadFrame(preamble, want);
        if (frame.kind != MSG_CONNECT) {
            log_.Add(DebugError, "Socket %d did not open with MSG_CONNECT", socket->id());
            DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
            return;
        }
        const ConnectInfo info = ParseConnectPayload(frame.payload);
        if (!info.well_formed) {
            log_.Add(DebugError, "CONNECT: refused, a colon in the name on socket %d",
                     socket->id());
            DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
            return;
        }
        HandleConnect(socket, player, info);
        return;
    }
    ArmRead(socket);
}

void CServer::HandleConnect(const SocketPtr& socket, const PlayerPtr& player,
                            const ConnectInfo& info) {
    log_.Add(DebugNotice, "CONNECT: %s.", info.user.c_str());
    PlayerPtr target = player;
    PlayerPtr existing = room_.FindPlayer(info.user);
    bool new_player = true;
    // Same name and session id: the socket joins that player, and the temporary unnamed record is
    // discarded.
    if (existing && existing != player && existing->session_id == info.session_id) {
        player->sockets.remove(socket);
        existing->sockets.push_back(socket);
        by_socket_[socket.get()] = existing;
        players_.remove(player);
        target = existing;
        new_player = false;
    } else {
        if (existing && existing != player) {
            // The same name with another session replaces the old player, which is closed with
            // MSG_BROKEN and so settles what it owed.
            ClosePlayer(existing, MSG_BROKEN);
        }
        player->name = info.user;
        player->session_id = info.session_id;
        // A new player's stream starts where its first socket joins it.
        player->offset_in = info.bytes_sent;
        room_.AddPlayer(player);
        room_.AddPlayerToGroup(player->name, kLobbyGroup);
    }
    // Positions the socket relative to the player's stream. An added socket may start behind or
    // ahead of it.
    socket->offset_in = PositionFromWire(info.bytes_sent, target->offset_in);
    socket->preamble_read = true;
    // A session id tells the client where the server's output stands, so it can resend from there.
    // Otherwise a plain ACK answers.
    if (info.session_id != 0 && !silent_) {
        if (!socket->Write(BuildOffsetFrame(PositionOnWire(target->offset_out)))) {
            DropSocket(socket, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
            return;
        }
    } else {
        SendFrame(target, ack_frame_);
    }
    // Only a new player is announced. An added socket of a known player is not.
    if (new_player && receive_) {
        receive_(nullptr, 0, MSG_CONNECT, target->name);
    }
    ArmRead(socket);
}

void CServer::ReadStream(const SocketPtr& socket, const PlayerPtr& player) {
    int64_t gap = player->offset_in - socket->offset_in;
    // A socket ahead of the player reads nothing and is not re-armed; a sibling's read re-arms it
    // once the player has caught up.
    if (gap < 0) {
        return;
    }
    std::error_code error;
    size_t count = 0;
    if (gap > 0) {
        // A socket behind discards bytes the player already has, at most `kCatchUpRead` per
        // notice: a gap of 2500 takes reads of 1000, 1000 and 500.
        scratch_.resize(std::min<size_t>(static_cast<size_t>(gap), kCatchUpRead));
        count = socket->ReadSome(scratch_, error);
        if (!error) {
            socket->offset_in += static_cast<int64_t>(count);
        }
    } else {
        std::span<uint8_t> space = player->buffer.FreeSpace();
        // A full frame buffer with no complete frame can never progress, so the player is closed.
        if (space.empty()) {
            log_.Add(DebugNotice, "******** ASSERT CServer::OnReceive failed");
            ClosePlayer(player, MSG_BROKEN);
            return;
        }
        count = socket->ReadSome(space, error);
        if (!error && count > 0) {
            player->buffer.Added(count);
            player->offset_in += static_cast<int64_t>(count);
            socket->offset_in += static_cast<int64_t>(count);
            log_.Add(DebugDetail, "m_nOffsetOut = %" PRId64, player->offset_out);
        } else if (error && !WouldBlock(error)) {
            log_.Add(DebugNotice, "TCP Receive failed rc=%d", error.value());
        }
    }
    // A zero-byte read or a hard error drops just this socket. The player survives if it has
    // others.
    if ((error && !WouldBlock(error)) || (!error && count == 0)) {
        log_.Add(DebugNotice, "***** FD_CLOSE  *****");
        DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
        return;
    }
    // A full catch-up chunk likely left more bytes waiting, so the next read is posted rather than
    // waited for.
    if (gap > 0 && count == scratch_.size()) {
        ContinueCatchUp(socket);
        return;
    }
    if (gap > 0 || count == 0) {
        ArmRead(socket);
        return;
    }
    // What the frames of this read make for the player (acknowledgements, answers) leaves each
    // of its sockets in one write.
    std::vector<SocketPtr> held(player->sockets.begin(), player->sockets.end());
    for (const SocketPtr& each : held) {
        each->Hold();
    }
    HandleFrames(player);
    for (const SocketPtr& each : held) {
        // Failing to flush a held socket drops it after the frames are handled.
        if (!each->Release()) {
            DropSocket(each, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
        }
    }
    // The read waits are armed after the answers have left, which keeps their system calls out
    // of the round trip.
    ArmRead(socket);
    for (const SocketPtr& other : player->sockets) {
        // Siblings that were ahead or level get their waits back once this read has brought the
        // player up to them.
        if (other != socket && other->preamble_read && other->offset_in <= player->offset_in) {
            ArmRead(other);
        }
    }
}

void CServer::HandleFrames(const PlayerPtr& player) {
    // Re-checked each time round, since handling a frame can close the player.
    while (!player->closed) {
        FrameRead frame = player->buffer.NextFrame();
        if (frame.status == FrameRead::Incomplete) {
            return;
        }
        if (frame.status == FrameRead::Bad) {
            log_.Add(DebugError, "Corrupt stream from player %s: frame length %d",
                     player->name.c_str(), frame.length);
            ClosePlayer(player, MSG_BROKEN);
            return;
        }
        HandleFrame(player, frame.kind, frame.payload);
    }
}

void CServer::HandleFrame(const PlayerPtr& player, char kind, std::span<const uint8_t> payload) {
    switch (kind) {
        case MSG_ACK:
            player->awaiting = false;
            // Acknowledgements settle owed messages strictly oldest first. An ACK with nothing
            // owed only clears `awaiting`.
            if (!player->owed.empty()) {
                int number = player->owed.front();
                player->owed.pop_front();
                room_.SettlePending(number, MSG_ACK, player->name, timers_->NowMs());
            }
            return;
        case MSG_KEEP_ALIVE:
            player->awaiting = false;
            SendFrame(player, ack_frame_);
            return;
        case MSG_DATA:
            player->awaiting = false;
            // The ACK goes out before the name check, so an unnamed player's data is acknowledged
            // but not delivered.
            SendFrame(player, ack_frame_);
            if (!player->named()) {
                log_.Add(DebugNotice, "**********************************: socket ");
                return;
            }
            if (receive_) {
                receive_(payload.data(), payload.size(), MSG_DATA, player->name);
            }
            return;
        // Unknown kinds are logged and otherwise ignored, and the loop goes on to the next frame.
        default:
            log_.Add(DebugNotice,
                     "*********************** Other Message Type received. %c Length: %zu", kind,
                     payload.size());
    }
}

}  // namespace wirelink
