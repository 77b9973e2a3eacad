/*
 * Reads message 423 through LobbyInfoSt, then keeps its player and table arrays as byte views over
 * a private copy.
 */
#include "tabula1/engine/records/lobby_info_reader.h"

bool LobbyInfoSt::Read(std::span<const uint8_t> message, LobbyInfoSt& out, std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem,
                                       engine::records::Sized(message, "message"));
}

void LobbyInfoSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

// When the read is refused, the lists stay empty and both counts stay 0.
LobbyInfoReader::LobbyInfoReader(std::span<const uint8_t> message) {
    LobbyInfoSt lobby;
    std::string problem;
    if (!LobbyInfoSt::Read(message, lobby, problem)) {
        Refuse(std::move(problem));
        return;
    }
    const size_t players = lobby.players.size() * kPlayerSize;
    const size_t tables = lobby.tables.size() * kTableSize;
    // Copies only up to the last counted entry: 2 players and 1 table keep 136 + 168 + 448 = 752
    // bytes. first_ and second_ point into copy_, so copy_ must not be reassigned or resized after
    // this.
    copy_.assign(message.begin(),
                 message.begin() + static_cast<std::ptrdiff_t>(kPlayersOffset + players + tables));
    player_count_ = static_cast<int>(lobby.players.size());
    table_count_ = static_cast<int>(lobby.tables.size());
    const std::span<const uint8_t> copy(copy_);
    first_ = copy.subspan(kPlayersOffset, players);
    second_ = copy.subspan(kPlayersOffset + players, tables);
}

std::span<const uint8_t> LobbyInfoReader::GetPlayerEntry(int index) const {
    return Entry(first_, kPlayerSize, index);
}

std::span<const uint8_t> LobbyInfoReader::GetTableEntry(int index) const {
    return Entry(second_, kTableSize, index);
}
