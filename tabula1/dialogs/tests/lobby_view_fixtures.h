/*
 * Builds serialized lobby messages for the lobby view tests. Players and tables are first filled
 * in as records. Entry serializes each one into a fixed-size slot. LobbyMessage writes the message
 * type, pads, and appends the lobby body. Room builds on these to stage a large, varied room for
 * the widget tests.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/lobby_table_st.h"
#include "wirelink/protocol/message_type.h"

// Room views (message 423) for the view-lobby dialog and the table's lobby view.
namespace dialogs_test {

// Only the name is required; a caller that leaves out the rest gets a plain male watcher-less
// player from Norway. The gender is stored as its character code.
inline LobbyPlayerSt LobbyPlayer(const std::string& name,
                                 engine::KibitzMode mode = engine::KibitzNone, int32_t gender = 'M',
                                 const std::string& country = "Norway") {
    LobbyPlayerSt player;
    player.user_name = name;
    player.kibitz_mode = mode;
    player.gender = gender;
    player.country = country;
    return player;
}

// A table whose seats North to West hold these players ("" for an empty seat).
inline LobbyTableSt LobbyTable(const std::string& name, const std::array<std::string, 4>& seats) {
    LobbyTableSt table;
    table.table_name = name;
    for (size_t seat = 0; seat < seats.size(); ++seat) {
        if (!seats[seat].empty()) {
            table.seats[seat] = LobbyPlayer(seats[seat], engine::KibitzSeated);
        }
    }
    return table;
}

// Serializes the record and copies it into a zeroed N-byte slot. Longer output is cut at N bytes
// and shorter output leaves trailing zeros, so every entry has the same width whatever the record
// writes.
template <typename Record, size_t N>
std::array<uint8_t, N> Entry(const Record& record) {
    bytes::ByteWriter writer;
    record.Write(writer);
    std::array<uint8_t, N> entry{};
    std::copy_n(writer.data().begin(), std::min(N, writer.size()), entry.begin());
    return entry;
}

// Message 423 with the players and then the tables, in this order.
inline std::vector<uint8_t> LobbyMessage(const std::vector<LobbyPlayerSt>& players,
                                         const std::vector<LobbyTableSt>& tables) {
    LobbyInfoSt lobby;
    for (const LobbyPlayerSt& player : players) {
        lobby.players.push_back(Entry<LobbyPlayerSt, LobbyInfoSt::kPlayerSize>(player));
    }
    for (const LobbyTableSt& table : tables) {
        lobby.tables.push_back(Entry<LobbyTableSt, LobbyInfoSt::kTableSize>(table));
    }
    bytes::ByteWriter writer;
    // The header is the message type followed by padding up to 41 bytes; the lobby body starts
    // after it.
    writer.WriteI32(FuncTableC_AcceptFullInfoLobby).PadTo(41);
    lobby.Write(writer);
    return writer.Take();
}

// A busy room: twenty tables named "1-1" to "1-20" with three or four players each, a pending
// join now and then, notes, rubber and team tables, and watchers beside them.
inline std::vector<uint8_t> Room() {
    const char* names[] = {"alice", "bernard", "chen",    "dorota", "emile", "fatima", "gustav",
                           "hanna", "ivo",     "jasmin",  "kofi",   "lucia", "marek",  "nadia",
                           "oskar", "priya",   "quentin", "rosa",   "sven",  "tamar",  "ulrich",
                           "vera",  "wendell", "xenia",   "yusuf",  "zofia", "anders", "beatriz",
                           "cyril", "dagny",   "eamon",   "freya",  "goran", "hilde",  "ilse",
                           "jonas", "kalani",  "leif",    "mirela", "noor"};
    const char* countries[] = {"Norway", "Poland", "Chile", "Kenya", "Japan", "Canada"};
    std::vector<LobbyPlayerSt> players;
    std::vector<LobbyTableSt> tables;
    // Counts seated players across all tables; it picks each player's name, gender, country and
    // flags.
    int used = 0;
    for (int n = 0; n < 20; ++n) {
        LobbyTableSt table;
        table.table_name = "1-" + std::to_string(n + 1);
        table.kibitzer_count = (n * 7) % 5;
        table.game_state = n % 3;
        table.options.SetRated(n % 3 != 1);
        table.options.SetRubber(n % 7 == 2);
        table.options.SetKind(n % 9 == 4 ? 3 : 0);
        if (n == 11) {
            table.options.SetTableNote("slow");
        }
        for (size_t seat = 0; seat < 4; ++seat) {
            // A table skips one seat when n mod 6 is 2 to 5 and none when it is 0 or 1. That gives
            // eight full tables and twelve of three: 32 + 36 = 68 seated. Only n = 4, 8 and 16
            // mark the skipped seat as a pending join.
            if ((n + static_cast<int>(seat)) % 6 == 5) {
                table.join_pending[seat] = n % 4 == 0;
                continue;
            }
            std::string name = names[used % 40];
            // From the 41st player on, names repeat with a suffix, e.g. used = 40 gives "alice_2",
            // so no two seated names clash.
            if (used >= 40) {
                name += "_" + std::to_string(used / 40 + 1);
            }
            LobbyPlayerSt player = LobbyPlayer(name, engine::KibitzSeated,
                                               used % 3 == 1 ? 'F' : 'M', countries[used % 6]);
            // used runs 0 to 67, so used = 16, 33, 50 and 67 make four robots.
            player.robot = used % 17 == 16;
            player.top_player = used % 11 == 3;
            player.teacher = used == 12;
            player.helper = used == 20;
            player.newcomer = used % 13 == 7;
            table.seats[seat] = player;
            players.push_back(player);
            ++used;
        }
        tables.push_back(table);
    }
    // Watchers sit at no table; every third one, from the first, watches all.
    for (int watcher = 0; watcher < 12; ++watcher) {
        players.push_back(LobbyPlayer("watcher" + std::to_string(watcher + 1),
                                      watcher % 3 == 0 ? engine::KibitzAll : engine::KibitzNone,
                                      watcher % 2 == 0 ? 'F' : 'M', countries[watcher % 6]));
    }
    return LobbyMessage(players, tables);
}

}  // namespace dialogs_test
