#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tabula1/engine/records/list_reader.h"

// The view-lobby message 423: counts of players and tables at 124 and 128, then from 136 the
// players (84 bytes each) and the tables (448 bytes each). The reader keeps its own copy of
// what the counts cover, so it may outlive the received message.
class LobbyInfoReader : public ListReader {
  public:
    static constexpr size_t kPlayersOffset = 136;
    static constexpr size_t kPlayerSize = 84;
    static constexpr size_t kTableSize = 448;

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
    Logging log_;
};
