/*
 * Each socket first sends an offset preamble, a MSG_OFFSET frame giving where in the server's
 * stream that socket starts; after it, the socket's position is compared with the connection's. A
 * socket at the connection's position reads into the shared receive buffer, one behind reads and
 * discards up to the gap, and one ahead waits until WakeWaitingSockets rearms it. Bytes added to
 * the buffer are cut into frames by HandleFrames: an acknowledgement settles the oldest pending
 * message, and a data frame is acknowledged, then passed to the receive callback. Replies written
 * while frames are handled are held and leave each socket in one write.
 */
#include <algorithm>
#include <cinttypes>

#include "platform/bytes/byte_reader.h"
#include "wirelink/client_connection.h"
#include "wirelink/comm_frame.h"
#include "wirelink/stream_position.h"

// Reading: each socket's offset, then the stream from whichever socket delivers first.

namespace wirelink {

namespace {

// Catching up discards at most this much per read notice.
constexpr size_t kCatchUpRead = 500000;

}  // namespace

// The callback holds only a weak pointer, so a socket removed before its readiness fires is not
// served; the callback then does nothing.
void ClientConnection::ArmRead(const SocketPtr& socket) {
    socket->ArmRead([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr ready = weak.lock()) {
            OnReadable(ready);
        }
    });
}

void ClientConnection::OnReadable(const SocketPtr& socket) {
    // Until the whole preamble has been accepted, every readiness goes to ReadPreamble; after
    // that, every readiness goes to ServeSocket.
    if (socket->preamble_read) {
        ServeSocket(socket);
        return;
    }
    // The read that completes the offset takes nothing more: the socket's next readiness goes on
    // with the stream.
    if (ReadPreamble(socket)) {
        ArmRead(socket);
    }
}

// Returns true only when the whole offset frame has arrived and was accepted; a partial read
// collects in socket->preamble and rearms.
bool ClientConnection::ReadPreamble(const SocketPtr& socket) {
    std::error_code error;
    size_t count = socket->ReadPreamble(kOffsetFrameSize, error);
    if (WouldBlock(error)) {
        ArmRead(socket);
        return false;
    }
    // A zero count with no error means the server closed the socket before sending its offset.
    if (error || count == 0) {
        log_.Add(DebugNotice, "ERRRRRROOOOOOORRRRRR !!!!! - %d", error.value());
        RemoveSocket(socket, "closed before its offset");
        DropIfEmpty();
        return false;
    }
    log_.Add(DebugNotice, "MSG_OFFSET - iMsgSize = %zu, error = %d", count, error.value());
    if (socket->preamble.size() < kOffsetFrameSize) {
        ArmRead(socket);
        return false;
    }
    // The frame is read with kOffsetFrameSize as its limit, so any longer declared length counts
    // as Bad.
    FrameRead frame = ReadFrame(socket->preamble, kOffsetFrameSize);
    bytes::ByteReader reader(frame.payload);
    uint32_t position = reader.ReadU32();
    // The reader's result is checked together with the frame, so a short payload is refused like a
    // wrong kind.
    if (frame.status != FrameRead::Complete || frame.kind != MSG_OFFSET || !reader.ok()) {
        log_.Add(DebugError, "Socket %d sent a bad MSG_OFFSET preamble", socket->id());
        RemoveSocket(socket, "bad preamble");
        DropIfEmpty();
        return false;
    }
    // The 32-bit wire position becomes a stream position through PositionFromWire, with the
    // connection's own offset_in_ as the reference.
    socket->offset_in = PositionFromWire(position, offset_in_);
    socket->preamble_read = true;
    log_.Add(DebugNotice, "Socket %d receive m_nOffsetIn of %" PRId64, socket->id(),
             socket->offset_in);
    return true;
}

