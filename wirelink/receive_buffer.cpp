/*
 * Keeps a peer's unread bytes between offset_ and offset_ + length_ in fixed storage. Callers fill
 * the span FreeSpace returns, report the count with Added, then take frames with NextFrame, which
 * advances offset_ past each complete frame.
 */
#include "wirelink/receive_buffer.h"

#include <cstring>

namespace wirelink {

ReceiveBuffer::ReceiveBuffer(size_t capacity, const Logging& log)
    : capacity_(capacity), log_(log), storage_(new uint8_t[capacity]) {}

std::span<uint8_t> ReceiveBuffer::FreeSpace() {
    bool full = offset_ + length_ == capacity_;
    // Compacts when the dead front passes half the capacity, or when no space is left behind the
    // data but some is free in front. For example, with a capacity of 20480, an offset of 10241
    // triggers a move. At offset 0 with a full buffer nothing moves and an empty span is returned.
    if (offset_ > capacity_ / 2 || (full && offset_ > 0)) {
        log_.Add(DebugNotice, "move to start before");
        std::memmove(storage_.get(), storage_.get() + offset_, length_);
        offset_ = 0;
        log_.Add(DebugNotice, "move to start after");
    }
    size_t end = offset_ + length_;
    return {storage_.get() + end, capacity_ - end};
}

void ReceiveBuffer::Added(size_t count) {
    log_.Add(DebugDetail, "Limit was: %zu, added: %zu", length_, count);
    length_ += count;
}

FrameRead ReceiveBuffer::NextFrame() {
    FrameRead read = ReadFrame({storage_.get() + offset_, length_}, capacity_);
    log_.Add(DebugDetail, "getLength: %d", read.length);
    // Only a length above the capacity is logged; a length of 4 or less is also Bad but passes
    // silently.
    if (read.status == FrameRead::Bad && read.length > 0 &&
        static_cast<size_t>(read.length) > capacity_) {
        log_.Add(DebugNotice, "******** ASSERT Buffer too short");
    }
    if (read.status == FrameRead::Complete) {
        offset_ += read.consumed;
        length_ -= read.consumed;
        // Returning to offset 0 once everything is read keeps the data at the front, so a later
        // FreeSpace has nothing to move.
        if (length_ == 0) {
            offset_ = 0;
        }
    }
    return read;
}

}  // namespace wirelink
