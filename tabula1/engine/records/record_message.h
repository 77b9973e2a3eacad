#pragma once

#include <cstdint>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "wirelink/protocol/base_comm_st.h"

namespace engine::records {

// A whole message of `type`: a zero header, then the record.
template <typename Record>
std::vector<uint8_t> Message(int32_t type, const Record& record) {
    bytes::ByteWriter writer;
    BaseCommSt(type).Write(writer);
    record.Write(writer);
    return writer.Take();
}

}  // namespace engine::records
