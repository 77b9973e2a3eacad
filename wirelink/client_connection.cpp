#include "wirelink/client_connection.h"

#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <random>

#include "platform/bytes/byte_reader.h"
#include "wirelink/comm_frame.h"
#include "wirelink/stream_position.h"

namespace wirelink {

namespace {

constexpr size_t kClientPoolBuffers = 1;
constexpr int kReceiveBufferSize = 30000;
constexpr std::chrono::seconds kConnectTimeout{10};
// Catching up discards at most this much per read notice.
constexpr size_t kCatchUpRead = 500000;

// Lines written for every frame or read are detail (level 4): at the default level they would
// slow the transport several times over and fill its log.

// The connection's log, named before its buffers take copies of it.
Logging Named(const Logging& log) {
    Logging named(log);
    named.SetClassName("client");
    return named;
}

// The wait for the connect leaves write readiness watched for the socket's whole life, which
// wakes the worker each time the server takes bytes. The same socket registered afresh is watched
// for reading only; a write wait adds writing again when output has to wait.
asio::ip::tcp::socket WatchReadsOnly(asio::ip::tcp::socket connected) {
    std::error_code error;
    asio::ip::tcp::endpoint local = connected.local_endpoint(error);
    if (error) {
        return connected;
    }
    asio::ip::tcp::socket::native_handle_type handle = connected.release(error);
    if (error) {
        return connected;
    }
    asio::ip::tcp::socket fresh(connected.get_executor());
    fresh.assign(local.protocol(), handle, error);
    if (error) {
        ::close(handle);
    }
    return fresh;
}

}  // namespace

int DrawSessionId() {
    std::random_device source;
    std::uniform_int_distribution<int> draw(1, kMaxSessionId);
    return draw(source);
}

ClientConnection::ClientConnection(int sockets_wanted, const Logging& log,
                                   std::shared_ptr<TimerSource> timers)
    : log_(Named(log)),
      timers_(std::move(timers)),
      pool_(kMaxClientFrame, kClientPoolBuffers, 0, 0, log_),
      buffer_(kReceiveCapacity, log_),
      sockets_wanted_(std::max(sockets_wanted, 1)),
      session_id_(DrawSessionId()),
      ack_frame_(BuildFrame(MSG_ACK)) {}

ClientConnection::~ClientConnection() {
    Shutdown();
}

bool ClientConnection::Start(const std::string& host, ReceiveCallback receive,
                             const std::string& user, uint16_t port, int timeout_seconds) {
    host_ = host;
    port_ = port;
    user_ = user;
    receive_ = std::move(receive);
    timeout_seconds_ = timeout_seconds;
    auto opened = std::make_shared<std::promise<bool>>();
    std::future<bool> result = opened->get_future();
    worker_.Post([this, opened] {
        OpenSocket([this, opened](bool ok) {
            if (ok && !stopped_) {
                if (timeout_seconds_ > 0) {
                    timeout_ = timers_->Start(worker_.io(), kTimeoutTimerId,
                                              std::chrono::seconds(timeout_seconds_),
                                              [this] { TimeoutTick(); });
                }
                keep_alive_ = timers_->Start(worker_.io(), kKeepAliveTimerId, kKeepAlivePeriod,
                                             [this] { KeepAliveTick(); });
                bytes_read_ = reads_ = 0;
            }
            opened->set_value(ok);
        });
    });
    return result.get();
}

void ClientConnection::OpenSocket(std::function<void(bool)> done) {
    std::error_code error;
    asio::ip::address address = asio::ip::make_address(host_, error);
    if (error) {
        log_.Add(DebugNotice, "Connect failed rc=%d", error.value());
        done(false);
        return;
    }
    auto tcp = std::make_shared<asio::ip::tcp::socket>(worker_.io());
    connecting_.push_back(tcp);
    auto deadline = std::make_shared<asio::steady_timer>(worker_.io(), kConnectTimeout);
    deadline->async_wait([tcp](std::error_code expired) {
        if (!expired) {
            std::error_code ignored;
            tcp->close(ignored);
        }
    });
    log_.Add(DebugNotice, "before select");
    tcp->async_connect(
        asio::ip::tcp::endpoint(address, port_),
        [this, tcp, deadline, done = std::move(done)](std::error_code error) {
            deadline->cancel();
            connecting_.remove(tcp);
            if (stopped_) {
                done(false);
                return;
            }
            if (error == asio::error::operation_aborted) {
                log_.Add(DebugNotice, "select: Connect failed possibly from a timeout");
                done(false);
                return;
            }
            if (error) {
                log_.Add(DebugNotice, "Connect failed rc=%d", error.value());
                done(false);
                return;
            }
            std::error_code ignored;
            tcp->set_option(asio::socket_base::receive_buffer_size(kReceiveBufferSize), ignored);
            auto socket =
                std::make_shared<StreamSocket>(WatchReadsOnly(std::move(*tcp)), pool_, log_);
            log_.Add(DebugNotice, "GOING_TO_SEND_MSG_CONNECT");
            const uint32_t sent = PositionOnWire(bytes_sent_);
            std::vector<uint8_t> connect =
                BuildFrame(MSG_CONNECT, ComposeConnectPayload(user_, session_id_, sent));
            if (!socket->Write(connect)) {
                log_.Add(DebugNotice, "MSG_CONNECT failed");
                done(false);
                return;
            }
            Connected(socket);
            done(true);
        });
}

void ClientConnection::Connected(const SocketPtr& socket) {
    sockets_.push_back(socket);
    socket->SetWriteFailed([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr failed = weak.lock()) {
            RemoveSocket(failed, "TCP send failed");
            DropIfEmpty();
        }
    });
    ArmRead(socket);
}

