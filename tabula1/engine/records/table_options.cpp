#include "tabula1/engine/records/table_options.h"

#include <algorithm>

#include "platform/bytes/byte_writer.h"
#include "platform/bytes/codepage.h"
#include "tabula1/engine/records/message_fields.h"

namespace {

constexpr size_t kKindOffset = 44;

}  // namespace

bool TableOptions::Read(std::span<const uint8_t> base, TableOptions& out) {
    bytes::ByteReader reader(base);
    TableOptions read;
    read.kind_ = fields::I32At(reader, kKindOffset);
    read.rated_ = fields::FlagAt(reader, 48);
    read.carried_byte1_ = reader.ReadU8();
    read.table_note_ = fields::TextAt(reader, 50, kNoteWidth);
    read.carried_byte2_ = reader.ReadU8();
    read.carried_int_ = fields::I32At(reader, 56);
    read.carried_byte3_ = reader.ReadU8();
    read.rubber_ = reader.ReadU8() != 0;
    if (!reader.ok()) {
        return false;
    }
    out = std::move(read);
    return true;
}

bool TableOptions::CopyTo(std::span<uint8_t> base) const {
    if (base.size() < kWireSize) {
        return false;
    }
    bytes::ByteWriter writer(kWireSize - kKindOffset);
    writer.WriteI32(kind_).WriteU8(rated_ ? 1 : 0).WriteU8(carried_byte1_);
    fields::WriteName(writer, table_note_, kNoteWidth);
    writer.WriteU8(carried_byte2_).Pad(1).WriteI32(carried_int_).WriteU8(carried_byte3_);
    writer.WriteU8(rubber_ ? 1 : 0);
    std::copy(writer.data().begin(), writer.data().end(), base.begin() + kKindOffset);
    return true;
}
