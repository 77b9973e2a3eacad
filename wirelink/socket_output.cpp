/*
 * Writes frames to a non-blocking socket through a WriteSome callback; when the socket refuses
 * part of a frame, the rest is kept in one buffer from the shared pool. Later frames are appended
 * behind the parked bytes and Flush sends from the front, so bytes leave in the order they were
 * written. The buffer goes back to the pool once drained, after a failed flush, or on destruction.
 */
#include "wirelink/socket_output.h"

#include <algorithm>
#include <asio.hpp>

namespace wirelink {

namespace {

// Pieces written in one call.
constexpr size_t kWritePiece = 100000;

}  // namespace

// Both the asio codes and the portable errc values are checked, since a would-block can arrive
// under either category.
bool WouldBlock(const std::error_code& error) {
    return error == asio::error::would_block || error == asio::error::try_again ||
           error == std::errc::operation_would_block ||
           error == std::errc::resource_unavailable_try_again;
}

SocketOutput::~SocketOutput() {
    Release();
}

void SocketOutput::Release() {
    pool_.FreeBuffer(parked_);
    parked_ = nullptr;
}

// Writes in pieces of at most kWritePiece bytes until everything is written, the socket would
// block, an error occurs or a write returns 0; 250000 bytes, for example, go as 100000, 100000 and
// 50000. Input larger than the pool's largest frame is not written at all and comes back with a
// zero count and no flags set.
SocketOutput::Written SocketOutput::WriteOnce(std::span<const uint8_t> bytes,
                                              const WriteSome& write) {
    Written written;
    if (bytes.size() > pool_.largest_frame()) {
        log_.Add(DebugNotice, "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu !!!$$$");
        return written;
    }
    while (written.count < bytes.size()) {
        std::error_code error;
        size_t piece = std::min(kWritePiece, bytes.size() - written.count);
        size_t count = write(bytes.subspan(written.count, piece), error);
        // The count is added before the error checks, so bytes written by a piece that then
        // blocked or failed are still counted.
        written.count += count;
        if (WouldBlock(error)) {
            written.would_block = true;
            break;
        }
        if (error) {
            if (written.count > 0) {
                log_.Add(DebugNotice, "!!!$$$ EXCEPTION");
            }
            written.failed = true;
            written.error = error.value();
            last_error_ = written.error;
            break;
        }
        if (count == 0) {
            break;
        }
    }
    return written;
}

bool SocketOutput::Write(std::span<const uint8_t> frame, const WriteSome& write) {
    // With output already parked, the frame has to queue behind it; the result is false if
    // appending failed, even when the flush succeeds.
    if (parked_) {
        bool appended = pool_.Append(parked_, frame);
        if (!appended) {
            log_.Add(DebugNotice, " EXCEPTION PutData bRet is bad - before return false");
        }
        return Flush(write) && appended;
    }
    Written written = WriteOnce(frame, write);
    if (written.failed) {
        log_.Add(DebugNotice, "SOCKET_ERROR on socket %d, iLastError is %d", socket_id_,
                 written.error);
        return false;
    }
    if (written.would_block) {
        log_.Add(DebugNotice, "Got in WSAEWOULDBLOCK, putting inside the buffer");
        // Only the unwritten tail is parked, in a pool buffer asked for at its size.
        std::span<const uint8_t> rest = frame.subspan(written.count);
        parked_ = pool_.GetBuffer(rest.size());
        if (!parked_) {
            log_.Add(DebugNotice, "No available buffer: socket %d", socket_id_);
            return false;
        }
        parked_->Put(rest);
        return true;
    }
    // Reached when a write returned 0 without an error, or when WriteOnce refused an oversized
    // frame.
    if (written.count != frame.size()) {
        log_.Add(DebugNotice, "!!!$$$ iSent != iLen");
        return false;
    }
    return true;
}

bool SocketOutput::Flush(const WriteSome& write) {
    if (!parked_) {
        return true;
    }
    // A failed flush gives the buffer back, and the parked bytes go with it.
    Written written = WriteOnce(parked_->Waiting(), write);
    if (written.failed) {
        log_.Add(DebugNotice, "Socket ErrorOther: %d", socket_id_);
        Release();
        return false;
    }
    if (!parked_->Consume(written.count)) {
        log_.Add(DebugNotice,
                 "EXCPETION - HATSILU!!!!!!!, m_iOffset = %zu, m_iLength = %zu, iLength = %zu",
                 parked_->offset(), parked_->end(), written.count);
    }
    // Bytes still left stay parked for the next write notice, and the flush still reports success.
    if (parked_->Waiting().empty()) {
        Release();
    } else if (!written.would_block) {
        log_.Add(DebugNotice, "pBuffer is not empty");
    }
    return true;
}

}  // namespace wirelink
