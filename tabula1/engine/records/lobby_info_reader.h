#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/list_reader.h"
#include "tabula1/engine/rules/record_fields.h"

// The view-lobby message 423: counts of players and tables at 124 and 128, then from 136 the
// players (84 bytes each) and the tables (448 bytes each), as many as the message holds, kept
// as the bytes the lobby view reads. The tables follow every player counted.
struct LobbyInfoSt {
    static constexpr size_t kSize = 136;
    static constexpr size_t kPlayerSize = 84;
    static constexpr size_t kTableSize = 448;

    std::vector<std::array<uint8_t, kPlayerSize>> players;
    std::vector<std::array<uint8_t, kTableSize>> tables;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Rows(engine::records::CountedRows{124, kSize, kPlayerSize}, self.players);
        io.Rows(engine::records::CountedRows{128, kSize + self.players.size() * kPlayerSize,
                                             kTableSize},
                self.tables);
    }
    static bool Read(std::span<const uint8_t> message, LobbyInfoSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// The reader over message 423. It keeps its own copy of what the counts cover, so it may outlive
// the received message.
class LobbyInfoReader : public ListReader {
  public:
    static constexpr size_t kPlayersOffset = LobbyInfoSt::kSize;
    static constexpr size_t kPlayerSize = LobbyInfoSt::kPlayerSize;
    static constexpr size_t kTableSize = LobbyInfoSt::kTableSize;

    explicit LobbyInfoReader(std::span<const uint8_t> message);

    int GetPlayerCount() const { return player_count_; }
    int GetTableCount() const { return table_count_; }
    // The 84-byte player entry or the 448-byte table entry `index`; empty past the count.
    std::span<const uint8_t> GetPlayerEntry(int index) const;
    std::span<const uint8_t> GetTableEntry(int index) const;
    // The kept copy: the message up to the end of its tables.
    std::span<const uint8_t> GetMessage() const { return copy_; }

  private:
    std::vector<uint8_t> copy_;
    int player_count_ = 0;
    int table_count_ = 0;
};
