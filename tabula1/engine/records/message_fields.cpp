#include "tabula1/engine/records/message_fields.h"

#include "platform/bytes/codepage.h"
#include "wirelink/protocol/base_comm_st.h"

namespace fields {

int32_t I32At(bytes::ByteReader& reader, size_t offset) {
    reader.Seek(offset);
    return reader.ReadI32();
}

int16_t I16At(bytes::ByteReader& reader, size_t offset) {
    reader.Seek(offset);
    return reader.ReadI16();
}

bool FlagAt(bytes::ByteReader& reader, size_t offset) {
    reader.Seek(offset);
    return reader.ReadU8() != 0;
}

double DoubleAt(bytes::ByteReader& reader, size_t offset) {
    reader.Seek(offset);
    return reader.ReadF64();
}

size_t CountAt(bytes::ByteReader& reader, size_t offset) {
    const int32_t count = I32At(reader, offset);
    return count > 0 ? static_cast<size_t>(count) : 0;
}

std::string TextAt(bytes::ByteReader& reader, size_t offset, size_t width) {
    reader.Seek(offset);
    return bytes::Cp1252ToUtf8(reader.ReadName(width));
}

bool ReadPicture(bytes::ByteReader& reader, int32_t length, size_t max, std::vector<uint8_t>& out,
                 std::string& problem) {
    if (length < 0 || static_cast<size_t>(length) > max ||
        !reader.Has(static_cast<size_t>(length))) {
        problem = "picture of " + std::to_string(length) + " bytes does not fit the message";
        return false;
    }
    out.resize(static_cast<size_t>(length));
    reader.ReadBytes(out.data(), out.size());
    return true;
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

}  // namespace fields
