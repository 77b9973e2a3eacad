#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "outside/logging/logging.h"
#include "testserver/server_options.h"
#include "testserver/table_server.h"
#include "wirelink/comm_facade.h"

// The table server on the server side of the transport. The server reports each player's
// connect, messages and departure on its worker; each is handed to the table under one lock, as
// is each wake the table asks for (a robot's turn at the pace), from a thread of its own.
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

    void OnCard(int cards);
    // The pacing thread: sleeps until the wake asked for, then hands it to the table.
    void Pace();
    void Wake(std::chrono::milliseconds delay);

    ServerOptions options_;
    Logging log_;
    wirelink::CommFacade facade_;
    std::unique_ptr<Link> link_;
    std::mutex mutex_;
    std::unique_ptr<TableServer> table_;
    std::mutex pace_mutex_;
    std::condition_variable pace_changed_;
    std::optional<std::chrono::steady_clock::time_point> wake_at_;
    bool stopping_ = false;
    std::thread pacer_;
};
