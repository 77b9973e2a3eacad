#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace bytes {

// Bounded little-endian reader over a received record. A read past the end fails: it yields
// zero (or an empty text), touches nothing outside the buffer, and leaves the reader failed,
// so a caller may read a whole record and test ok() once.
class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(std::span<const uint8_t> data) : ByteReader(data.data(), data.size()) {}

    uint8_t ReadU8();
    int16_t ReadI16();
    uint16_t ReadU16();
    int32_t ReadI32();
    uint32_t ReadU32();
    float ReadF32();
    // An IEEE double, little-endian.
    double ReadF64();

    // A fixed-width text field: the bytes up to the first NUL, or the whole field when it has
    // none. The field is consumed whole. Bytes are returned as they are (no code page change).
    std::string ReadName(size_t width);

    // Copies `count` raw bytes into `out`; fails (and copies nothing) when they are not there.
    bool ReadBytes(uint8_t* out, size_t count);
    bool Skip(size_t count);
    // Moves to an absolute offset; fails when it lies past the end.
    bool Seek(size_t offset);

    bool ok() const { return ok_; }
    size_t offset() const { return offset_; }
    size_t size() const { return size_; }
    size_t remaining() const { return size_ - offset_; }
    // True when `count` more bytes are there; does not fail the reader.
    bool Has(size_t count) const { return count <= remaining(); }

  private:
    bool Take(size_t count, const uint8_t*& at);

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    bool ok_ = true;
};

}  // namespace bytes
