#include "tabula1/engine/records/message_fields.h"

#include "platform/bytes/codepage.h"
#include "wirelink/protocol/base_comm_st.h"

namespace engine::fields {

std::string TextAt(bytes::ByteReader& reader, size_t offset, size_t width) {
    reader.Seek(offset);
    return bytes::Cp1252ToUtf8(reader.ReadName(width));
}

bytes::ByteWriter StartMessage(int32_t type, size_t size) {
    bytes::ByteWriter writer(size);
    BaseCommSt(type).Write(writer);
    return writer;
}

void WriteName(bytes::ByteWriter& writer, std::string_view name, size_t width) {
    writer.WriteField(bytes::Utf8ToCp1252(name), width);
}

std::vector<uint8_t> Finish(bytes::ByteWriter& writer, size_t size) {
    writer.PadTo(size);
    return writer.Take();
}

}  // namespace engine::fields
