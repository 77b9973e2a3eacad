/*
 * Builds a bare message by writing a header of the given type, then padding the payload out to the
 * full size.
 */
#include "tabula1/engine/records/message_fields.h"

#include "wirelink/protocol/base_comm_st.h"

namespace engine::fields {

bytes::ByteWriter StartMessage(int32_t type, size_t size) {
    bytes::ByteWriter writer(size);
    BaseCommSt(type).Write(writer);
    return writer;
}

std::vector<uint8_t> Finish(bytes::ByteWriter& writer, size_t size) {
    writer.PadTo(size);
    return writer.Take();
}

}  // namespace engine::fields
