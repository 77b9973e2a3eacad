/*
 * Reads and writes the sit-request details, with a second, lenient reader for records that arrive
 * cut short.
 */
#include "tabula1/engine/records/player_for_req_st.h"

#include <algorithm>

#include "tabula1/engine/rules/record_fields.h"

bool PlayerForReqSt::Read(std::span<const uint8_t> record, PlayerForReqSt& out,
                          std::string& problem) {
    return engine::records::ReadRecord(record, kFixedSize, out, problem,
                                       engine::records::Sized(record, "request record"));
}

PlayerForReqSt PlayerForReqSt::ReadWhatFits(std::span<const uint8_t> record) {
    // A short record is zero-padded to 134 bytes, so its missing fields read as zero bytes: empty
    // texts, ratings of 0, and a picture length of 0, which means no picture; any problem Read
    // reports is dropped.
    std::vector<uint8_t> padded(record.begin(), record.end());
    padded.resize(std::max(padded.size(), kFixedSize), 0);
    PlayerForReqSt details;
    std::string problem;
    Read(padded, details, problem);
    return details;
}

void PlayerForReqSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WritePart(writer, kFixedSize, *this);
}
