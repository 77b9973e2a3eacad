/*
 * Reads and appends the 620-byte board record by passing its size to the shared record helpers,
 * labelling it "board record" when reading.
 */
#include "tabula1/engine/rules/board_info_st.h"

#include "tabula1/engine/rules/record_fields.h"

bool BoardInfoSt::Read(std::span<const uint8_t> data, BoardInfoSt& out, std::string& problem) {
    return engine::records::ReadRecord(data, kSize, out, problem, "board record");
}

void BoardInfoSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WritePart(writer, kSize, *this);
}
