/*
 * Reads and writes a table's options record by handing the record's wire size and the field list
 * in TableOptions::Fields to the shared record helpers.
 */
#include "tabula1/engine/records/table_options.h"

#include "tabula1/engine/rules/record_fields.h"

bool TableOptions::Read(std::span<const uint8_t> base, TableOptions& out, std::string& problem) {
    return engine::records::ReadRecord(base, kWireSize, out, problem,
                                       engine::records::Sized(base, "table options"));
}

void TableOptions::CopyTo(bytes::ByteWriter& writer) const {
    engine::records::WritePart(writer, kWireSize, *this);
}
