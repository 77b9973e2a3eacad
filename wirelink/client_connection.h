#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "wirelink/pending_message.h"
#include "wirelink/receive_buffer.h"
#include "wirelink/receive_callbacks.h"
#include "wirelink/send_buffers.h"
#include "wirelink/stream_socket.h"
#include "wirelink/timer_source.h"
#include "wirelink/worker.h"

namespace wirelink {

// The client side of the transport: one logical connection carried by several TCP sockets to
// the same server. Every frame goes to every socket; the server's stream is taken from whichever
// socket delivers first. Sockets, timers and frame handling live on the connection's worker.
class ClientConnection {
  public:
    static constexpr size_t kReceiveCapacity = 1024000;

    ClientConnection(int sockets_wanted, const Logging& log,
                     std::shared_ptr<TimerSource> timers = ConnectionTimerSource());
    // Stops with 'B' when still running, then stops and joins the worker before anything goes.
    ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    // Opens the first socket and starts the timers; false when the first socket failed (the
    // connection then stops with 'B' at its first send).
    bool Start(const std::string& host, ReceiveCallback receive, const std::string& user,
               uint16_t port, int timeout_seconds);
    // Sends one frame to every socket; 'E' and 'F' frames await acknowledgement. Returns the
    // message number, or -1 (untracked kind, stopped, or a payload longer than a frame holds).
    // `numbered` learns the number before the frame is handed to the worker. The worker writes
    // it after Send has returned, so a frame that no socket takes cannot be answered -1: it is
    // settled with 'B' as the connection stops, which is how its sender learns of it.
    int Send(char kind, std::span<const uint8_t> payload, AckCallback callback = {},
             const NumberedCallback& numbered = {});
    // Stops with 'B' if still running (pending frames are settled with 'B', the receive
    // callback gets 'B'), then ends the worker. Not on the worker.
    void Shutdown();

    // Test hook: both stream positions start at `position` in place of 0. Before Start only.
    void StartPositionsAt(int64_t position);

    size_t PendingCount() const;
    std::string PendingText() const;
    int session_id() const { return session_id_; }

    // A consistent view of the sockets, taken on the worker.
    struct Status {
        size_t sockets = 0;
        bool positions_known = false;
        int64_t offset_in = 0;
        int64_t bytes_sent = 0;
        bool stopped = false;
    };
    Status GetStatus();

  private:
    // Gives the connection sockets without a network (the fuzz targets).
    friend class MemoryWire;
    using SocketPtr = std::shared_ptr<StreamSocket>;

    // First: it outlives every socket and timer bound to its io_context, and the destructor
    // joins it before any member goes.
    Worker worker_;

    void OpenSocket(std::function<void(bool)> done);
    PendingMessage MakePending(AckCallback callback, bool tracked);
    void SendKeepAlive();
    void ArmRead(const SocketPtr& socket);
    void Connected(const SocketPtr& socket);
    void WriteToAll(const std::vector<uint8_t>& frame, PendingMessage* pending);
    void WriteQueued();
    // Writes the frames queued so far, in their order.
    void WriteTaken();
    // Frames written between the two leave each socket in one write.
    void HoldAll();
    void ReleaseAll();
    void RemoveSocket(const SocketPtr& socket, const char* why);
    void DropIfEmpty();
    void OnReadable(const SocketPtr& socket);
    bool ReadPreamble(const SocketPtr& socket);
    void ServeSocket(const SocketPtr& socket);
    void WakeWaitingSockets();
    void HandleFrames();
    void HandleFrame(char kind, std::span<const uint8_t> payload);
    void KeepAliveTick();
    void TimeoutTick();
    void StopOnWorker(char kind);
    bool PositionsKnownAndBehind() const;

    Logging log_;
    std::shared_ptr<TimerSource> timers_;
    SendBufferPool pool_;
    ReceiveBuffer buffer_;
    int sockets_wanted_;
    int session_id_;

    // Set on Start, read-only afterwards.
    std::string host_;
    uint16_t port_ = 0;
    std::string user_;
    ReceiveCallback receive_;
    int timeout_seconds_ = 0;

    // Worker only.
    std::list<SocketPtr> sockets_;
    std::list<std::shared_ptr<asio::ip::tcp::socket>> connecting_;
    int64_t bytes_sent_ = 0;
    int64_t offset_in_ = 0;
    bool silent_ = false;
    bool stopped_ = false;
    size_t bytes_read_ = 0;
    size_t reads_ = 0;
    std::vector<uint8_t> scratch_;
    std::vector<uint8_t> ack_frame_;
    std::unique_ptr<PeriodicTimer> keep_alive_;
    std::unique_ptr<PeriodicTimer> timeout_;

    // Frames sent from any thread, written by the worker in this order; the worker is woken
    // once for all the frames queued before it runs.
    struct Queued {
        std::vector<uint8_t> frame;
        PendingMessage pending;
        bool tracked = false;
    };
    std::mutex queue_mutex_;
    std::vector<Queued> queue_;
    std::vector<Queued> writing_;

    mutable std::mutex pending_mutex_;
    std::deque<PendingMessage> pending_;
    std::atomic<bool> stopped_outside_{false};
};

// A session id drawn from the system's random source, 1 to 32757.
int DrawSessionId();

}  // namespace wirelink
