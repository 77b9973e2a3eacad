#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>

#include "logging/logging.h"
#include "wirelink/receive_buffer.h"
#include "wirelink/stream_socket.h"

namespace wirelink {

// One client of the server side: who it is, its groups, the acknowledgements it owes and its
// connection (the stream positions and its sockets).
struct PlayerRecord {
    static constexpr size_t kReceiveCapacity = 20480;

    explicit PlayerRecord(const Logging& log = Logging()) : buffer(kReceiveCapacity, log) {}

    // "$" until the client has introduced itself with MSG_CONNECT.
    std::string name = "$";
    std::string group;
    bool in_lobby = false;
    ReceiveBuffer buffer;
    // Message numbers this player owes acknowledgements for, oldest first.
    std::deque<int> owed;
    bool awaiting = false;
    bool closed = false;
    // Set when no socket of the player is left; the next tick closes it, even when a socket
    // of its session has joined again since.
    bool disconnected = false;
    int session_id = 0;
    int64_t offset_out = 0;
    int64_t offset_in = 0;
    std::list<std::shared_ptr<StreamSocket>> sockets;

    bool named() const { return name != "$" && !name.empty(); }
};

}  // namespace wirelink
