/*
 * Keeps one logical client connection over several TCP sockets, with all socket and timer state on
 * the worker thread. Only pending_ is shared with other threads, under pending_mutex_. Start posts
 * the first OpenSocket and blocks until it finishes. Each opened socket sends MSG_CONNECT carrying
 * the session id and the wire position of bytes_sent_. The keep-alive tick then opens sockets up
 * to the number wanted, or rotates the oldest one out. StopOnWorker settles every pending message,
 * closes all sockets and reports MSG_BROKEN through the receive callback.
 */
#include "wirelink/client_connection.h"

#include <unistd.h>

#include <algorithm>
#include <random>

#include "wirelink/comm_frame.h"
#include "wirelink/stream_position.h"

// Opening sockets, the keep-alive and time-out ticks, stopping and the view of the state.

namespace wirelink {

namespace {

constexpr size_t kClientPoolBuffers = 1;
constexpr int kReceiveBufferSize = 30000;
constexpr std::chrono::seconds kConnectTimeout{10};

// Lines written for every frame or read are detail (level 4): at the default level they would
// slow the transport several times over and fill its log.

// The connection's log, named before its buffers take copies of it.
Logging Named(const Logging& log) {
    // The copy is renamed here so that the pool and buffer built from log_ carry the same class
    // name.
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
    // Until the handle is released, any failure hands back the original socket unchanged.
    if (error) {
        return connected;
    }
    asio::ip::tcp::socket::native_handle_type handle = connected.release(error);
    if (error) {
        return connected;
    }
    asio::ip::tcp::socket fresh(connected.get_executor());
    fresh.assign(local.protocol(), handle, error);
    // Once released, the handle belongs to no socket, so it is closed by hand when assign fails;
    // the unopened `fresh` is returned.
    if (error) {
        ::close(handle);
    }
    return fresh;
}

}  // namespace

int DrawSessionId() {
    std::random_device source;
    // Draws uniformly from 1 to kMaxSessionId, so the id is never 0.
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
    // The promise is shared because the posted work and the connect handler each copy the capture.
    // Start must not run on the worker thread, since result.get() would wait for work that thread
    // never reaches.
    auto opened = std::make_shared<std::promise<bool>>();
    std::future<bool> result = opened->get_future();
    worker_.Post([this, opened] {
        OpenSocket([this, opened](bool ok) {
            if (ok && !stopped_) {
                // No timeout timer starts when timeout_seconds_ is zero or less; the keep-alive
                // timer always starts after a successful open.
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
    // make_address parses only a literal address; a host name fails here with no connect attempt.
    asio::ip::address address = asio::ip::make_address(host_, error);
    if (error) {
        log_.Add(DebugNotice, "Connect failed rc=%d", error.value());
        done(false);
        return;
    }
    auto tcp = std::make_shared<asio::ip::tcp::socket>(worker_.io());
    // connecting_ lets KeepAliveTick count sockets still connecting and lets StopOnWorker close
    // them.
    connecting_.push_back(tcp);
    auto deadline = std::make_shared<asio::steady_timer>(worker_.io(), kConnectTimeout);
    deadline->async_wait([tcp](std::error_code expired) {
        // Only an expiry without error closes the socket, which completes the connect with
        // operation_aborted. Cancelling the timer gives it an error instead, so it closes nothing.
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
            // A stop that comes while connecting wins: the socket is discarded even if the connect
            // succeeded.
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
            // The receive buffer size is set on the raw socket before it is re-registered and
            // wrapped.
            tcp->set_option(asio::socket_base::receive_buffer_size(kReceiveBufferSize), ignored);
            auto socket =
                std::make_shared<StreamSocket>(WatchReadsOnly(std::move(*tcp)), pool_, log_);
            log_.Add(DebugNotice, "GOING_TO_SEND_MSG_CONNECT");
            const uint32_t sent = PositionOnWire(bytes_sent_);
            std::vector<uint8_t> connect =
                BuildFrame(MSG_CONNECT, ComposeConnectPayload(user_, session_id_, sent));
            // A socket whose MSG_CONNECT fails to write is never added to sockets_ and is dropped
            // with this handler.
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
    // The callback holds only a weak pointer, so the socket does not keep itself alive through its
    // own callback. Losing the last socket this way stops the connection with MSG_BROKEN.
    socket->SetWriteFailed([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr failed = weak.lock()) {
            RemoveSocket(failed, "TCP send failed");
            DropIfEmpty();
        }
    });
    ArmRead(socket);
}

void ClientConnection::RemoveSocket(const SocketPtr& socket, const char* why) {
    // A socket not in the list, such as one already removed, is ignored.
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

bool ClientConnection::PositionsKnownAndBehind() const {
    // This is true when sockets_ is empty. Otherwise every socket must have read its preamble and
    // be no further ahead than the connection's offset_in_.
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
    // SendKeepAlive can stop the connection, for instance when a failed write drops the last
    // socket, so stopped_ is checked again.
    if (stopped_) {
        return;
    }
    // Sockets still connecting count as open. With 3 wanted, 2 live and 1 connecting, nothing new
    // is opened.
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
    // A tick that finds silent_ still set from the previous tick stops the connection with
    // MSG_TIMEOUT.
    if (silent_) {
        log_.Add(DebugStep, "Timeout received");
        StopOnWorker(MSG_TIMEOUT);
        return;
    }
    {
        std::lock_guard lock(pending_mutex_);
        // Marks the connection silent when messages are still pending, so the next tick can time
        // it out.
        silent_ = !pending_.empty();
    }
    SendKeepAlive();
}

void ClientConnection::StopOnWorker(char kind) {
    if (stopped_) {
        return;
    }
    // Setting stopped_ first makes a second stop return at once, and it stops handlers still in
    // flight from acting.
    stopped_ = true;
    stopped_outside_ = true;
    keep_alive_.reset();
    timeout_.reset();
    std::deque<PendingMessage> settled;
    {
        std::lock_guard lock(pending_mutex_);
        // Pending messages are swapped out under the lock and settled outside it, each with the
        // stop's kind and the same time.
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
        // The callback gets MSG_BROKEN whatever `kind` was, including MSG_TIMEOUT.
        receive_(nullptr, 0, MSG_BROKEN, user_);
    }
}

void ClientConnection::Shutdown() {
    worker_.Call([this] {
        StopOnWorker(MSG_BROKEN);
        return true;
    });
    // The stop runs on the worker while the worker still runs; only afterwards is the worker
    // stopped.
    worker_.Stop();
}

void ClientConnection::StartPositionsAt(int64_t position) {
    worker_.Call([this, position] {
        // Both the send count and the receive offset start at the same position.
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
        // Each pending message adds one line carrying its number, after the header line.
        text += "MSG ID:" + std::to_string(pending.number) + "\r\n";
    }
    return text;
}

ClientConnection::Status ClientConnection::GetStatus() {
    return worker_
        .Call([this] {
            Status status;
            status.sockets = sockets_.size();
            // Positions count as known only when no connect is in progress as well.
            status.positions_known = PositionsKnownAndBehind() && connecting_.empty();
            status.offset_in = offset_in_;
            status.bytes_sent = bytes_sent_;
            status.stopped = stopped_;
            return status;
        })
        .value_or(Status{});
}

}  // namespace wirelink
