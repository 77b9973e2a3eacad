#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/com/hresult.h"

namespace sundrykit {

// A source of bytes read in order.
class ByteStream {
  public:
    virtual ~ByteStream() = default;
    // Reads up to `count` bytes into `buffer` and sets `read` to how many came: S_OK when all
    // came, S_FALSE when the stream ended first, a failure code when it could not be read.
    virtual HRESULT Read(void* buffer, uint32_t count, uint32_t& read) = 0;
};

// A place bytes are written to in order.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes the `count` bytes at `data` and sets `written` to how many went: S_OK when all
    // went, a failure code when they could not be written.
    virtual HRESULT Write(const void* data, uint32_t count, uint32_t& written) = 0;
};

// A stream over a copy of some bytes.
class MemoryByteStream final : public ByteStream {
  public:
    explicit MemoryByteStream(std::span<const uint8_t> data) : data_(data.begin(), data.end()) {}

    HRESULT Read(void* buffer, uint32_t count, uint32_t& read) override;

  private:
    std::vector<uint8_t> data_;
    size_t offset_ = 0;
};

}  // namespace sundrykit
