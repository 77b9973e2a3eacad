#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"

// Reading fields of a received message at their documented offsets, and building a message to
// send. A read outside the message fails the reader (and yields zero or an empty text), so a
// caller reads what it needs and tests ok() once.
namespace fields {

int32_t I32At(bytes::ByteReader& reader, size_t offset);
int16_t I16At(bytes::ByteReader& reader, size_t offset);
bool FlagAt(bytes::ByteReader& reader, size_t offset);
double DoubleAt(bytes::ByteReader& reader, size_t offset);
// A count of entries that follow: 0 or less is none.
size_t CountAt(bytes::ByteReader& reader, size_t offset);
// A Windows-1252 text field of `width` bytes, as UTF-8, read up to its terminator or its end.
std::string TextAt(bytes::ByteReader& reader, size_t offset, size_t width);

// Reads a picture of `length` bytes at the reader's position into `out`. False, with the
// reason, for a negative length, one above `max` or one running past the message.
bool ReadPicture(bytes::ByteReader& reader, int32_t length, size_t max, std::vector<uint8_t>& out,
                 std::string& problem);

// A message of `type` with a zero header, ready for the payload from byte 41.
bytes::ByteWriter StartMessage(int32_t type, size_t size);
// Writes a UTF-8 name as Windows-1252 into a field of `width` bytes: cut to fit without a
// terminator when it fills the field, zero-padded otherwise.
void WriteName(bytes::ByteWriter& writer, std::string_view name, size_t width);
// Pads to `size` and gives the bytes.
std::vector<uint8_t> Finish(bytes::ByteWriter& writer, size_t size);

}  // namespace fields
