/*
 * Runs sockets in memory for a client or server. Each MemoryPeer holds the whole stream its socket
 * will read: Arrive lets more of it through, and Read hands out only what has arrived. MakeSocket
 * builds a StreamSocket whose reads call the peer's Read and whose writes are appended to the
 * peer's written bytes. Adopt makes such a socket on the connection's worker and hands it over as
 * connected or accepted. Settle then keeps making sockets readable, one per round, until no open,
 * armed socket has news.
 */
#include "fuzz/wire/memory_wire.h"

#include <algorithm>
#include <cstring>

namespace wirelink {

namespace {

// Far more rounds than any input of the fuzzer's sizes can need: each round reads a byte or
// more, or ends a socket.
constexpr size_t kMaxRounds = 1000000;

// Both lambdas hold the peer by reference, so the peer must outlive the socket, and the vector of
// peers must not grow or move once its sockets are adopted.
std::shared_ptr<StreamSocket> MakeSocket(asio::io_context& io, MemoryPeer& peer,
                                         SendBufferPool& pool, Logging& log) {
    return std::make_shared<StreamSocket>(
        io,
        [&peer](std::span<uint8_t> into, std::error_code& error) { return peer.Read(into, error); },
        [&peer](std::span<const uint8_t> bytes, std::error_code&) {
            peer.written.insert(peer.written.end(), bytes.begin(), bytes.end());
            return bytes.size();
        },
        pool, log);
}

}  // namespace

bool MemoryPeer::HasNews() const {
    // A closing peer whose stream is fully read still has news: its next Read returns zero with no
    // error, which is how the socket meets the end of the stream.
    return read < arrived || (closes && read == stream.size());
}

size_t MemoryPeer::Read(std::span<uint8_t> into, std::error_code& error) {
    error.clear();
    if (read == arrived) {
        // Nothing to read gives would_block unless the peer closes and its whole stream is read.
        // With a stream of 10 bytes, 4 arrived and 4 read, the socket is told to wait.
        if (!closes || read < stream.size()) {
            error = asio::error::would_block;
        }
        return 0;
    }
    // A read takes at most the room given. With 10 bytes arrived, 4 read and room for 3, bytes 4
    // to 6 are copied and read becomes 7.
    size_t count = std::min(into.size(), arrived - read);
    std::memcpy(into.data(), stream.data() + read, count);
    read += count;
    return count;
}

void MemoryPeer::Arrive(size_t count) {
    // The cap at the stream's size makes a count too large harmless, so Arrive(stream.size())
    // releases whatever is left.
    arrived = std::min(stream.size(), arrived + count);
}

void MemoryWire::Adopt(ClientConnection& client, MemoryPeer& peer) {
    peer.socket = MakeSocket(client.worker_.io(), peer, client.pool_, client.log_);
    client.Connected(peer.socket);
}

void MemoryWire::Adopt(CServer& server, MemoryPeer& peer) {
    peer.socket = MakeSocket(server.worker_.io(), peer, server.pool_, server.log_);
    server.Accepted(peer.socket);
}

std::shared_ptr<PlayerRecord> MemoryWire::PlayerOf(CServer& server, const std::string& name) {
    return server.room_.FindPlayer(name);
}

bool MemoryWire::Settle(std::vector<MemoryPeer>& peers, size_t first,
                        const std::function<void(size_t)>& reading) {
    for (size_t round = 0; round < kMaxRounds; ++round) {
        bool delivered = false;
        // Each round makes at most one socket readable, scanning from `first` and wrapping. With 3
        // peers and `first` 2, the order is 2, 0, 1. Every round starts again at `first`, so that
        // peer is drained before the others get a turn.
        for (size_t step = 0; step < peers.size() && !delivered; ++step) {
            size_t index = (first + step) % peers.size();
            MemoryPeer& peer = peers[index];
            if (peer.socket && !peer.socket->closed() && peer.socket->read_armed() &&
                peer.HasNews()) {
                if (reading) {
                    reading(index);
                }
                peer.socket->Readable();
                delivered = true;
            }
        }
        // No socket is open, armed and with news, so the peers have settled.
        if (!delivered) {
            return true;
        }
    }
    // Every round made a socket readable and kMaxRounds ran out, so the peers never settled.
    return false;
}

}  // namespace wirelink
