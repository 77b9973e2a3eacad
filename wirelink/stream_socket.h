#pragma once

#include <asio.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "logging/logging.h"
#include "wirelink/socket_output.h"

namespace wirelink {

// Reads what a socket has now into `into`: the count, 0 with an error, or 0 with would-block.
using ReadBytes = std::function<size_t(std::span<uint8_t> into, std::error_code& error)>;

// One non-blocking TCP socket of a connection, used only on its worker: its place in the peer's
// stream, its parked output and its armed readiness waits.
class StreamSocket : public std::enable_shared_from_this<StreamSocket> {
  public:
    StreamSocket(asio::ip::tcp::socket socket, SendBufferPool& pool, Logging& log);
    // A socket without a network: reads come from `read`, writes go to `write`, and an armed
    // read wait is met only by Readable.
    StreamSocket(asio::io_context& io, ReadBytes read, WriteSome write, SendBufferPool& pool,
                 Logging& log);
    ~StreamSocket();
    StreamSocket(const StreamSocket&) = delete;
    StreamSocket& operator=(const StreamSocket&) = delete;

    int id() const { return id_; }
    // Whether the socket's preamble has been read; until then offset_in means nothing.
    bool preamble_read = false;
    // Stream position of the next byte this socket delivers.
    int64_t offset_in = 0;
    // The bytes of the socket's preamble read so far.
    std::vector<uint8_t> preamble;

    // Writes a frame, or parks what the socket refuses and arms the write wait; false when the
    // socket must be dropped.
    bool Write(std::span<const uint8_t> frame);
    // While held, frames are gathered and leave together on Release (at most the largest frame
    // in one write), so frames made while handling one read cost one write: the bytes and their
    // order are the same. Release is false when the socket must be dropped.
    void Hold();
    bool Release();
    // Reads what the socket has now, at most `into.size()` bytes: the count, 0 with an error, or
    // 0 with would-block.
    size_t ReadSome(std::span<uint8_t> into, std::error_code& error);
    // Reads what the socket has now into `preamble`, up to `want` bytes in all; the count as
    // ReadSome gives it.
    size_t ReadPreamble(size_t want, std::error_code& error);

    // Calls `ready` once when the socket can be read. A closed socket never calls it.
    void ArmRead(std::function<void()> ready);
    bool read_armed() const { return read_armed_; }
    // Meets the armed read wait of a socket without a network, as readiness would.
    void Readable();
    // Called when a flush of parked output fails.
    void SetWriteFailed(std::function<void()> failed) { write_failed_ = std::move(failed); }

    void Close();
    bool closed() const { return closed_; }

  private:
    void ArmWrite();
    bool WriteNow(std::span<const uint8_t> bytes);
    bool WriteHeld();

    asio::ip::tcp::socket socket_;
    Logging& log_;
    int id_;
    SocketOutput output_;
    WriteSome write_;
    ReadBytes read_;
    bool in_memory_ = false;
    std::function<void()> ready_;
    std::function<void()> write_failed_;
    size_t largest_frame_;
    bool holding_ = false;
    std::vector<uint8_t> held_;
    bool read_armed_ = false;
    bool write_armed_ = false;
    bool closed_ = false;
};

}  // namespace wirelink
