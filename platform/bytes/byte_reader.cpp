/*
 * Reads little-endian integers, floats, fixed-width names and raw bytes from a buffer it does not
 * own. Every read goes through Take, which checks the bounds and the sticky ok_ flag, returns a
 * pointer to the bytes and advances offset_. A failed Take leaves offset_ where it was and makes
 * every later read fail.
 */
#include "platform/bytes/byte_reader.h"

#include <bit>
#include <cstring>

namespace bytes {

bool ByteReader::Take(size_t count, const uint8_t*& at) {
    // Comparing count with remaining() adds nothing to offset_, so a huge count cannot overflow;
    // once ok_ is false even a read that would fit fails.
    if (!ok_ || count > remaining()) {
        ok_ = false;
        return false;
    }
    at = data_ + offset_;
    offset_ += count;
    return true;
}

uint8_t ByteReader::ReadU8() {
    const uint8_t* at = nullptr;
    return Take(1, at) ? at[0] : 0;
}

uint16_t ByteReader::ReadU16() {
    const uint8_t* at = nullptr;
    if (!Take(2, at)) {
        return 0;
    }
    // The first byte is the low one: bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

int16_t ByteReader::ReadI16() {
    return static_cast<int16_t>(ReadU16());
}

uint32_t ByteReader::ReadU32() {
    const uint8_t* at = nullptr;
    if (!Take(4, at)) {
        return 0;
    }
    // Each byte is cast before shifting so that at[3] << 24 is done in uint32_t, not int.
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

int32_t ByteReader::ReadI32() {
    return static_cast<int32_t>(ReadU32());
}

float ByteReader::ReadF32() {
    return std::bit_cast<float>(ReadU32());
}

double ByteReader::ReadF64() {
    // The low 32 bits come first, matching WriteF64.
    const uint64_t low = ReadU32();
    const uint64_t high = ReadU32();
    return std::bit_cast<double>(low | (high << 32));
}

std::string ByteReader::ReadName(size_t width) {
    const uint8_t* at = nullptr;
    if (!Take(width, at)) {
        return {};
    }
    const void* nul = std::memchr(at, 0, width);
    // For the field "ab\0xy" with width 5 the name is "ab", yet all 5 bytes were consumed by Take.
    size_t length = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - at) : width;
    return std::string(reinterpret_cast<const char*>(at), length);
}

bool ByteReader::ReadBytes(uint8_t* out, size_t count) {
    const uint8_t* at = nullptr;
    if (!Take(count, at)) {
        return false;
    }
    // With count 0 the memcpy is skipped, so out is not touched.
    if (count > 0) {
        std::memcpy(out, at, count);
    }
    return true;
}

bool ByteReader::Skip(size_t count) {
    const uint8_t* at = nullptr;
    return Take(count, at);
}

bool ByteReader::Seek(size_t offset) {
    // An offset equal to size_ is allowed and leaves the reader at the end with nothing remaining.
    if (!ok_ || offset > size_) {
        ok_ = false;
        return false;
    }
    offset_ = offset;
    return true;
}

}  // namespace bytes
