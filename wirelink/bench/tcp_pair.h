#pragma once

#include <asio.hpp>

namespace bench {

// Both ends of one loopback TCP connection, Nagle's delay off on both.
struct TcpPair {
    asio::ip::tcp::socket client;
    asio::ip::tcp::socket server;
};

// The client end is bound to `client_io`, the server end to `server_io`; neither needs to run.
TcpPair ConnectPair(asio::io_context& client_io, asio::io_context& server_io);

}  // namespace bench
