#include "tabula1/engine/records/player_for_req_st.h"

#include "tabula1/engine/records/message_fields.h"

bool PlayerForReqSt::Read(std::span<const uint8_t> record, PlayerForReqSt& out,
                          std::string& problem) {
    bytes::ByteReader reader(record);
    PlayerForReqSt read;
    read.preferred_system = fields::TextAt(reader, 0, 16);
    read.self_description = fields::TextAt(reader, 16, 51);
    read.self_desc_level = fields::I32At(reader, 67);
    read.mp_rating = fields::I32At(reader, 71);
    read.imp_rating = fields::I32At(reader, 75);
    read.full_name = fields::TextAt(reader, 79, 30);
    read.country = fields::TextAt(reader, 109, 20);
    read.auto_accept = fields::FlagAt(reader, 129);
    const int32_t length = fields::I32At(reader, 130);
    if (!reader.ok()) {
        problem = "request record of " + std::to_string(record.size()) + " bytes is short";
        return false;
    }
    if (!fields::ReadPicture(reader, length, record.size(), read.picture, problem)) {
        return false;
    }
    out = std::move(read);
    return true;
}
