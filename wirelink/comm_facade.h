#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "wirelink/pending_message.h"
#include "wirelink/receive_callbacks.h"

namespace wirelink {

class CServer;
class ClientConnection;

// The connection object of a process: started once, either as the client of the game server or
// as the server side. Every operation of the other mode, or before starting, returns -1.
class CommFacade {
  public:
    enum Mode { None = 0, Server = 1, Client = 2 };

    explicit CommFacade(const Logging& log);
    // Terminates first. Never on the connection's own worker.
    ~CommFacade();
    CommFacade(const CommFacade&) = delete;
    CommFacade& operator=(const CommFacade&) = delete;

    int StartClient(const std::string& host, ReceiveCallback receive, const std::string& user,
                    uint16_t port, int timeout_seconds, int sockets);
    // The client's send: the message number, or -1. Safe while another thread terminates.
    int Send(char kind, std::span<const uint8_t> payload, AckCallback callback,
             const NumberedCallback& numbered = {});
    int PendingCount() const;
    int PendingText(std::string& text) const;

    int StartServer(ServerReceive receive, uint16_t port, int timeout_seconds, int a, int b,
                    const std::string& address = "127.0.0.1");
    // The server, for the server-side operations; null unless started as the server.
    CServer* server() { return mode_ == Server ? server_.get() : nullptr; }
    std::shared_ptr<ClientConnection> client() const;

    // Stops and frees the client or the server: the worker is joined before anything goes.
    // Runs once; later calls do nothing.
    void Terminate();

    // The first address of this machine's host name, dotted; empty when it cannot be resolved.
    static std::string LocalAddress();

  private:
    Logging log_;
    Mode mode_ = None;
    bool terminated_ = false;
    // Guards client_: a send on another thread keeps the client alive while it uses it.
    mutable std::mutex client_mutex_;
    std::shared_ptr<ClientConnection> client_;
    std::unique_ptr<CServer> server_;
};

}  // namespace wirelink