int ClientConnection::Send(char kind, std::span<const uint8_t> payload, AckCallback callback,
                           const NumberedCallback& numbered) {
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
        PendingMessage pending = MakePending(std::move(callback), tracked);
        number = pending.number;
        if (numbered) {
            numbered(number);
        }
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
    writing_.clear();
    {
        std::lock_guard lock(queue_mutex_);
        writing_.swap(queue_);
    }
    for (Queued& queued : writing_) {
        WriteToAll(queued.frame, queued.tracked ? &queued.pending : nullptr);
    }
}

void ClientConnection::HoldAll() {
    for (const SocketPtr& socket : sockets_) {
        socket->Hold();
    }
}

void ClientConnection::ReleaseAll() {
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
    PendingMessage pending = MakePending({}, true);
    WriteToAll(BuildFrame(MSG_KEEP_ALIVE), &pending);
}

void ClientConnection::WriteToAll(const std::vector<uint8_t>& frame, PendingMessage* pending) {
    if (stopped_) {
        if (pending) {
            pending->Settle(MSG_BROKEN, timers_->NowMs());
        }
        return;
    }
    bytes_sent_ += static_cast<int64_t>(frame.size());
    for (auto it = sockets_.begin(); it != sockets_.end();) {
        SocketPtr socket = *it++;
        log_.Add(DebugDetail, "Send message to Server. Length: %zu, (socket: %d)", frame.size(),
                 socket->id());
        if (!socket->Write(frame)) {
            RemoveSocket(socket, "write failed");
        }
    }
    if (pending) {
        std::lock_guard lock(pending_mutex_);
        pending_.push_back(std::move(*pending));
    }
    DropIfEmpty();
}

void ClientConnection::RemoveSocket(const SocketPtr& socket, const char* why) {
    auto it = std::find(sockets_.begin(), sockets_.end(), socket);
    if (it == sockets_.end()) {
        return;
    }
    log_.Add(DebugNotice, "RemoveSocket - socket %d: %s", socket->id(), why);
    log_.Add(DebugNotice, "~CClientSubConnection(): %d", socket->id());
    socket->Close();
    sockets_.erase(it);
    WakeWaitingSockets();
}

void ClientConnection::DropIfEmpty() {
    if (sockets_.empty() && !stopped_) {
        StopOnWorker(MSG_BROKEN);
    }
}

void ClientConnection::ArmRead(const SocketPtr& socket) {
    socket->ArmRead([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr ready = weak.lock()) {
            OnReadable(ready);
        }
    });
}

void ClientConnection::OnReadable(const SocketPtr& socket) {
    if (!socket->preamble_read && !ReadPreamble(socket)) {
        return;
    }
    ServeSocket(socket);
}

bool ClientConnection::ReadPreamble(const SocketPtr& socket) {
    std::error_code error;
    size_t count = socket->ReadPreamble(kOffsetFrameSize, error);
    if (WouldBlock(error)) {
        ArmRead(socket);
        return false;
    }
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
    FrameRead frame = ReadFrame(socket->preamble, kOffsetFrameSize);
    bytes::ByteReader reader(frame.payload);
    uint32_t position = reader.ReadU32();
    if (frame.status != FrameRead::Complete || frame.kind != MSG_OFFSET || !reader.ok()) {
        log_.Add(DebugError, "Socket %d sent a bad MSG_OFFSET preamble", socket->id());
        RemoveSocket(socket, "bad preamble");
        DropIfEmpty();
        return false;
    }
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
    int64_t gap = offset_in_ - socket->offset_in;
    if (gap < 0) {
        // Ahead of the connection: it waits until other sockets have delivered the gap.
        log_.Add(DebugDetail,
                 "Negative Gap Socket %d conn.m_nOffsetIn is %" PRId64
                 " subConn.m_nOffsetIn is %" PRId64,
                 socket->id(), offset_in_, socket->offset_in);
        return;
    }
    log_.Add(DebugDetail,
             "Socket %d conn.m_nOffsetIn is %" PRId64 " subConn.m_nOffsetIn is %" PRId64,
             socket->id(), offset_in_, socket->offset_in);
    std::error_code error;
    size_t count = 0;
    bool appended = false;
    if (gap > 0) {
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
            socket->offset_in += static_cast<int64_t>(count);
            buffer_.Added(count);
            bytes_read_ += count;
            ++reads_;
            appended = true;
        } else if (error && !WouldBlock(error)) {
            log_.Add(DebugNotice, "TCP Receive failed rc=%d", error.value());
        }
    }
    if ((error && !WouldBlock(error)) || (!error && count == 0)) {
        log_.Add(DebugStep, "FDClose received");
        RemoveSocket(socket, error ? "read failed" : "closed by the server");
        DropIfEmpty();
        return;
    }
    // The next read wait is armed after the answers have left, which keeps its system call out
    // of the round trip.
    if (appended) {
        HoldAll();
        HandleFrames();
        // Frames queued meanwhile (an answer the listener sent at once) leave with the
        // acknowledgements in the same write; their wake-up then finds nothing to do.
        WriteTaken();
        ReleaseAll();
    }
    ArmRead(socket);
    if (appended) {
        WakeWaitingSockets();
    }
}

