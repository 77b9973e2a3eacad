#include "tabula1/engine/rules/board_info_st.h"

#include "platform/bytes/codepage.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_reading.h"

bool BoardInfoSt::Read(bytes::ByteReader& reader, BoardInfoSt& out, std::string& problem) {
    const size_t base = reader.offset();
    if (!reader.Has(kSize)) {
        problem = "board record is short";
        return false;
    }
    BoardInfoSt record;
    record.board_number = reader.ReadI32();
    record.board_id = reader.ReadI32();
    record.commentary = bytes::Cp1252ToUtf8(reader.ReadName(kCommentarySize));
    record.second_text = bytes::Cp1252ToUtf8(reader.ReadName(kSecondTextSize));
    for (int32_t& value : record.kept) {
        value = reader.ReadI32();
    }
    record.scoring_mode = reader.ReadI32();
    reader.Seek(base + 332);
    if (!HandCardsSt::ReadSeats(reader, record.hands, problem)) {
        return false;
    }
    record.vulnerability_given = reader.ReadI32();
    record.kept_608 = reader.ReadI32();
    record.vulnerability = reader.ReadI32();
    record.vulnerability_flag = reader.ReadU8();
    reader.Seek(base + kSize);
    return AcceptRecord(reader, record, out, problem, "board record");
}

bool BoardInfoSt::Read(std::span<const uint8_t> data, size_t offset, BoardInfoSt& out,
                       Logging& log) {
    bytes::ByteReader reader(data);
    std::string problem = "board record is short";
    if (!reader.Seek(offset) || !Read(reader, out, problem)) {
        log << DebugError << "Read - Refused board record: " << problem << Print();
        return false;
    }
    return true;
}

std::string BoardInfoSt::Problem() const {
    for (size_t seat = 0; seat < hands.size(); ++seat) {
        std::string problem = hands[seat].Problem();
        if (!problem.empty()) {
            return std::string(DirectionName(static_cast<int32_t>(seat))) + " " + problem;
        }
    }
    if (HasVulnerability() && (vulnerability < 0 || vulnerability > 3)) {
        return "vulnerability " + std::to_string(vulnerability) + " out of range";
    }
    return {};
}
