#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "logging/logging.h"
#include "wirelink/comm_frame.h"

namespace wirelink {

// The buffer a connection reads its peer's stream into and cuts frames out of. Its storage is
// allocated once; unread bytes are moved to the front when the dead front passes half the
// capacity (so the cost of moving is spread out), or when no space is left behind them.
class ReceiveBuffer {
  public:
    explicit ReceiveBuffer(size_t capacity, const Logging& log = Logging());

    // Compacts when due, then returns the free space behind the unread bytes (empty when full).
    std::span<uint8_t> FreeSpace();
    // Marks `count` bytes written into the free space as unread.
    void Added(size_t count);
    // Reads the frame at the front; a complete frame is taken out of the buffer, and its payload
    // stays valid until the next FreeSpace. A frame longer than the capacity is Bad.
    FrameRead NextFrame();

    size_t offset() const { return offset_; }
    size_t length() const { return length_; }

  private:
    size_t capacity_;
    Logging log_;
    std::unique_ptr<uint8_t[]> storage_;
    size_t offset_ = 0;
    size_t length_ = 0;
};

}  // namespace wirelink
