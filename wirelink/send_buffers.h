#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "logging/logging.h"

namespace wirelink {

// One fixed-size buffer of a pool, holding output a socket could not take yet. The waiting
// bytes run from the read offset to the end.
class PoolBuffer {
  public:
    PoolBuffer(size_t capacity, size_t index, bool small_pool)
        : capacity_(capacity), index_(index), small_pool_(small_pool) {}

    // Appends; moves the waiting bytes to the front first when that makes room. False when the
    // bytes do not fit.
    bool Put(std::span<const uint8_t> data);
    std::span<const uint8_t> Waiting() const { return {storage_.get() + offset_, end_ - offset_}; }
    // False, with nothing consumed, for more than is waiting.
    bool Consume(size_t count);
    void Clear() { offset_ = end_ = 0; }
    size_t offset() const { return offset_; }
    size_t end() const { return end_; }

    size_t index() const { return index_; }
    bool small_pool() const { return small_pool_; }
    bool available() const { return available_; }

  private:
    friend class CBuffers;

    size_t capacity_;
    size_t index_;
    bool small_pool_;
    bool available_ = true;
    // Allocated when the buffer is first handed out, kept for the pool's life.
    std::unique_ptr<uint8_t[]> storage_;
    size_t offset_ = 0;
    size_t end_ = 0;
};

// A pool of equal buffers handed out by index, first available first.
class CBuffers {
  public:
    CBuffers(size_t count, size_t capacity, bool small_pool, const Logging& log = Logging());

    PoolBuffer* GetBuffer(size_t size);
    void FreeBuffer(PoolBuffer* buffer);

    size_t available_count() const { return available_.size(); }

  private:
    size_t capacity_;
    Logging log_;
    std::vector<std::unique_ptr<PoolBuffer>> buffers_;
    std::deque<size_t> available_;
};

// The send buffers of one connection object: a large pool whose buffers hold the largest frame,
// and an optional small pool that is asked first.
class SendBufferPool {
  public:
    SendBufferPool(size_t largest_frame, size_t large_count, size_t small_count = 0,
                   size_t small_capacity = 0, const Logging& log = Logging());

    PoolBuffer* GetBuffer(size_t size);
    // Gives the buffer back to the pool it came from; null does nothing.
    void FreeBuffer(PoolBuffer* buffer);
    // Appends to a socket's waiting buffer; a small buffer too full for the bytes is traded for
    // a large one. False when the bytes do not fit anywhere.
    bool Append(PoolBuffer*& buffer, std::span<const uint8_t> data);

    size_t largest_frame() const { return largest_frame_; }
    size_t available_count() const;

  private:
    mutable std::mutex mutex_;
    Logging log_;
    size_t largest_frame_;
    CBuffers large_;
    std::unique_ptr<CBuffers> small_;
};

}  // namespace wirelink