void ClientConnection::WakeWaitingSockets() {
    for (const SocketPtr& socket : sockets_) {
        if (socket->preamble_read && socket->offset_in <= offset_in_ && !socket->read_armed()) {
            ArmRead(socket);
        }
    }
}

void ClientConnection::HandleFrames() {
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
            std::unique_lock lock(pending_mutex_);
            log_.Add(DebugDetail, "Message OK Locked");
            silent_ = false;
            if (pending_.empty()) {
                log_.Add(DebugDetail, "Message OK Before UnLocked");
                return;
            }
            PendingMessage settled = std::move(pending_.front());
            pending_.pop_front();
            log_.Add(DebugDetail, "Message OK Before UnLocked");
            lock.unlock();
            settled.Settle(MSG_ACK, timers_->NowMs());
            return;
        }
        case MSG_DATA:
            silent_ = false;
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

bool ClientConnection::PositionsKnownAndBehind() const {
    return std::all_of(sockets_.begin(), sockets_.end(), [this](const SocketPtr& socket) {
        return socket->preamble_read && socket->offset_in <= offset_in_;
    });
}

void ClientConnection::KeepAliveTick() {
    if (stopped_) {
        return;
    }
    SendKeepAlive();
    log_.Add(DebugStep, "Until now sent %zu bites in %zu times", bytes_read_, reads_);
    bytes_read_ = reads_ = 0;
    if (stopped_) {
        return;
    }
    size_t open = sockets_.size() + connecting_.size();
    auto wanted = static_cast<size_t>(sockets_wanted_);
    if (open < wanted) {
        OpenSocket([this](bool opened) {
            if (!opened) {
                log_.Add(DebugNotice, "CONNECTION_FAILED deleting");
            }
        });
    } else if (sockets_.size() == wanted && wanted > 1 && PositionsKnownAndBehind()) {
        RemoveSocket(sockets_.front(), "rotated");
    }
}

void ClientConnection::TimeoutTick() {
    if (stopped_) {
        return;
    }
    if (silent_) {
        log_.Add(DebugStep, "Timeout received");
        StopOnWorker(MSG_TIMEOUT);
        return;
    }
    {
        std::lock_guard lock(pending_mutex_);
        silent_ = !pending_.empty();
    }
    SendKeepAlive();
}

void ClientConnection::StopOnWorker(char kind) {
    if (stopped_) {
        return;
    }
    stopped_ = true;
    stopped_outside_ = true;
    keep_alive_.reset();
    timeout_.reset();
    std::deque<PendingMessage> settled;
    {
        std::lock_guard lock(pending_mutex_);
        settled.swap(pending_);
    }
    int64_t now = timers_->NowMs();
    for (const PendingMessage& pending : settled) {
        pending.Settle(kind, now);
    }
    for (const SocketPtr& socket : sockets_) {
        socket->Close();
    }
    sockets_.clear();
    for (const auto& tcp : connecting_) {
        std::error_code ignored;
        tcp->close(ignored);
    }
    connecting_.clear();
    if (receive_) {
        receive_(nullptr, 0, MSG_BROKEN, user_);
    }
}

void ClientConnection::Shutdown() {
    worker_.Call([this] {
        StopOnWorker(MSG_BROKEN);
        return true;
    });
    worker_.Stop();
}

void ClientConnection::StartPositionsAt(int64_t position) {
    worker_.Call([this, position] {
        bytes_sent_ = offset_in_ = position;
        return true;
    });
}

size_t ClientConnection::PendingCount() const {
    std::lock_guard lock(pending_mutex_);
    return pending_.size();
}

std::string ClientConnection::PendingText() const {
    std::lock_guard lock(pending_mutex_);
    std::string text = "Messages...\r\n";
    for (const PendingMessage& pending : pending_) {
        text += "MSG ID:" + std::to_string(pending.number) + "\r\n";
    }
    return text;
}

ClientConnection::Status ClientConnection::GetStatus() {
    return worker_
        .Call([this] {
            Status status;
            status.sockets = sockets_.size();
            status.positions_known = PositionsKnownAndBehind() && connecting_.empty();
            status.offset_in = offset_in_;
            status.bytes_sent = bytes_sent_;
            status.stopped = stopped_;
            return status;
        })
        .value_or(Status{});
}

}  // namespace wirelink
