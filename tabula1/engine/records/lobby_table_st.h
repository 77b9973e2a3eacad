#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/records/table_options.h"
#include "tabula1/engine/rules/record_fields.h"

// One table of the lobby view (448 bytes): name, options, kibitzer count, the four seats'
// players with their pending joins, section and game state.
struct LobbyTableSt {
    static constexpr size_t kSize = 448;
    static constexpr size_t kOptionsOffset = 16;

    std::string table_name;
    TableOptions options;
    int32_t carried_value = 0;
    int32_t kibitzer_count = 0;
    std::array<LobbyPlayerSt, 4> seats;
    std::array<bool, 4> join_pending{};
    std::string section_name;
    int32_t game_state = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(0, 16, self.table_name);
        io.Part(kOptionsOffset, self.options);
        io.I32(80, self.carried_value);
        io.I32(84, self.kibitzer_count);
        for (size_t seat = 0; seat < self.seats.size(); ++seat) {
            io.Part(88 + seat * LobbyPlayerSt::kSize, self.seats[seat]);
            io.Flag(424 + seat, self.join_pending[seat]);
        }
        io.Text(428, 16, self.section_name);
        io.I32(444, self.game_state);
    }
    // Reads the entry at the start of `entry`; false, with the reason, when it is short or a
    // seat's record fails its checks.
    static bool Read(std::span<const uint8_t> entry, LobbyTableSt& out, std::string& problem) {
        return engine::records::ReadRecord(entry, kSize, out, problem,
                                           engine::records::Sized(entry, "lobby table entry"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WritePart(writer, kSize, *this);
    }
};
