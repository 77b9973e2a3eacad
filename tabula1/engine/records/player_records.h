#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/seating.h"

namespace engine {

// The largest picture a player may have, in bytes.
constexpr int kMaxPlayerPictureSize = 9999;

}  // namespace engine

// A user's record as the server sends it inside a full-player block (452 bytes). Texts are
// UTF-8 here and Windows-1252 on the wire; each is read within its field.
struct FullPlayerSt {
    static constexpr size_t kSize = 452;

    std::string user_name;
    std::string full_name;
    std::string country;
    int32_t gender = 'M';
    float mp_rating = 0;
    float imp_rating = 0;
    bool tournament_director = false;
    bool privileged = false;
    bool helper = false;
    bool ql_worker = false;
    bool newcomer = false;
    bool teacher = false;
    bool top_player = false;
    bool robot = false;
    int32_t self_desc_level = 'B';
    std::string self_description;
    std::string preferred_system;
    std::string partner_name;
    engine::KibitzMode kibitz_mode = engine::KibitzSeated;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 14, self.user_name);
        io.Text(55, 33, self.full_name);
        io.Text(92, 32, self.country);
        io.I32(124, self.gender);
        io.F32(128, self.mp_rating);
        io.F32(132, self.imp_rating);
        io.Flag(137, self.tournament_director);
        io.Flag(138, self.privileged);
        io.Flag(139, self.helper);
        io.Flag(140, self.ql_worker);
        io.Flag(141, self.newcomer);
        io.Flag(142, self.teacher);
        io.Flag(143, self.top_player);
        io.Flag(144, self.robot);
        io.I32(148, self.self_desc_level);
        io.Text(153, 256, self.self_description);
        io.Text(409, 19, self.preferred_system);
        io.Text(432, 16, self.partner_name);
        io.Enum32(448, self.kibitz_mode);
        io.Bound(self.kibitz_mode, engine::KibitzSeated, engine::KibitzNone, engine::KibitzNone);
    }
    // Reads the record at the start of `record`. False, with the reason in `problem`, when it
    // is short. A kibitz mode outside 0 to 6 reads as KibitzNone.
    static bool Read(std::span<const uint8_t> record, FullPlayerSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// One player of the lobby view (84 bytes); an empty user name marks a free seat. A kibitz mode
// outside 0 to 6 reads as KibitzNone.
struct LobbyPlayerSt {
    static constexpr size_t kSize = 84;

    bool tournament_director = false;
    bool privileged = false;
    bool helper = false;
    bool ql_worker = false;
    bool newcomer = false;
    bool teacher = false;
    std::string user_name;
    bool top_player = false;
    bool robot = false;
    std::string country;
    int32_t gender = 'M';
    std::string partner_name;
    engine::KibitzMode kibitz_mode = engine::KibitzSeated;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Flag(0, self.tournament_director);
        io.Flag(1, self.privileged);
        io.Flag(2, self.helper);
        io.Flag(3, self.ql_worker);
        io.Flag(4, self.newcomer);
        io.Flag(5, self.teacher);
        io.Text(6, 14, self.user_name);
        io.Flag(20, self.top_player);
        io.Flag(21, self.robot);
        io.Text(22, 34, self.country);
        io.I32(56, self.gender);
        io.Text(64, 16, self.partner_name);
        io.Enum32(80, self.kibitz_mode);
        io.Bound(self.kibitz_mode, engine::KibitzSeated, engine::KibitzNone, engine::KibitzNone);
    }
    static bool Read(std::span<const uint8_t> record, LobbyPlayerSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};
