#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/seating.h"

// The largest picture a player may have, in bytes.
constexpr int kMaxPlayerPictureSize = 9999;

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
    KibitzMode kibitz_mode = KibitzSeated;

    // Reads the record at the start of `record`. False, with the reason in `problem`, when it
    // is short or its kibitz mode is out of range.
    static bool Read(std::span<const uint8_t> record, FullPlayerSt& out, std::string& problem);
    std::string Problem() const;
};

// One player of the lobby view (84 bytes); an empty user name marks a free seat.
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
    KibitzMode kibitz_mode = KibitzSeated;

    static bool Read(std::span<const uint8_t> record, LobbyPlayerSt& out, std::string& problem);
    std::string Problem() const;
};

// True for the modes a record may carry, 0 to 6.
bool IsKibitzMode(int32_t mode);
