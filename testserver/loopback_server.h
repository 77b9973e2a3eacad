#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "outside/logging/logging.h"
#include "testserver/server_options.h"
#include "testserver/table_server.h"
#include "wirelink/comm_facade.h"

// The table server on the server side of the transport. The server reports each player's
// connect, messages and departure on its worker; each is handed to the table under one lock.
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
    void Stop();

  private:
    class Link;

    void OnCard(int cards);

    ServerOptions options_;
    Logging log_;
    wirelink::CommFacade facade_;
    std::unique_ptr<Link> link_;
    std::mutex mutex_;
    std::unique_ptr<TableServer> table_;
};
