#include "wirelink/comm_facade.h"

#include <unistd.h>

#include <asio.hpp>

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
    if (mode_ != None || terminated_) {
        return -1;
    }
    mode_ = Client;
    client_ = std::make_unique<ClientConnection>(sockets, log_);
    return client_->Start(host, std::move(receive), user, port, timeout_seconds) ? 0 : -1;
}

int CommFacade::Send(char kind, std::span<const uint8_t> payload, AckCallback callback) {
    if (mode_ != Client || !client_) {
        return -1;
    }
    return client_->Send(kind, payload, std::move(callback));
}

int CommFacade::PendingCount() const {
    return mode_ == Client && client_ ? static_cast<int>(client_->PendingCount()) : -1;
}

int CommFacade::PendingText(std::string& text) const {
    if (mode_ == Client && client_) {
        text = client_->PendingText();
        return 0;
    }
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
    if (client_) {
        client_->Shutdown();
        client_.reset();
    }
    if (server_) {
        server_->Terminate();
        server_.reset();
    }
    mode_ = None;
}

std::string CommFacade::LocalAddress() {
    char name[257] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    std::error_code error;
    auto results = resolver.resolve(asio::ip::tcp::v4(), name, "", error);
    if (error || results.empty()) {
        return {};
    }
    return results.begin()->endpoint().address().to_string();
}

}  // namespace wirelink
