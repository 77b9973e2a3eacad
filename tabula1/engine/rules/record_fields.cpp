/*
 * Out-of-line members of the two field walkers. FieldReader resolves each field at `base_ + at`
 * within the message span. An overrun clears `ok_` and hands back an empty reader, so the
 * remaining fields still run. Range and Require keep only the first problem. FieldWriter places
 * each field at `base_ + at` in a vector shared with its nested writers, growing it with zeros.
 * Take moves that vector out once all fields are written.
 */
#include "tabula1/engine/rules/record_fields.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/bytes/codepage.h"

namespace engine::records {

bytes::ByteReader FieldReader::At(size_t at, size_t width) {
    const size_t offset = base_ + at;
    // The width is compared against the room left, not `offset + width` against the size, so a
    // huge width cannot wrap; `offset` is tested first so the subtraction cannot underflow. `ok_`
    // never turns true again.
    if (offset > data_.size() || width > data_.size() - offset) {
        ok_ = false;
        return bytes::ByteReader(nullptr, 0);
    }
    return bytes::ByteReader(data_.subspan(offset, width));
}

void FieldReader::Text(size_t at, size_t width, std::string& value) {
    value = bytes::Cp1252ToUtf8(At(at, width).ReadName(width));
}

// An offset exactly at the end reads zero-width text; one past the end leaves `value` empty
// without clearing `ok_`.
void FieldReader::TrailingText(size_t at, std::string& value) {
    const size_t offset = base_ + at;
    value.clear();
    if (offset <= data_.size()) {
        Text(at, data_.size() - offset, value);
    }
}

void FieldReader::Bytes(size_t at, std::span<uint8_t> value) {
    At(at, value.size()).ReadBytes(value.data(), value.size());
}

void FieldReader::TrailingBytes(size_t at, std::vector<uint8_t>& value) {
    const size_t offset = base_ + at;
    value.clear();
    // Past or at the end the result is empty and `ok_` is left as it was.
    if (offset < data_.size()) {
        value.assign(data_.begin() + static_cast<std::ptrdiff_t>(offset), data_.end());
    }
}

// The length is clipped to the bytes present: a length of 10 with 6 bytes left after `at` reads 6.
// A failed length read, or a length of 0 or less, yields no bytes.
void FieldReader::SizedBytes(size_t length_at, size_t at, std::vector<uint8_t>& value) {
    int32_t length = 0;
    I32(length_at, length);
    value.clear();
    const size_t offset = base_ + at;
    if (!ok_ || length <= 0 || offset >= data_.size()) {
        return;
    }
    value.resize(std::min(static_cast<size_t>(length), data_.size() - offset));
    Bytes(at, value);
}

// Only the first failing check is reported, for example value 5 in [0, 3] named "seat" gives "seat
// 5 out of range".
void FieldReader::Range(int64_t value, int64_t low, int64_t high, std::string_view what) {
    if (problem_.empty() && (value < low || value > high)) {
        problem_ = std::string(what) + " " + std::to_string(value) + " out of range";
    }
}

// `why` is called only when this is the first failure, so building the reason costs nothing
// otherwise.
void FieldReader::Require(bool holds, const std::function<std::string()>& why) {
    if (problem_.empty() && !holds) {
        problem_ = why();
    }
}

// Growth zero-fills, so bytes between fields stay 0. The returned pointer is good only until the
// next call that resizes the shared vector.
uint8_t* FieldWriter::Room(size_t at, size_t width) {
    const size_t offset = base_ + at;
    if (data_->size() < offset + width) {
        data_->resize(offset + width, 0);
    }
    return data_->data() + offset;
}

// Little-endian, low byte first: 0x01020304 at width 2 writes 04 03.
void FieldWriter::Le(size_t at, uint32_t value, size_t width) {
    uint8_t* room = Room(at, width);
    for (size_t index = 0; index < width; ++index) {
        room[index] = static_cast<uint8_t>(value >> (8 * index));
    }
}

// The low 32 bits go at `at` and the high 32 bits at `at + 4`, giving the 8-byte little-endian
// form.
void FieldWriter::F64(size_t at, double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    Le(at, static_cast<uint32_t>(bits), 4);
    Le(at + 4, static_cast<uint32_t>(bits >> 32), 4);
}

void FieldWriter::Text(size_t at, size_t width, const std::string& value) {
    bytes::ByteWriter field;
    field.WriteField(bytes::Utf8ToCp1252(value), width);
    Bytes(at, field.data());
}

void FieldWriter::Name(size_t at, size_t width, const std::string& value) {
    bytes::ByteWriter field;
    field.WriteName(bytes::Utf8ToCp1252(value), width);
    Bytes(at, field.data());
}

// The width is the converted length plus one for the terminator, for example "abc" takes 4 bytes.
// It is measured after conversion because the UTF-8 length can differ.
void FieldWriter::TrailingText(size_t at, const std::string& value) {
    const std::string text = bytes::Utf8ToCp1252(value);
    Text(at, text.size() + 1, value);
}

void FieldWriter::Bytes(size_t at, std::span<const uint8_t> value) {
    // An empty value does not call Room, so it never grows the buffer.
    if (!value.empty()) {
        std::memcpy(Room(at, value.size()), value.data(), value.size());
    }
}

// The shared vector is moved out; writers sharing it see a moved-from vector afterwards. Padding
// only lengthens, never cuts.
std::vector<uint8_t> FieldWriter::Take(size_t size) {
    std::vector<uint8_t> data = std::move(*data_);
    if (data.size() < size) {
        data.resize(size, 0);
    }
    return data;
}

}  // namespace engine::records
