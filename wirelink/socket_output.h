#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <system_error>

#include "logging/logging.h"
#include "wirelink/send_buffers.h"

namespace wirelink {

// True for the error of a non-blocking socket that takes or has nothing more now.
bool WouldBlock(const std::error_code& error);

// Writes what it can of `bytes` to a non-blocking socket without waiting: the count written,
// and an error (would-block when the socket takes no more now).
using WriteSome = std::function<size_t(std::span<const uint8_t> bytes, std::error_code& error)>;

// The output side of one socket: writes frames at once, parks what the socket refuses in a
// pool buffer and sends it on the next write notice, so frames leave in order.
class SocketOutput {
  public:
    SocketOutput(SendBufferPool& pool, Logging& log, int socket_id)
        : pool_(pool), log_(log), socket_id_(socket_id) {}
    ~SocketOutput();
    SocketOutput(const SocketOutput&) = delete;
    SocketOutput& operator=(const SocketOutput&) = delete;

    // False when the socket must be dropped: a write error, or output it cannot park.
    bool Write(std::span<const uint8_t> frame, const WriteSome& write);
    // Sends waiting output; what the socket still refuses stays waiting for the next notice.
    // False on a write error (the waiting bytes are dropped with the socket).
    bool Flush(const WriteSome& write);
    bool waiting() const { return parked_ != nullptr; }
    // The error of the last failed write.
    int last_error() const { return last_error_; }

  private:
    struct Written {
        size_t count = 0;
        bool would_block = false;
        bool failed = false;
        int error = 0;
    };
    Written WriteOnce(std::span<const uint8_t> bytes, const WriteSome& write);
    void Release();

    SendBufferPool& pool_;
    Logging& log_;
    int socket_id_;
    PoolBuffer* parked_ = nullptr;
    int last_error_ = 0;
};

}  // namespace wirelink
