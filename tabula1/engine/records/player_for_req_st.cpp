#include "tabula1/engine/records/player_for_req_st.h"

#include "tabula1/engine/rules/record_fields.h"

bool PlayerForReqSt::Read(std::span<const uint8_t> record, PlayerForReqSt& out,
                          std::string& problem) {
    return engine::records::ReadRecord(record, kFixedSize, out, problem,
                                       engine::records::Sized(record, "request record"));
}

void PlayerForReqSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WritePart(writer, kFixedSize, *this);
}
