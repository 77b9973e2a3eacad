/*
 * Holds outgoing bytes that a socket has not taken yet, in fixed-size buffers drawn from pools. A
 * `CBuffers` owns its buffers and hands them out by index from a free list, allocating storage on
 * first use. `SendBufferPool` puts one mutex over a large pool and an optional small pool: getting
 * a buffer tries the small pool first, and appending to a full small buffer moves its bytes into a
 * large one.
 */
#include "wirelink/send_buffers.h"

#include <cstring>

namespace wirelink {

bool PoolBuffer::Put(std::span<const uint8_t> data) {
    size_t waiting = end_ - offset_;
    // Compacts only when fewer bytes are waiting than have been consumed. With capacity 10, offset
    // 6, end 8 and 4 new bytes, the 2 waiting bytes move to the front and the put fits; with
    // offset 3 and end 9, 2 new bytes are refused.
    if (end_ + data.size() > capacity_ && waiting < offset_) {
        std::memmove(storage_.get(), storage_.get() + offset_, waiting);
        offset_ = 0;
        end_ = waiting;
    }
    if (end_ + data.size() > capacity_) {
        return false;
    }
    if (!data.empty()) {
        std::memcpy(storage_.get() + end_, data.data(), data.size());
    }
    end_ += data.size();
    return true;
}

bool PoolBuffer::Consume(size_t count) {
    // `count` equal to all waiting bytes is allowed and leaves the buffer empty.
    if (count > end_ - offset_) {
        return false;
    }
    offset_ += count;
    return true;
}

CBuffers::CBuffers(size_t count, size_t capacity, bool small_pool, const Logging& log)
    : capacity_(capacity), log_(log) {
    for (size_t i = 0; i < count; ++i) {
        buffers_.push_back(std::make_unique<PoolBuffer>(capacity, i, small_pool));
        available_.push_back(i);
    }
}

PoolBuffer* CBuffers::GetBuffer(size_t size) {
    log_.Add(DebugNotice,
             "Before CBuffers::GetBuffer: m_NumberOfAvailableBuffers = %zu, list.size = %zu",
             buffers_.size(), available_.size());
    // A request larger than this pool's capacity gets null, so the caller can fall back to the
    // large pool.
    if (size > capacity_ || available_.empty()) {
        return nullptr;
    }
    PoolBuffer* buffer = buffers_[available_.front()].get();
    available_.pop_front();
    if (!buffer->storage_) {
        buffer->storage_.reset(new uint8_t[capacity_]);
    }
    buffer->available_ = false;
    return buffer;
}

void CBuffers::FreeBuffer(PoolBuffer* buffer) {
    // A buffer already marked available is ignored, so freeing it twice does not list its index
    // twice.
    if (!buffer || buffer->available_) {
        return;
    }
    log_.Add(DebugNotice,
             "Before CBuffers::FreeBuffer: m_NumberOfAvailableBuffers = %zu, list.size = %zu",
             buffers_.size(), available_.size());
    available_.push_back(buffer->index_);
    buffer->available_ = true;
    buffer->Clear();
    log_.Add(DebugNotice,
             "After CBuffers::FreeBuffer: m_NumberOfAvailableBuffers = %zu, list.size = %zu",
             buffers_.size(), available_.size());
}

SendBufferPool::SendBufferPool(size_t largest_frame, size_t large_count, size_t small_count,
                               size_t small_capacity, const Logging& log)
    : log_(log), largest_frame_(largest_frame), large_(large_count, largest_frame, false, log_) {
    if (small_count > 0 && small_capacity > 0) {
        // The small pool exists only when both its count and its capacity are above zero.
        small_ = std::make_unique<CBuffers>(small_count, small_capacity, true, log_);
    }
}

PoolBuffer* SendBufferPool::GetBuffer(size_t size) {
    std::lock_guard lock(mutex_);
    if (small_) {
        if (PoolBuffer* buffer = small_->GetBuffer(size)) {
            return buffer;
        }
    }
    return large_.GetBuffer(size);
}

void SendBufferPool::FreeBuffer(PoolBuffer* buffer) {
    if (!buffer) {
        return;
    }
    std::lock_guard lock(mutex_);
    (buffer->small_pool() ? *small_ : large_).FreeBuffer(buffer);
}

bool SendBufferPool::Append(PoolBuffer*& buffer, std::span<const uint8_t> data) {
    if (buffer->Put(data)) {
        return true;
    }
    if (!buffer->small_pool()) {
        return false;
    }
    std::lock_guard lock(mutex_);
    // The large buffer must hold the small buffer's waiting bytes plus the new ones, in that
    // order, so the stream stays in sequence.
    PoolBuffer* large = large_.GetBuffer(buffer->Waiting().size() + data.size());
    if (!large) {
        return false;
    }
    large->Put(buffer->Waiting());
    large->Put(data);
    // The small buffer goes back only after its bytes are copied out, and the caller's pointer is
    // switched to the large buffer.
    small_->FreeBuffer(buffer);
    buffer = large;
    return true;
}

size_t SendBufferPool::available_count() const {
    std::lock_guard lock(mutex_);
    return large_.available_count() + (small_ ? small_->available_count() : 0);
}

}  // namespace wirelink
