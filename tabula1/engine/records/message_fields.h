#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bytes/byte_writer.h"

// Loose helpers the loopback server's tests build bare messages with; every message's text is
// read and written through its record (record_fields.h), where it changes code page.
namespace engine::fields {

// A message of `type` with a zero header, ready for the payload from byte 41.
bytes::ByteWriter StartMessage(int32_t type, size_t size);
// Pads to `size` and gives the bytes.
std::vector<uint8_t> Finish(bytes::ByteWriter& writer, size_t size);

}  // namespace engine::fields
