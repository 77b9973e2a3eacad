#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace bytes {

// Little-endian writer of a record to be sent. Fields are appended in order; bytes that no
// field covers (padding) are zero.
class ByteWriter {
  public:
    ByteWriter() = default;
    explicit ByteWriter(size_t reserve) { data_.reserve(reserve); }

    ByteWriter& WriteU8(uint8_t value);
    ByteWriter& WriteI16(int16_t value);
    ByteWriter& WriteU16(uint16_t value);
    ByteWriter& WriteI32(int32_t value);
    ByteWriter& WriteU32(uint32_t value);
    ByteWriter& WriteF32(float value);
    // An IEEE double, little-endian.
    ByteWriter& WriteF64(double value);
    ByteWriter& WriteBytes(std::span<const uint8_t> bytes);

    // A fixed-width text field: at most width - 1 bytes of the text, then zeros to the field's
    // end, so the field always holds a terminator.
    ByteWriter& WriteName(std::string_view text, size_t width);
    // The same without room for a terminator: at most width bytes, zero-filled.
    ByteWriter& WriteField(std::string_view text, size_t width);
    ByteWriter& Pad(size_t count);
    // Zero-fills up to an absolute offset (no-op when already there or past it).
    ByteWriter& PadTo(size_t offset);

    size_t size() const { return data_.size(); }
    const std::vector<uint8_t>& data() const { return data_; }
    std::vector<uint8_t> Take() { return std::move(data_); }

  private:
    std::vector<uint8_t> data_;
};

}  // namespace bytes
