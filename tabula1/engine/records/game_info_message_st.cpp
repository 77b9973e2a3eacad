/*
 * Converts calls between BidSeq and the 93-byte CallSt rows, and reads and writes the game-state
 * message with a fixed part of 1970 bytes. Fields runs this conversion on both reading and
 * writing.
 */
#include "tabula1/engine/records/game_info_message_st.h"

std::vector<CallSt> CallSt::From(const std::vector<BidSeq>& calls) {
    std::vector<CallSt> rows;
    rows.reserve(calls.size());
    for (const BidSeq& call : calls) {
        rows.push_back({call.GetBid(), call.GetLevel(), call.IsAlerted(), call.GetBoardID(),
                        call.GetExplanation()});
    }
    return rows;
}

std::vector<BidSeq> CallSt::To(const std::vector<CallSt>& calls) {
    std::vector<BidSeq> seqs(calls.size());
    for (size_t index = 0; index < calls.size(); ++index) {
        const CallSt& call = calls[index];
        // Set takes the explanation before the board identifier, which is not the order the fields
        // have in the row.
        seqs[index].Set(call.bid, call.level, call.alert, call.explanation, call.board_id);
    }
    return seqs;
}

bool GameInfoMessageSt::Read(std::span<const uint8_t> message, GameInfoMessageSt& out,
                             std::string& problem) {
    return engine::records::ReadRecord(message, kFixedSize, out, problem, "record");
}

void GameInfoMessageSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kFixedSize, *this);
}
