#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"

// Loose field helpers the loopback server still reads and builds its messages with; the client
// reads and writes every message through its record (record_fields.h).
namespace engine::fields {

// A Windows-1252 text field of `width` bytes, as UTF-8, read up to its terminator or its end.
// A read outside the message fails the reader and yields an empty text.
std::string TextAt(bytes::ByteReader& reader, size_t offset, size_t width);

// A message of `type` with a zero header, ready for the payload from byte 41.
bytes::ByteWriter StartMessage(int32_t type, size_t size);
// Writes a UTF-8 name as Windows-1252 into a field of `width` bytes: cut to fit without a
// terminator when it fills the field, zero-padded otherwise.
void WriteName(bytes::ByteWriter& writer, std::string_view name, size_t width);
// Pads to `size` and gives the bytes.
std::vector<uint8_t> Finish(bytes::ByteWriter& writer, size_t size);

}  // namespace engine::fields
