#pragma once

#include <asio.hpp>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "wirelink/comm_frame.h"
#include "wirelink/pending_message.h"
#include "wirelink/player_record.h"
#include "wirelink/receive_callbacks.h"
#include "wirelink/room_data.h"
#include "wirelink/send_buffers.h"
#include "wirelink/timer_source.h"
#include "wirelink/worker.h"

namespace wirelink {

// The server side of the transport: listens, recognises which player (name and session id) a
// socket belongs to, keeps the players in named groups, sends to players and groups with
// acknowledgement tracking and closes players that stop answering. Every operation runs on the
// server's worker (at once when called there, else waiting for it).
class CServer {
  public:
    static constexpr size_t kLargestFrame = 512000;
    static constexpr size_t kLargeBuffers = 250;

    CServer(const Logging& log, int capacity_taken, int count_taken,
            std::shared_ptr<TimerSource> timers = SteadyTimerSource());
    ~CServer();
    CServer(const CServer&) = delete;
    CServer& operator=(const CServer&) = delete;

    // Listens on `address` and `port` (0 takes a free port); false when that failed.
    bool Start(ServerReceive receive, const std::string& address, uint16_t port,
               int timeout_seconds);
    uint16_t port() const { return port_; }

    int ClosePlayer(const std::string& name);
    int MovePlayer(const std::string& group, const std::string& player,
                   const std::string& new_group);
    int AddPlayerToGroup(const std::string& player, const std::string& group);
    int RemovePlayerFromGroup(const std::string& player, const std::string& group);
    int AddGroup(const std::string& group);
    int RemoveGroup(const std::string& group);
    std::vector<std::string> Groups();
    int PlayersInGroup(const std::string& group, std::vector<std::string>& players);
    // The message number, also when no member took the frame; -1 for a kind other than 'E' or
    // 'F', an unknown group or a size out of range. `taken`, when given, receives the number of
    // members that took the frame: only those were sent the message.
    int SendToGroup(const std::string& group, char kind, std::span<const uint8_t> data,
                    AckCallback callback = {}, int* taken = nullptr);
    int SendToPlayer(const std::string& name, char kind, std::span<const uint8_t> data,
                     AckCallback callback = {});

    // Test hooks. DropOneSocket closes the oldest socket of a player as if it had been lost,
    // leaving its other sockets and the player itself; -1 when there is no such player or it
    // has a single socket. SetSilent(true) makes the server write nothing more to any socket
    // (no acknowledgement, offset or message) while it goes on reading. StartOutputAt makes the
    // output stream of each player connecting from then on start at `position` in place of 0.
    int DropOneSocket(const std::string& name);
    void SetSilent(bool silent);
    void StartOutputAt(int64_t position);

    std::string GroupsText();
    std::string PendingText();
    std::string SocketText();
    // The acknowledgements a player owes, oldest first (empty when there is no such player).
    std::vector<int> OwedBy(const std::string& name);

    // Settles every pending message with 'C', releases every player and stops the worker.
    void Terminate();

  private:
    // Gives the server sockets without a network (the fuzz targets).
    friend class MemoryWire;
    using SocketPtr = std::shared_ptr<StreamSocket>;
    using PlayerPtr = std::shared_ptr<PlayerRecord>;

    void Accept();
    // Takes an accepted socket as a player of its own until its MSG_CONNECT says whose it is.
    void Accepted(const SocketPtr& socket);
    void ArmRead(const SocketPtr& socket);
    void OnReadable(const SocketPtr& socket);
    // A catch-up read that filled its chunk most likely left more behind: the socket's next
    // notice is posted to the worker instead of waited for, so other work still runs between
    // chunks but no readiness wait is spent on bytes already there.
    void ContinueCatchUp(const SocketPtr& socket);
    void ReadConnect(const SocketPtr& socket, const PlayerPtr& player);
    void HandleConnect(const SocketPtr& socket, const PlayerPtr& player, const ConnectInfo& info);
    void ReadStream(const SocketPtr& socket, const PlayerPtr& player);
    void HandleFrames(const PlayerPtr& player);
    void HandleFrame(const PlayerPtr& player, char kind, std::span<const uint8_t> payload);
    void DropSocket(const SocketPtr& socket, const char* why);
    bool SendFrame(const PlayerPtr& player, const std::vector<uint8_t>& frame);
    bool CheckSize(size_t length);
    void ClosePlayer(const PlayerPtr& player, char reason);
    void Tick();
    void TerminateOnWorker();

    // First: it outlives every socket and timer bound to its io_context.
    Worker worker_;
    Logging log_;
    std::shared_ptr<TimerSource> timers_;
    SendBufferPool pool_;
    CRoomData room_;
    ServerReceive receive_;
    uint16_t port_ = 0;
    bool terminated_ = false;
    // Worker only.
    bool silent_ = false;
    int64_t start_output_ = 0;
    const std::vector<uint8_t> ack_frame_ = BuildFrame(MSG_ACK);

    // Worker only.
    std::unique_ptr<asio::ip::tcp::acceptor> acceptor_;
    std::list<PlayerPtr> players_;
    std::map<StreamSocket*, PlayerPtr> by_socket_;
    std::vector<uint8_t> scratch_;
    std::unique_ptr<PeriodicTimer> timer_;
};

}  // namespace wirelink
