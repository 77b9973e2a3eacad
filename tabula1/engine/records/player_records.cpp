#include "tabula1/engine/records/player_records.h"

#include <algorithm>

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/record_reading.h"

namespace {

using fields::FlagAt;
using fields::I32At;
using fields::TextAt;

std::string KibitzModeProblem(int32_t mode) {
    return IsKibitzMode(mode) ? std::string()
                              : "kibitz mode " + std::to_string(mode) + " out of range";
}

}  // namespace

bool IsKibitzMode(int32_t mode) {
    return mode >= KibitzSeated && mode <= KibitzNone;
}

bool FullPlayerSt::Read(std::span<const uint8_t> record, FullPlayerSt& out, std::string& problem) {
    bytes::ByteReader reader(record.first(std::min(record.size(), kSize)));
    FullPlayerSt read;
    read.user_name = TextAt(reader, 41, 14);
    read.full_name = TextAt(reader, 55, 33);
    read.country = TextAt(reader, 92, 32);
    read.gender = I32At(reader, 124);
    reader.Seek(128);
    read.mp_rating = reader.ReadF32();
    read.imp_rating = reader.ReadF32();
    read.tournament_director = FlagAt(reader, 137);
    read.privileged = FlagAt(reader, 138);
    read.helper = FlagAt(reader, 139);
    read.ql_worker = FlagAt(reader, 140);
    read.newcomer = FlagAt(reader, 141);
    read.teacher = FlagAt(reader, 142);
    read.top_player = FlagAt(reader, 143);
    read.robot = FlagAt(reader, 144);
    read.self_desc_level = I32At(reader, 148);
    read.self_description = TextAt(reader, 153, 256);
    read.preferred_system = TextAt(reader, 409, 19);
    read.partner_name = TextAt(reader, 432, 16);
    read.kibitz_mode = static_cast<KibitzMode>(I32At(reader, 448));
    return AcceptRecord(reader, read, out, problem, "player record");
}

std::string FullPlayerSt::Problem() const {
    return KibitzModeProblem(kibitz_mode);
}

bool LobbyPlayerSt::Read(std::span<const uint8_t> record, LobbyPlayerSt& out,
                         std::string& problem) {
    bytes::ByteReader reader(record.first(std::min(record.size(), kSize)));
    LobbyPlayerSt read;
    read.tournament_director = FlagAt(reader, 0);
    read.privileged = FlagAt(reader, 1);
    read.helper = FlagAt(reader, 2);
    read.ql_worker = FlagAt(reader, 3);
    read.newcomer = FlagAt(reader, 4);
    read.teacher = FlagAt(reader, 5);
    read.user_name = TextAt(reader, 6, 14);
    read.top_player = FlagAt(reader, 20);
    read.robot = FlagAt(reader, 21);
    read.country = TextAt(reader, 22, 34);
    read.gender = I32At(reader, 56);
    read.partner_name = TextAt(reader, 64, 16);
    read.kibitz_mode = static_cast<KibitzMode>(I32At(reader, 80));
    return AcceptRecord(reader, read, out, problem, "lobby player record");
}

std::string LobbyPlayerSt::Problem() const {
    return KibitzModeProblem(kibitz_mode);
}
