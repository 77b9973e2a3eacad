/*
 * Wraps one TCP socket, or a socket without a network whose reads and writes go through the given
 * callbacks. Write hands frames to SocketOutput, or between Hold and Release gathers them into one
 * buffer of at most the largest frame. Read readiness is awaited with asio's async_wait, or on a
 * socket without a network is met by Readable. Write readiness is awaited only while output is
 * parked, and each notice flushes and rearms. Handlers capture shared_from_this, so a StreamSocket
 * must be owned by a shared_ptr, and each handler checks closed_ first.
 */
#include "wirelink/stream_socket.h"

namespace wirelink {

// output_ is built from id_, which works because id_ is declared ahead of output_; failures to
// switch to non-blocking mode or disable Nagle are ignored.
StreamSocket::StreamSocket(asio::ip::tcp::socket socket, SendBufferPool& pool, Logging& log)
    : socket_(std::move(socket)),
      log_(log),
      id_(static_cast<int>(socket_.native_handle())),
      output_(pool, log, id_),
      largest_frame_(pool.largest_frame()) {
    std::error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    write_ = [this](std::span<const uint8_t> bytes, std::error_code& error) {
        return socket_.write_some(asio::buffer(bytes.data(), bytes.size()), error);
    };
}

// The asio socket is created unopened on io, id_ is -1, and in_memory_ sends reads to read.
StreamSocket::StreamSocket(asio::io_context& io, ReadBytes read, WriteSome write,
                           SendBufferPool& pool, Logging& log)
    : socket_(io),
      log_(log),
      id_(-1),
      output_(pool, log, id_),
      write_(std::move(write)),
      read_(std::move(read)),
      in_memory_(true),
      largest_frame_(pool.largest_frame()) {}

StreamSocket::~StreamSocket() {
    Close();
}

bool StreamSocket::Write(std::span<const uint8_t> frame) {
    if (closed_) {
        return false;
    }
    // A frame that is not held, including an over-limit frame while holding, first pushes out
    // whatever is held, so bytes keep their order.
    if (!holding_ || frame.size() > largest_frame_) {
        return WriteHeld() && WriteNow(frame);
    }
    // If the frame would carry the held bytes past the limit, those leave first; with a limit of
    // 1000, 700 held and a 400-byte frame, the 700 are written and the 400 start a new hold.
    if (held_.size() + frame.size() > largest_frame_ && !WriteHeld()) {
        return false;
    }
    held_.insert(held_.end(), frame.begin(), frame.end());
    return true;
}

bool StreamSocket::WriteNow(std::span<const uint8_t> bytes) {
    if (!output_.Write(bytes, write_)) {
        return false;
    }
    // ArmWrite arms nothing unless the output actually parked bytes.
    ArmWrite();
    return true;
}

bool StreamSocket::WriteHeld() {
    if (held_.empty()) {
        return true;
    }
    bool written = WriteNow(held_);
    // The held bytes are cleared whether or not the write succeeded.
    held_.clear();
    return written;
}

void StreamSocket::Hold() {
    holding_ = !closed_;
}

bool StreamSocket::Release() {
    holding_ = false;
    // On a closed socket the held bytes are discarded and success is reported.
    if (closed_) {
        held_.clear();
        return true;
    }
    return WriteHeld();
}

size_t StreamSocket::ReadSome(std::span<uint8_t> into, std::error_code& error) {
    if (in_memory_) {
        return read_(into, error);
    }
    return socket_.read_some(asio::buffer(into.data(), into.size()), error);
}

// preamble is grown to want, read into past the bytes it already holds, then cut back to what was
// actually read.
size_t StreamSocket::ReadPreamble(size_t want, std::error_code& error) {
    size_t have = preamble.size();
    preamble.resize(want);
    size_t count = ReadSome({preamble.data() + have, want - have}, error);
    preamble.resize(have + count);
    return count;
}

void StreamSocket::ArmRead(std::function<void()> ready) {
    // Only one read wait is armed at a time; an ArmRead while armed keeps the first callback and
    // drops the new one.
    if (closed_ || read_armed_) {
        return;
    }
    read_armed_ = true;
    if (in_memory_) {
        ready_ = std::move(ready);
        return;
    }
    // The captured shared pointer keeps the socket alive until the handler runs; an error, such as
    // the cancellation Close causes, or a close in between means ready is never called.
    socket_.async_wait(
        asio::socket_base::wait_read,
        [self = shared_from_this(), ready = std::move(ready)](std::error_code error) {
            self->read_armed_ = false;
            if (!self->closed_ && !error) {
                ready();
            }
        });
}

void StreamSocket::Readable() {
    if (closed_ || !read_armed_ || !ready_) {
        return;
    }
    read_armed_ = false;
    // The callback is moved out and the flag cleared before the call, so ready can call ArmRead
    // again and store a new callback without it being overwritten.
    std::function<void()> ready = std::move(ready_);
    ready_ = nullptr;
    ready();
}

void StreamSocket::ArmWrite() {
    if (closed_ || write_armed_ || !output_.waiting()) {
        return;
    }
    write_armed_ = true;
    socket_.async_wait(
        asio::socket_base::wait_write, [self = shared_from_this()](std::error_code error) {
            self->write_armed_ = false;
            if (self->closed_ || error) {
                return;
            }
            // A failed flush is reported through write_failed_, if set, and leaves the wait
            // unarmed; otherwise ArmWrite rearms only if bytes are still parked.
            if (!self->output_.Flush(self->write_)) {
                self->log_.Add(DebugStep, "TCP send failed rc=%d", self->output_.last_error());
                if (self->write_failed_) {
                    self->write_failed_();
                }
                return;
            }
            self->ArmWrite();
        });
}

void StreamSocket::Close() {
    if (closed_) {
        return;
    }
    // closed_ is set first, so handlers that still run return at once; ready_ is dropped so
    // Readable never fires, and closing the asio socket cancels its outstanding waits.
    closed_ = true;
    ready_ = nullptr;
    holding_ = false;
    held_.clear();
    std::error_code ignored;
    socket_.shutdown(asio::socket_base::shutdown_both, ignored);
    socket_.close(ignored);
}

}  // namespace wirelink
