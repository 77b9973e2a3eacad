/*
 * Connects both ends of one loopback TCP connection with blocking calls and turns Nagle's delay
 * off on each end.
 */
#include "wirelink/bench/tcp_pair.h"

namespace bench {

TcpPair ConnectPair(asio::io_context& client_io, asio::io_context& server_io) {
    // Port 0 lets the system choose a free port, read back through local_endpoint. The connect
    // completes before accept because the listening socket queues it.
    asio::ip::tcp::acceptor acceptor(server_io, {asio::ip::make_address("127.0.0.1"), 0});
    asio::ip::tcp::socket client(client_io);
    client.connect(acceptor.local_endpoint());
    asio::ip::tcp::socket server = acceptor.accept();
    client.set_option(asio::ip::tcp::no_delay(true));
    server.set_option(asio::ip::tcp::no_delay(true));
    return {std::move(client), std::move(server)};
}

}  // namespace bench
