#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "logging/logging.h"
#include "testserver/server_options.h"
#include "testserver/table_server.h"
#include "wirelink/comm_facade.h"

namespace testserver {

// The table server on the server side of the transport. The transport's worker reports each
// player's messages and departure; the table handles them in that order on a thread of its own,
// with each wake it asks for (a robot's turn at the pace). The worker only queues what it hears,
// so the table may send (which waits for the worker) at any time.
class LoopbackServer {
  public:
    LoopbackServer(const ServerOptions& options, const Logging& log);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Listens on 127.0.0.1; false when that failed.
    bool Start();
    uint16_t port();
    bool finished();
    int boards_scored();
    int boards_started();
    int violations();
    void Stop();

  private:
    class Link;
    // What the worker heard: a message, or the player gone when `message` is empty.
    struct Heard {
        std::string player;
        std::vector<uint8_t> message;
    };

    void OnCard(int cards);
    void Hear(Heard heard);
    // The table's thread: hands it what was heard, in order, and each wake when its time comes.
    void Run();
    void Wake(std::chrono::milliseconds delay);
    void StopTable();

    ServerOptions options_;
    Logging log_;
    wirelink::CommFacade facade_;
    std::unique_ptr<Link> link_;
    // Held while the table handles anything, and by the accessors.
    std::mutex mutex_;
    std::unique_ptr<TableServer> table_;
    // Guards what waits for the table's thread.
    std::mutex waiting_mutex_;
    std::condition_variable changed_;
    std::deque<Heard> heard_;
    std::optional<std::chrono::steady_clock::time_point> wake_at_;
    bool stopping_ = false;
    std::thread table_thread_;
};

}  // namespace testserver
