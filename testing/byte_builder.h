#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// Builds a byte fixture field by field at absolute offsets, as a record's layout table gives
// them, independently of the production writers. Unwritten bytes are zero.
class ByteBuilder {
  public:
    explicit ByteBuilder(size_t size) : data_(size, 0) {}
    // Over a fixture already built, to write some of its fields again.
    explicit ByteBuilder(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

    ByteBuilder& I32(size_t offset, int32_t value) {
        return Le(offset, static_cast<uint32_t>(value), 4);
    }
    ByteBuilder& I16(size_t offset, int16_t value) {
        return Le(offset, static_cast<uint16_t>(value), 2);
    }
    ByteBuilder& U8(size_t offset, uint8_t value) { return Le(offset, value, 1); }
    // Raw text without terminator; the caller leaves zeros after it where the layout wants one.
    ByteBuilder& Text(size_t offset, std::string_view text) {
        Grow(offset + text.size());
        std::memcpy(data_.data() + offset, text.data(), text.size());
        return *this;
    }
    ByteBuilder& Resize(size_t size) {
        data_.resize(size, 0);
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return data_; }
    size_t size() const { return data_.size(); }

  private:
    ByteBuilder& Le(size_t offset, uint32_t value, size_t width) {
        Grow(offset + width);
        for (size_t i = 0; i < width; ++i) {
            data_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        }
        return *this;
    }
    void Grow(size_t size) {
        if (data_.size() < size) {
            data_.resize(size, 0);
        }
    }

    std::vector<uint8_t> data_;
};

}  // namespace testing_support
