#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

#include "wirelink/client_connection.h"
#include "wirelink/server.h"
#include "wirelink/stream_socket.h"
#include "wirelink/worker.h"

namespace wirelink {

// The far end of one socket, in memory: the whole stream it sends, how much of it has reached
// the socket and been read, whether it closes after its last byte, and what the socket wrote.
struct MemoryPeer {
    std::vector<uint8_t> stream;
    size_t arrived = 0;
    size_t read = 0;
    bool closes = false;
    std::vector<uint8_t> written;
    std::shared_ptr<StreamSocket> socket;

    // Whether a read now finds something: bytes, or the end of a stream that closes.
    bool HasNews() const;
    size_t Read(std::span<uint8_t> into, std::error_code& error);
    // Lets `count` more bytes of the stream reach the socket.
    void Arrive(size_t count);
};

// Gives a connection sockets without a network and runs its read path on its worker, the
// sockets' readiness level-triggered as a poll's is.
class MemoryWire {
  public:
    template <typename Connection>
    static Worker& WorkerOf(Connection& connection) {
        return connection.worker_;
    }
    // On the worker: the client takes the peer's socket as a connected one.
    static void Adopt(ClientConnection& client, MemoryPeer& peer);
    // On the worker: the server takes the peer's socket as an accepted one.
    static void Adopt(CServer& server, MemoryPeer& peer);
    // The server's record of the player `name`, or none.
    static std::shared_ptr<PlayerRecord> PlayerOf(CServer& server, const std::string& name);

    // On the worker: while an armed socket has news, makes it readable, the peer after `first`
    // first. `reading` learns which peer is being read. False when the peers never settle.
    static bool Settle(std::vector<MemoryPeer>& peers, size_t first,
                       const std::function<void(size_t)>& reading = {});
};

}  // namespace wirelink
