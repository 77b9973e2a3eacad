#include "wirelink/server.h"

#include <algorithm>
#include <cinttypes>

#include "platform/bytes/byte_reader.h"
#include "wirelink/stream_position.h"

namespace wirelink {

namespace {

constexpr size_t kSmallPoolCount = 1000;
constexpr size_t kSmallPoolCapacity = 5120;
constexpr size_t kIrregularSize = 100000;
// Catching up discards at most this much per read notice.
constexpr size_t kCatchUpRead = 1000;

// The server's log, named before its buffers and registry take copies of it.
Logging Named(const Logging& log) {
    Logging named(log);
    named.SetClassName("server");
    return named;
}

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
            if (acceptor_->listen(5, error)) {
                log_.Add(DebugNotice, "Listen failed rc=%d", error.value());
                return false;
            }
            port_ = acceptor_->local_endpoint().port();
            log_.Add(DebugDetail, "Server is listening for socket %d",
                     static_cast<int>(acceptor_->native_handle()));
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
    player->offset_out = start_output_;
    player->sockets.push_back(socket);
    players_.push_back(player);
    by_socket_[socket.get()] = player;
    log_.Add(DebugDetail, "CRoomData::CreatePlayer. Player socket %d", socket->id());
    log_.Add(DebugDetail, "Create: The size of the g_pServer->m_Players is %zu", players_.size());
    socket->SetWriteFailed([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr failed = weak.lock()) {
            DropSocket(failed, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
        }
    });
    log_.Add(DebugDetail, "Server is waiting for socket %d", socket->id());
    ArmRead(socket);
}

void CServer::ArmRead(const SocketPtr& socket) {
    socket->ArmRead([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        if (SocketPtr ready = weak.lock()) {
            OnReadable(ready);
        }
    });
}

void CServer::ContinueCatchUp(const SocketPtr& socket) {
    worker_.Post([this, weak = std::weak_ptr<StreamSocket>(socket)] {
        SocketPtr lagging = weak.lock();
        if (lagging && !lagging->closed()) {
            OnReadable(lagging);
        }
    });
}

void CServer::OnReadable(const SocketPtr& socket) {
    auto owner = by_socket_.find(socket.get());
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
    size_t want = kFrameLengthSize;
    if (preamble.size() >= kFrameLengthSize) {
        bytes::ByteReader reader(preamble.data(), kFrameLengthSize);
        int32_t length = reader.ReadI32();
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
    if (WouldBlock(error)) {
        ArmRead(socket);
        return;
    }
    if (error || count == 0) {
        log_.Add(DebugNotice, "***** FD_CLOSE  *****");
        DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
        return;
    }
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
    if (existing && existing != player && existing->session_id == info.session_id) {
        player->sockets.remove(socket);
        existing->sockets.push_back(socket);
        by_socket_[socket.get()] = existing;
        players_.remove(player);
        target = existing;
        new_player = false;
    } else {
        if (existing && existing != player) {
            ClosePlayer(existing, MSG_BROKEN);
        }
        player->name = info.user;
        player->session_id = info.session_id;
        // A new player's stream starts where its first socket joins it.
        player->offset_in = info.bytes_sent;
        room_.AddPlayer(player);
        room_.AddPlayerToGroup(player->name, kLobbyGroup);
    }
    socket->offset_in = PositionFromWire(info.bytes_sent, target->offset_in);
    socket->preamble_read = true;
    if (info.session_id != 0 && !silent_) {
        if (!socket->Write(BuildOffsetFrame(PositionOnWire(target->offset_out)))) {
            DropSocket(socket, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
            return;
        }
    } else {
        SendFrame(target, ack_frame_);
    }
    if (new_player && receive_) {
        receive_(nullptr, 0, MSG_CONNECT, target->name);
    }
    ArmRead(socket);
}

void CServer::ReadStream(const SocketPtr& socket, const PlayerPtr& player) {
    int64_t gap = player->offset_in - socket->offset_in;
    if (gap < 0) {
        return;
    }
    std::error_code error;
    size_t count = 0;
    if (gap > 0) {
        scratch_.resize(std::min<size_t>(static_cast<size_t>(gap), kCatchUpRead));
        count = socket->ReadSome(scratch_, error);
        if (!error) {
            socket->offset_in += static_cast<int64_t>(count);
        }
    } else {
        std::span<uint8_t> space = player->buffer.FreeSpace();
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
    if ((error && !WouldBlock(error)) || (!error && count == 0)) {
        log_.Add(DebugNotice, "***** FD_CLOSE  *****");
        DropSocket(socket, "FD_CLOSE_WITH_DISCONNECTION for player %s\n");
        return;
    }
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
        if (!each->Release()) {
            DropSocket(each, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
        }
    }
    // The read waits are armed after the answers have left, which keeps their system calls out
    // of the round trip.
    ArmRead(socket);
    for (const SocketPtr& other : player->sockets) {
        if (other != socket && other->preamble_read && other->offset_in <= player->offset_in) {
            ArmRead(other);
        }
    }
}

void CServer::HandleFrames(const PlayerPtr& player) {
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
            SendFrame(player, ack_frame_);
            if (!player->named()) {
                log_.Add(DebugNotice, "**********************************: socket ");
                return;
            }
            if (receive_) {
                receive_(payload.data(), payload.size(), MSG_DATA, player->name);
            }
            return;
        default:
            log_.Add(DebugNotice,
                     "*********************** Other Message Type received. %c Length: %zu", kind,
                     payload.size());
    }
}

void CServer::DropSocket(const SocketPtr& socket, const char* why) {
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
    if (!player->named()) {
        players_.remove(player);
        return;
    }
    log_.Add(DebugNotice, why, player->name.c_str());
    player->disconnected = true;
}

bool CServer::SendFrame(const PlayerPtr& player, const std::vector<uint8_t>& frame) {
    if (player->closed) {
        return false;
    }
    if (silent_) {
        return true;
    }
    player->offset_out += static_cast<int64_t>(frame.size());
    bool taken = false;
    for (auto it = player->sockets.begin(); it != player->sockets.end();) {
        SocketPtr socket = *it++;
        if (socket->Write(frame)) {
            taken = true;
        } else {
            DropSocket(socket, "SEND_FAILED_WITH_DISCONNECTION for player %s\n");
        }
    }
    if (!taken) {
        log_.Add(DebugNotice, "***** Failed sending message to player %s", player->name.c_str());
        player->disconnected = true;
    }
    return taken;
}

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

int CServer::SendToPlayer(const std::string& name, char kind, std::span<const uint8_t> data,
                          AckCallback callback) {
    return worker_
        .Call([&]() -> int {
            PlayerPtr player = room_.FindPlayer(name);
            if (!player || !CheckSize(data.size())) {
                return -1;
            }
            bool tracked = AwaitsAck(kind);
            int number = tracked ? NextMessageNumber() : 0;
            if (!SendFrame(player, BuildFrame(kind, data))) {
                return -1;
            }
            if (tracked) {
                player->owed.push_back(number);
                room_.AddPending(number, PendingMessage{callback, name, timers_->NowMs(), number},
                                 1);
            }
            return number;
        })
        .value_or(-1);
}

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

void CServer::Tick() {
    std::list<PlayerPtr> players = players_;
    for (const PlayerPtr& player : players) {
        if (!player->named() || player->closed) {
            continue;
        }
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
    std::deque<int> owed;
    owed.swap(player->owed);
    room_.RemovePlayer(player);
    players_.remove(player);
    int64_t now = timers_->NowMs();
    for (int number : owed) {
        room_.SettlePending(number, reason, player->name, now);
    }
}

int CServer::ClosePlayer(const std::string& name) {
    return worker_
        .Call([&] {
            PlayerPtr player = room_.FindPlayer(name);
            if (!player) {
                return -1;
            }
            ClosePlayer(player, MSG_BROKEN);
            return 0;
        })
        .value_or(-1);
}

int CServer::MovePlayer(const std::string& group, const std::string& player,
                        const std::string& new_group) {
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
            return player ? std::vector<int>(player->owed.begin(), player->owed.end())
                          : std::vector<int>{};
        })
        .value_or(std::vector<int>{});
}

void CServer::TerminateOnWorker() {
    terminated_ = true;
    timer_.reset();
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
        if (!terminated_) {
            TerminateOnWorker();
        }
        return true;
    });
    worker_.Stop();
}

}  // namespace wirelink
