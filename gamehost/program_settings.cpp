/*
 * Turns the parsed command line into the start-up settings and holds the small rules read from
 * them: whether the desk is used, whether an offered version is newer, the frame's title and the
 * first action.
 */
#include "gamehost/program_settings.h"

#include <clocale>
#include <cstdlib>

#include "gamehost/command_line_parser.h"
#include "platform/bytes/utf8_text.h"

namespace gamehost {

ProgramSettings ProgramSettings::FromParser(const CommandLineParser& parser) {
    ProgramSettings settings;
    settings.user_name = Cut(parser.user_name());
    settings.password = Cut(parser.password());
    settings.server_address = Cut(parser.server_address());
    settings.partner_name = Cut(parser.partner_name());
    settings.room_flags = parser.room_flags();
    std::string room = Cut(parser.room_name());
    // Example: no room and flags 0 give "RoomS1"; room "7" with the tournament flag gives
    // "RoomT7".
    if (room.empty()) {
        room = "1";
    }
    settings.room_name =
        ((settings.room_flags & kTournamentRoomFlag) != 0 ? "RoomT" : "RoomS") + room;
    settings.player_mode = parser.player_mode();
    settings.offered_version = parser.offered_version();
    settings.o = parser.o();
    settings.i = parser.i();
    settings.c = parser.c();
    settings.z = parser.z();
    settings.spades = parser.spades();
    settings.vugraph = parser.vugraph();
    settings.hearts = parser.hearts();
    return settings;
}

std::string ProgramSettings::Cut(const std::string& value) {
    return std::string(bytes::FirstCharacters(value, kMaxValueBytes));
}

bool UsesDesk(uint16_t room_flags, int32_t player_mode) {
    // Example: flags 0x0001 with mode 1 uses the desk; adding the director flag (0x0003) or using
    // mode 2 does not.
    return (room_flags & kTournamentRoomFlag) != 0 && (room_flags & kDirectorFlag) == 0 &&
           player_mode != kKibitzerMode;
}

bool OfferedVersionIsNewer(const std::string& offered) {
    // As `atof` reads it in the C locale: the application takes the user's locale, which may
    // write numbers with a comma.
    static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    // Text that is no number reads as 0, so it is never newer; "9.1" is newer, "9.02" is not.
    return !offered.empty() && strtod_l(offered.c_str(), nullptr, c_numbers) > kProgramVersion;
}

std::string EditionTitle(const ProgramSettings& settings) {
    if (settings.spades) {
        return "Vantrel";
    }
    return settings.hearts ? "Morcaste" : "Quillory";
}

FirstAction FirstAction::Parse(const std::string& action) {
    FirstAction first;
    if (action.empty()) {
        return first;
    }
    switch (action[0]) {
        case 'J':
        case 'j':
            first.kind = Kind::Join;
            break;
        case 'K':
        case 'k':
            first.kind = Kind::Watch;
            break;
        case 'O':
        case 'o':
            first.kind = Kind::Open;
            // Returns before any seat or table is read.
            return first;
        default:
            first.kind = Kind::Other;
            return first;
    }
    size_t next = 1;
    // DecodeCharacter moves next past the seat's character whatever its letter, so "Jn3" gives
    // seat 0 and table "3".
    const char32_t seat = next < action.size() ? bytes::DecodeCharacter(action, next) : U'\0';
    switch (seat) {
        case 'E':
        case 'e':
            first.seat = 1;
            break;
        case 'S':
        case 's':
            first.seat = 2;
            break;
        case 'W':
        case 'w':
            first.seat = 3;
            break;
        default:
            first.seat = 0;
    }
    // Example: "JE5" gives Join, seat 1, table "5"; a lone "k" gives Watch, seat 0, table "1".
    first.table_name = action.substr(next);
    if (first.table_name.empty()) {
        first.table_name = "1";
    }
    return first;
}

}  // namespace gamehost
