/*
 * CommFacade holds either a ClientConnection or a CServer, chosen by whichever Start call comes
 * first; mode_ and terminated_ allow that choice only once. The client is kept as a shared_ptr
 * behind client_mutex_, so a Send on another thread keeps its own reference while Terminate swaps
 * the pointer out and shuts the client down.
 */
#include "wirelink/comm_facade.h"

#include <unistd.h>

#include <asio.hpp>

#include "wirelink/client_connection.h"
#include "wirelink/server.h"

namespace wirelink {

CommFacade::CommFacade(const Logging& log) : log_(log) {
    log_.SetClassName("CommFacade");
}

CommFacade::~CommFacade() {
    Terminate();
}

int CommFacade::StartClient(const std::string& host, ReceiveCallback receive,
                            const std::string& user, uint16_t port, int timeout_seconds,
                            int sockets) {
    // A second start, or any start after Terminate, is refused.
    if (mode_ != None || terminated_) {
        return -1;
    }
    // Mode and client are set before Start runs, so a client whose first socket failed stays
    // installed and still takes sends.
    mode_ = Client;
    auto client = std::make_shared<ClientConnection>(sockets, log_);
    {
        std::lock_guard lock(client_mutex_);
        client_ = client;
    }
    return client->Start(host, std::move(receive), user, port, timeout_seconds) ? 0 : -1;
}

std::shared_ptr<ClientConnection> CommFacade::client() const {
    std::lock_guard lock(client_mutex_);
    return client_;
}

int CommFacade::Send(char kind, std::span<const uint8_t> payload, AckCallback callback,
                     const NumberedCallback& numbered) {
    std::shared_ptr<ClientConnection> client = this->client();
    return client ? client->Send(kind, payload, std::move(callback), numbered) : -1;
}

int CommFacade::PendingCount() const {
    std::shared_ptr<ClientConnection> client = this->client();
    return client ? static_cast<int>(client->PendingCount()) : -1;
}

int CommFacade::PendingText(std::string& text) const {
    if (std::shared_ptr<ClientConnection> client = this->client()) {
        text = client->PendingText();
        return 0;
    }
    // PendingText tries the client first and falls back to the server.
    if (mode_ == Server && server_) {
        text = server_->PendingText();
        return 0;
    }
    return -1;
}

int CommFacade::StartServer(ServerReceive receive, uint16_t port, int timeout_seconds, int a, int b,
                            const std::string& address) {
    if (mode_ != None || terminated_) {
        return -1;
    }
    mode_ = Server;
    server_ = std::make_unique<CServer>(log_, a, b);
    // A failed server start leaves mode_ Server and server_ set; Terminate later stops and frees
    // it.
    if (!server_->Start(std::move(receive), address, port, timeout_seconds)) {
        return -1;
    }
    server_->AddGroup(kLobbyGroup);
    return 0;
}

void CommFacade::Terminate() {
    if (terminated_) {
        return;
    }
    terminated_ = true;
    // The pointer is swapped out under the lock, but Shutdown runs outside it, so Send callers are
    // not blocked behind the shutdown.
    std::shared_ptr<ClientConnection> client;
    {
        std::lock_guard lock(client_mutex_);
        client.swap(client_);
    }
    if (client) {
        client->Shutdown();
    }
    if (server_) {
        server_->Terminate();
        server_.reset();
    }
    // mode_ goes back to None, but terminated_ stays set, so no later start is allowed.
    mode_ = None;
}

std::string CommFacade::LocalAddress() {
    char name[257] = {};
    // One byte is kept back, so the name stays zero-terminated even when gethostname truncates it.
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    std::error_code error;
    // Only IPv4 addresses are asked for, and the first result is returned.
    auto results = resolver.resolve(asio::ip::tcp::v4(), name, "", error);
    if (error || results.empty()) {
        return {};
    }
    return results.begin()->endpoint().address().to_string();
}

}  // namespace wirelink
