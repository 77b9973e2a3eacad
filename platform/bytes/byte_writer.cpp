/*
 * Appends little-endian fields to a growing byte vector; every Write method returns the writer so
 * calls chain. The signed and floating forms reuse the unsigned writers through casts and
 * bit_cast, text fields and padding fill with zeros to a fixed width, and Take moves the bytes
 * out.
 */
#include "platform/bytes/byte_writer.h"

#include <algorithm>
#include <bit>

namespace bytes {

ByteWriter& ByteWriter::WriteU8(uint8_t value) {
    data_.push_back(value);
    return *this;
}

ByteWriter& ByteWriter::WriteU16(uint16_t value) {
    data_.push_back(static_cast<uint8_t>(value));
    data_.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
}

ByteWriter& ByteWriter::WriteI16(int16_t value) {
    return WriteU16(static_cast<uint16_t>(value));
}

ByteWriter& ByteWriter::WriteU32(uint32_t value) {
    // Shifts 0, 8, 16 and 24 emit the low byte first: 0xCAFEBABE is written as BE BA FE CA.
    for (int shift = 0; shift < 32; shift += 8) {
        data_.push_back(static_cast<uint8_t>(value >> shift));
    }
    return *this;
}

ByteWriter& ByteWriter::WriteI32(int32_t value) {
    return WriteU32(static_cast<uint32_t>(value));
}

ByteWriter& ByteWriter::WriteF32(float value) {
    return WriteU32(std::bit_cast<uint32_t>(value));
}

ByteWriter& ByteWriter::WriteF64(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    // The low 32 bits go first, the order ReadF64 expects.
    WriteU32(static_cast<uint32_t>(bits));
    return WriteU32(static_cast<uint32_t>(bits >> 32));
}

ByteWriter& ByteWriter::WriteBytes(std::span<const uint8_t> bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::WriteName(std::string_view text, size_t width) {
    if (width == 0) {
        return *this;
    }
    // width - 1 keeps one byte for the terminator: "abcdefghijklmnopq" in 13 bytes becomes 12
    // letters and a zero. A width of 0 returns early because width - 1 would wrap around.
    return WriteField(text.substr(0, std::min(text.size(), width - 1)), width);
}

ByteWriter& ByteWriter::WriteField(std::string_view text, size_t width) {
    // length never exceeds width, so width - length cannot wrap; "abcdef" in 4 gives "abcd" with
    // no padding.
    size_t length = std::min(text.size(), width);
    data_.insert(data_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    return Pad(width - length);
}

ByteWriter& ByteWriter::Pad(size_t count) {
    data_.insert(data_.end(), count, 0);
    return *this;
}

ByteWriter& ByteWriter::PadTo(size_t offset) {
    // An offset at or below the current size writes nothing, so the buffer never shrinks.
    if (offset > data_.size()) {
        Pad(offset - data_.size());
    }
    return *this;
}

}  // namespace bytes
