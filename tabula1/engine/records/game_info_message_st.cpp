#include "tabula1/engine/records/game_info_message_st.h"

#include "platform/bytes/codepage.h"
#include "tabula1/engine/rules/direction.h"

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

std::string CheckAdjustedScore(const GameInfoMessageSt& record) {
    if (!IsValidAdjustment(record.adjusted_declarer, record.adjusted_contract)) {
        return "adjusted score out of range";
    }
    return {};
}

bool ReadCall(bytes::ByteReader& reader, BidSeq& out, std::string& problem) {
    const int32_t bid = reader.ReadI32();
    const int32_t level = reader.ReadI32();
    const bool alert = reader.ReadU8() != 0;
    const int32_t board_id = reader.ReadI32();
    std::string explanation =
        bytes::Cp1252ToUtf8(reader.ReadName(GameInfoMessageSt::kExplanationSize));
    if (!InRange(bid, engine::kCallPass, engine::kCallNone) || !InRange(level, 0, 14)) {
        problem =
            "call " + std::to_string(bid) + " level " + std::to_string(level) + " out of range";
        return false;
    }
    out.Set(bid, level, alert, std::move(explanation), board_id);
    return true;
}

// Everything after the header; false with the reason in `problem`.
bool ReadBody(bytes::ByteReader& reader, GameInfoMessageSt& record, std::string& problem) {
    record.message_type = reader.ReadI32();
    reader.Seek(1966);
    const int32_t count = reader.ReadI32();
    if (!reader.ok()) {
        problem = "record is short";
        return false;
    }
    const size_t room =
        (reader.size() - GameInfoMessageSt::kFixedSize) / GameInfoMessageSt::kCallSize;
    if (count < 0 || static_cast<size_t>(count) > room) {
        problem = "call count " + std::to_string(count) + " does not fit";
        return false;
    }
    reader.Seek(GameInfoMessageSt::kHeaderSize);
    if (!BoardInfoSt::Read(reader, record.board, problem)) {
        return false;
    }
    if (!HandCardsSt::ReadSeats(reader, record.hands, problem)) {
        return false;
    }
    record.dummy = reader.ReadI32();
    record.lead_suit = reader.ReadI32();
    if (!InRange(record.dummy, -1, West) || !InRange(record.lead_suit, 0, 4)) {
        problem = "dummy or lead suit out of range";
        return false;
    }
    if (!PlayRecord::Read(reader, record.play, problem)) {
        return false;
    }
    for (int16_t& tricks : record.tricks_by_seat) {
        tricks = reader.ReadI16();
        if (!InRange(tricks, 0, 13)) {
            problem = "tricks by seat out of range";
            return false;
        }
    }
    record.suit_broken = reader.ReadU8() != 0;
    reader.Seek(1690);
    record.has_adjusted_score = reader.ReadU8() != 0;
    record.adjusted_declarer = reader.ReadI32();
    record.adjusted_contract.tricks = reader.ReadI32();
    record.adjusted_contract.level = reader.ReadI32();
    record.adjusted_contract.strain = reader.ReadI32();
    record.adjusted_contract.doubling = reader.ReadI32();
    record.adjusted_comment = bytes::Cp1252ToUtf8(reader.ReadName(GameInfoMessageSt::kCommentSize));
    if (record.has_adjusted_score) {
        problem = CheckAdjustedScore(record);
        if (!problem.empty()) {
            return false;
        }
    }
    reader.Seek(GameInfoMessageSt::kFixedSize);
    record.calls.resize(static_cast<size_t>(count));
    for (BidSeq& call : record.calls) {
        if (!ReadCall(reader, call, problem)) {
            return false;
        }
    }
    if (!reader.ok()) {
        problem = "record is short";
        return false;
    }
    return true;
}

}  // namespace

bool GameInfoMessageSt::Read(std::span<const uint8_t> message, GameInfoMessageSt& out,
                             Logging& log) {
    bytes::ByteReader reader(message);
    GameInfoMessageSt record;
    std::string problem;
    if (message.size() < kFixedSize) {
        problem = "record is short";
    } else if (ReadBody(reader, record, problem)) {
        out = std::move(record);
        return true;
    }
    log << DebugError << "Read - Refused game state record of "
        << static_cast<unsigned long>(message.size()) << " bytes: " << problem << Print();
    return false;
}
