/*
 * Reads and writes a small field format: single bytes, four-byte little-endian integers, and
 * cp1252 names with a length byte in front. FieldStream never fails on short input and gives zeros
 * or shortened names instead, so any bytes decode. FieldSeed writes the same layout, so seeds
 * built with it read back field by field.
 */
#include "fuzz/windows/field_stream.h"

#include <algorithm>

#include "platform/bytes/codepage.h"

namespace fuzzing {

uint8_t FieldStream::U8() {
    if (rest_.empty()) {
        // Past the end every read gives 0, so I32 on exhausted input returns 0.
        return 0;
    }
    const uint8_t value = rest_.front();
    rest_ = rest_.subspan(1);
    return value;
}

int32_t FieldStream::I32() {
    uint32_t value = 0;
    for (int at = 0; at < 4; ++at) {
        value |= static_cast<uint32_t>(U8()) << (8 * at);
    }
    return static_cast<int32_t>(value);
}

std::string FieldStream::Name() {
    // The length byte is cut to what remains: a length of 10 with 4 bytes left gives a 4-byte
    // name.
    const size_t length = std::min<size_t>(U8(), rest_.size());
    const std::string text(reinterpret_cast<const char*>(rest_.data()), length);
    rest_ = rest_.subspan(length);
    return bytes::Cp1252ToUtf8(text);
}

FieldSeed& FieldSeed::U8(uint8_t value) {
    seed_.push_back(value);
    return *this;
}

FieldSeed& FieldSeed::I32(int32_t value) {
    for (int at = 0; at < 4; ++at) {
        U8(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * at)));
    }
    return *this;
}

FieldSeed& FieldSeed::Name(const std::string& cp1252) {
    U8(static_cast<uint8_t>(cp1252.size()));
    // The length byte and the copy both use the size modulo 256, so they agree: a 300-byte name
    // writes a length of 44 and its first 44 bytes.
    seed_.insert(seed_.end(), cp1252.begin(), cp1252.begin() + (cp1252.size() & 0xff));
    return *this;
}

}  // namespace fuzzing