void ClientConnection::ServeSocket(const SocketPtr& socket) {
    if (stopped_ || socket->closed()) {
        return;
    }
    // With the connection at 1000: a socket at 400 has gap 600 and discards, one at 1000 reads
    // into the buffer, and one at 1200 has gap -200 and waits.
    int64_t gap = offset_in_ - socket->offset_in;
    if (gap < 0) {
        // Ahead of the connection: it waits until other sockets have delivered the gap.
        log_.Add(DebugDetail,
                 "Negative Gap Socket %d conn.m_nOffsetIn is %" PRId64
                 " subConn.m_nOffsetIn is %" PRId64,
                 socket->id(), offset_in_, socket->offset_in);
        // This returns without rearming the read; only WakeWaitingSockets rearms a socket that was
        // ahead.
        return;
    }
    log_.Add(DebugDetail,
             "Socket %d conn.m_nOffsetIn is %" PRId64 " subConn.m_nOffsetIn is %" PRId64,
             socket->id(), offset_in_, socket->offset_in);
    std::error_code error;
    size_t count = 0;
    bool appended = false;
    if (gap > 0) {
        // A gap of 700000 reads at most 500000 now; the other 200000 are discarded on later
        // readiness.
        bool large = static_cast<size_t>(gap) > kCatchUpRead;
        scratch_.resize(std::min<size_t>(static_cast<size_t>(gap), kCatchUpRead));
        count = socket->ReadSome(scratch_, error);
        if (error && !WouldBlock(error)) {
            log_.Add(DebugNotice, large ? "ERROR !!!!!!!" : "ERROR1 !!!!!!!");
        } else if (!error && count == 0) {
            log_.Add(
                DebugNotice,
                large ? "Seems that socket disconnected: %d" : "SEEMS that socket disconnected: %d",
                socket->id());
        } else if (!error) {
            socket->offset_in += static_cast<int64_t>(count);
            if (large) {
                log_.Add(DebugDetail, "iSockRet  (500000): %zu", count);
                log_.Add(DebugDetail, "nothing else (500000)..");
            } else {
                log_.Add(DebugDetail, "iSockRet  (small): %zu", count);
                if (count < static_cast<size_t>(gap)) {
                    log_.Add(DebugDetail, "nothing else (small)..");
                }
            }
        }
    } else {
        std::span<uint8_t> space = buffer_.FreeSpace();
        // No free space in the receive buffer stops the connection with MSG_BROKEN rather than
        // dropping bytes.
        if (space.empty()) {
            log_.Add(DebugStep, "m_msgBuffer.GetBufferPosition failed");
            StopOnWorker(MSG_BROKEN);
            return;
        }
        log_.Add(DebugDetail, "Just before global receive on %d", socket->id());
        count = socket->ReadSome(space, error);
        if (!error && count > 0) {
            log_.Add(DebugDetail, "recv of %zu bytes", count);
            silent_ = false;
            log_.Add(DebugDetail,
                     "connection: player %s received length was: %" PRId64 ", added: %zu",
                     user_.c_str(), offset_in_, count);
            offset_in_ += static_cast<int64_t>(count);
            log_.Add(DebugDetail, "received length was: %" PRId64 ", added: %zu", socket->offset_in,
                     count);
            // Both positions advance by the same count, so this socket keeps a gap of 0.
            socket->offset_in += static_cast<int64_t>(count);
            buffer_.Added(count);
            bytes_read_ += count;
            ++reads_;
            appended = true;
        } else if (error && !WouldBlock(error)) {
            log_.Add(DebugNotice, "TCP Receive failed rc=%d", error.value());
        }
    }
    // A real error, or a zero-byte read with no error (an orderly close), removes the socket; a
    // would-block is neither.
    if ((error && !WouldBlock(error)) || (!error && count == 0)) {
        log_.Add(DebugStep, "FDClose received");
        RemoveSocket(socket, error ? "read failed" : "closed by the server");
        DropIfEmpty();
        return;
    }
    // The next read wait is armed after the answers have left, which keeps its system call out
    // of the round trip.
    if (appended) {
        // The hold comes first, so every acknowledgement HandleFrame writes is gathered into the
        // same write on each socket.
        HoldAll();
        HandleFrames();
        // Frames queued meanwhile (an answer the listener sent at once) leave with the
        // acknowledgements in the same write; their wake-up then finds nothing to do.
        WriteTaken();
        ReleaseAll();
    }
    ArmRead(socket);
    if (appended) {
        // The connection's position has moved, so sockets that were ahead may now be level and get
        // their read armed.
        WakeWaitingSockets();
    }
}

void ClientConnection::WakeWaitingSockets() {
    for (const SocketPtr& socket : sockets_) {
        // Sockets still behind the connection, or already armed, are left alone, so no socket is
        // armed twice.
        if (socket->preamble_read && socket->offset_in <= offset_in_ && !socket->read_armed()) {
            ArmRead(socket);
        }
    }
}

void ClientConnection::HandleFrames() {
    // The loop ends once a frame's handling stops the connection, or when the buffer holds no
    // complete frame.
    while (!stopped_) {
        FrameRead frame = buffer_.NextFrame();
        if (frame.status == FrameRead::Incomplete) {
            return;
        }
        if (frame.status == FrameRead::Bad) {
            log_.Add(DebugError, "Corrupt stream: frame length %d at position %" PRId64,
                     frame.length, offset_in_ - static_cast<int64_t>(buffer_.length()));
            StopOnWorker(MSG_BROKEN);
            return;
        }
        HandleFrame(frame.kind, frame.payload);
    }
}

void ClientConnection::HandleFrame(char kind, std::span<const uint8_t> payload) {
    log_.Add(DebugDetail, "Handle Data Received. Length: %zu, Type %c",
             payload.size() + kFrameHeaderSize, kind);
    switch (kind) {
        case MSG_ACK: {
            // Acknowledgements carry nothing to match on: each one settles the oldest tracked
            // message, in sending order.
            std::unique_lock lock(pending_mutex_);
            log_.Add(DebugDetail, "Message OK Locked");
            silent_ = false;
            // An acknowledgement with nothing pending is ignored.
            if (pending_.empty()) {
                log_.Add(DebugDetail, "Message OK Before UnLocked");
                return;
            }
            PendingMessage settled = std::move(pending_.front());
            pending_.pop_front();
            log_.Add(DebugDetail, "Message OK Before UnLocked");
            lock.unlock();
            // Settle runs after the lock is released, so its callback does not run under
            // pending_mutex_.
            settled.Settle(MSG_ACK, timers_->NowMs());
            return;
        }
        case MSG_DATA:
            silent_ = false;
            // Every data frame is acknowledged, untracked, before the receive callback sees it.
            WriteToAll(ack_frame_, nullptr);
            if (receive_ && !stopped_) {
                receive_(payload.data(), payload.size(), MSG_DATA, user_);
            }
            return;
        default:
            log_.Add(DebugStep, "Other Message Type received. %c Length: %zu", kind,
                     payload.size());
    }
}

}  // namespace wirelink
