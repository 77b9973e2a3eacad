/*
 * Send builds a frame on the caller's thread and queues it under queue_mutex_; only a frame that
 * finds the queue empty posts WriteQueued to the worker. WriteQueued swaps the whole queue out and
 * writes each frame to every socket between HoldAll and ReleaseAll, so frames queued together
 * leave together. Tracked frames join pending_ after their write, in the order acknowledgements
 * will settle them.
 */
#include "wirelink/client_connection.h"
#include "wirelink/comm_frame.h"

// Sending: frames queued from any thread, written by the worker to every socket.

namespace wirelink {

int ClientConnection::Send(char kind, std::span<const uint8_t> payload, AckCallback callback,
                           const NumberedCallback& numbered) {
    // The size check comes before the stop check, so an oversized payload is refused even on a
    // stopped connection.
    if (payload.size() > kMaxClientMessage) {
        log_.Add(DebugError, "Send - Message of %zu bytes refused: a frame carries at most %zu",
                 payload.size(), kMaxClientMessage);
        return -1;
    }
    if (stopped_outside_) {
        return -1;
    }
    bool tracked = AwaitsAck(kind);
    std::vector<uint8_t> frame = BuildFrame(kind, payload);
    bool wake = false;
    int number = -1;
    {
        // Numbers are drawn in the order the frames leave.
        std::lock_guard lock(queue_mutex_);
        // Numbers are taken under queue_mutex_, so their order matches queue order; `numbered`
        // runs under this lock and must not call Send, as std::mutex is not recursive.
        PendingMessage pending = MakePending(std::move(callback), tracked);
        number = pending.number;
        if (numbered) {
            numbered(number);
        }
        // Only the first frame into an empty queue posts; later frames ride along on that same
        // wake-up.
        wake = queue_.empty();
        queue_.push_back({std::move(frame), std::move(pending), tracked});
    }
    if (wake) {
        worker_.Post([this] { WriteQueued(); });
    }
    return number;
}

void ClientConnection::WriteQueued() {
    HoldAll();
    WriteTaken();
    ReleaseAll();
}

void ClientConnection::WriteTaken() {
    // writing_ is cleared before the swap, so queue_ takes back an empty vector with its capacity
    // kept.
    writing_.clear();
    {
        std::lock_guard lock(queue_mutex_);
        writing_.swap(queue_);
    }
    for (Queued& queued : writing_) {
        // Untracked frames pass null, so they never enter pending_.
        WriteToAll(queued.frame, queued.tracked ? &queued.pending : nullptr);
    }
}

void ClientConnection::HoldAll() {
    for (const SocketPtr& socket : sockets_) {
        socket->Hold();
    }
}

void ClientConnection::ReleaseAll() {
    // Failed sockets are gathered first because RemoveSocket changes sockets_, which is being
    // iterated.
    std::vector<SocketPtr> failed;
    for (const SocketPtr& socket : sockets_) {
        if (!socket->Release()) {
            failed.push_back(socket);
        }
    }
    for (const SocketPtr& socket : failed) {
        RemoveSocket(socket, "write failed");
    }
    DropIfEmpty();
}

PendingMessage ClientConnection::MakePending(AckCallback callback, bool tracked) {
    return PendingMessage{std::move(callback), user_, timers_->NowMs(),
                          tracked ? NextMessageNumber() : -1};
}

void ClientConnection::SendKeepAlive() {
    // Keep-alives are tracked, so each one waits in pending_ for an acknowledgement.
    PendingMessage pending = MakePending({}, true);
    WriteToAll(BuildFrame(MSG_KEEP_ALIVE), &pending);
}

void ClientConnection::WriteToAll(const std::vector<uint8_t>& frame, PendingMessage* pending) {
    // After the stop, a tracked frame is settled with MSG_BROKEN at once instead of being written.
    if (stopped_) {
        if (pending) {
            pending->Settle(MSG_BROKEN, timers_->NowMs());
        }
        return;
    }
    // bytes_sent_ counts each frame once, however many sockets carry it.
    bytes_sent_ += static_cast<int64_t>(frame.size());
    for (auto it = sockets_.begin(); it != sockets_.end();) {
        // The iterator moves on before Write, because RemoveSocket may erase the current element.
        SocketPtr socket = *it++;
        log_.Add(DebugDetail, "Send message to Server. Length: %zu, (socket: %d)", frame.size(),
                 socket->id());
        if (!socket->Write(frame)) {
            RemoveSocket(socket, "write failed");
        }
    }
    // A pending entry is added after its frame is written, which keeps pending_ in the order
    // acknowledgements arrive.
    if (pending) {
        std::lock_guard lock(pending_mutex_);
        pending_.push_back(std::move(*pending));
    }
    DropIfEmpty();
}

}  // namespace wirelink
