/*
 * Gives the full-player and lobby-player records their Read and Write through the shared record
 * helpers, with each read checked against the record's own size.
 */
#include "tabula1/engine/records/player_records.h"

#include "tabula1/engine/rules/record_fields.h"

bool FullPlayerSt::Read(std::span<const uint8_t> record, FullPlayerSt& out, std::string& problem) {
    // A record shorter than 452 bytes is refused, and the label names it in `problem`.
    return engine::records::ReadRecord(record, kSize, out, problem, "player record");
}

void FullPlayerSt::Write(bytes::ByteWriter& writer) const {
    // Written with WritePart, the same as the 84-byte lobby player below.
    engine::records::WritePart(writer, kSize, *this);
}

bool LobbyPlayerSt::Read(std::span<const uint8_t> record, LobbyPlayerSt& out,
                         std::string& problem) {
    return engine::records::ReadRecord(record, kSize, out, problem, "lobby player record");
}

void LobbyPlayerSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WritePart(writer, kSize, *this);
}
