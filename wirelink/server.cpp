/*
 * Owns a server's lifetime: listening, turning each accepted socket into a player record, dropping
 * sockets, the periodic time-out check, closing players and shutting down. All of it runs on
 * `worker_`. A socket starts as an unnamed player of its own, is registered in `by_socket_` and
 * `players_`, and is read from there on. Losing its last socket leaves a named player marked
 * disconnected, for the next tick to close. Closing a player unregisters it and settles the
 * acknowledgements it still owed with the reason given.
 */
#include "wirelink/server.h"

// Listening and accepting, the time-out tick, and closing sockets, players and the server.

namespace wirelink {

namespace {

constexpr size_t kSmallPoolCount = 1000;
constexpr size_t kSmallPoolCapacity = 5120;

// The server's log, named before its buffers and registry take copies of it.
Logging Named(const Logging& log) {
    Logging named(log);
    named.SetClassName("server");
    return named;
}

// Clamps the small pool's size to what is left: Remaining(1000, 200) is 800, while a negative
// `taken` or one of at least `total` gives 0, which leaves out the small pool.
size_t Remaining(size_t total, int taken) {
    return taken >= 0 && static_cast<size_t>(taken) < total ? total - static_cast<size_t>(taken)
                                                            : 0;
}

}  // namespace

CServer::CServer(const Logging& log, int capacity_taken, int count_taken,
                 std::shared_ptr<TimerSource> timers)
    : log_(Named(log)),
      timers_(std::move(timers)),
      pool_(kLargestFrame, kLargeBuffers, Remaining(kSmallPoolCount, count_taken),
            Remaining(kSmallPoolCapacity, capacity_taken), log_),
      room_(log_) {}

CServer::~CServer() {
    Terminate();
}

bool CServer::Start(ServerReceive receive, const std::string& address, uint16_t port,
                    int timeout_seconds) {
    receive_ = std::move(receive);
    log_.Add(DebugDetail, "Server timeout = %d", timeout_seconds);
    // `value_or(false)` covers a call the worker did not run. The lambda's reference captures are
    // sound only because `Call` waits for it.
    return worker_
        .Call([&] {
            std::error_code error;
            asio::ip::address ip = asio::ip::make_address(address, error);
            if (error) {
                log_.Add(DebugNotice, "TCP Bind failed rc=%d", error.value());
                return false;
            }
            acceptor_ = std::make_unique<asio::ip::tcp::acceptor>(worker_.io());
            asio::ip::tcp::endpoint endpoint(ip, port);
            if (acceptor_->open(endpoint.protocol(), error)) {
                log_.Add(DebugNotice, "TCP Create failed rc=%d", error.value());
                return false;
            }
            acceptor_->set_option(asio::socket_base::reuse_address(true), error);
            if (acceptor_->bind(endpoint, error)) {
                log_.Add(DebugNotice, "TCP Bind failed rc=%d", error.value());
                return false;
            }
            // The backlog of pending connections is 5.
            if (acceptor_->listen(5, error)) {
                log_.Add(DebugNotice, "Listen failed rc=%d", error.value());
                return false;
            }
            // Read back from the socket, so a requested port of 0 reports the port actually bound.
            port_ = acceptor_->local_endpoint().port();
            log_.Add(DebugDetail, "Server is listening for socket %d",
                     static_cast<int>(acceptor_->native_handle()));
            // A time-out of 0 or less starts no timer, so players are never closed for silence.
            if (timeout_seconds > 0) {
                timer_ = timers_->Start(worker_.io(), kTimeoutTimerId,
                                        std::chrono::seconds(timeout_seconds), [this] { Tick(); });
            }
            Accept();
            return true;
        })
        .value_or(false);
}

void CServer::Accept() {
    acceptor_->async_accept([this](std::error_code error, asio::ip::tcp::socket tcp) {
        // Stops re-arming once the server is terminated or the acceptor closed. Otherwise every
        // completion, failed ones included, arms the next accept.
        if (terminated_ || !acceptor_->is_open()) {
            return;
        }
        if (error) {
            log_.Add(DebugNotice, "Error in Accept %d", error.value());
        } else {
            Accepted(std::make_shared<StreamSocket>(std::move(tcp), pool_, log_));
        }
        Accept();
    });
}

void CServer::Accepted(const SocketPtr& socket) {
    auto player = std::make_shared<PlayerRecord>(log_);
    // A test hook may set where the output stream of new players starts.
    player->offset_out = start_output_;
    player->sockets.push_back(socket);
    players_.push_back(player);
    by_socket_[socket.get()] = player;
    log_.Add(DebugDetail, "CRoomData::CreatePlayer. Player socket %d", socket->id());
    log_.Add(DebugDetail, "Create: The size of the g_pServer->m_Players is %zu", players_.size());
    // The callback holds the socket weakly, so it does not keep a closed socket alive.
    socket->SetWriteFailed([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr failed = weak.lock()) {
            DropSocket(failed, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
        }
    });
    log_.Add(DebugDetail, "Server is waiting for socket %d", socket->id());
    ArmRead(socket);
}

void CServer::DropSocket(const SocketPtr& socket, const char* why) {
    // The socket is closed before the lookup, so an unregistered socket is still shut.
    socket->Close();
    auto owner = by_socket_.find(socket.get());
    if (owner == by_socket_.end()) {
        log_.Add(DebugNotice,
                 "***** COULDN'T FIND!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!  *****");
        return;
    }
    PlayerPtr player = owner->second;
    by_socket_.erase(owner);
    player->sockets.remove(socket);
    if (!player->sockets.empty()) {
        return;
    }
    // An unnamed player never sent MSG_CONNECT and has nothing to keep, so it is forgotten at
    // once. A named one is kept, marked disconnected, for `Tick` to close.
    if (!player->named()) {
        players_.remove(player);
        return;
    }
    log_.Add(DebugNotice, why, player->name.c_str());
    player->disconnected = true;
}

void CServer::Tick() {
    // Iterates a copy because `ClosePlayer` removes players from `players_`.
    std::list<PlayerPtr> players = players_;
    for (const PlayerPtr& player : players) {
        if (!player->named() || player->closed) {
            continue;
        }
        // The first tick that finds acknowledgements owed only sets `awaiting`. Any ACK,
        // keep-alive or data frame clears it, and the player is closed only if it is still set at
        // the next tick, so closing takes one to two periods.
        if (player->awaiting || player->disconnected) {
            log_.Add(DebugNotice, "***** response has not reached for player=%s, disconnecting",
                     player->name.c_str());
            ClosePlayer(player, MSG_TIMEOUT);
        } else if (!player->owed.empty()) {
            player->awaiting = true;
        }
    }
}

void CServer::ClosePlayer(const PlayerPtr& player, char reason) {
    // `closed` makes a second close, from any path, do nothing.
    if (player->closed) {
        return;
    }
    player->closed = true;
    for (const SocketPtr& socket : player->sockets) {
        socket->Close();
        by_socket_.erase(socket.get());
    }
    player->sockets.clear();
    if (player->named() && receive_) {
        receive_(nullptr, 0, MSG_BROKEN, player->name);
    }
    // The owed numbers are taken before the record is removed and settled after it, each with
    // `reason`, so every one is settled exactly once.
    std::deque<int> owed;
    owed.swap(player->owed);
    room_.RemovePlayer(player);
    players_.remove(player);
    int64_t now = timers_->NowMs();
    for (int number : owed) {
        room_.SettlePending(number, reason, player->name, now);
    }
}

void CServer::TerminateOnWorker() {
    // Set first so the accept handler stops re-arming once the acceptor closes.
    terminated_ = true;
    timer_.reset();
    // Every pending message is settled before the players go, so no callback is left waiting.
    room_.SettleAll(MSG_TIMEOUT, timers_->NowMs());
    for (const PlayerPtr& player : players_) {
        player->closed = true;
        for (const SocketPtr& socket : player->sockets) {
            socket->Close();
        }
        player->sockets.clear();
        room_.RemovePlayer(player);
    }
    players_.clear();
    by_socket_.clear();
    if (acceptor_) {
        std::error_code ignored;
        acceptor_->close(ignored);
    }
}

void CServer::Terminate() {
    worker_.Call([this] {
        // Repeat calls, such as the destructor after an explicit `Terminate`, skip the shutdown
        // and only stop the worker again.
        if (!terminated_) {
            TerminateOnWorker();
        }
        return true;
    });
    worker_.Stop();
}

}  // namespace wirelink
