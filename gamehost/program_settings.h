#pragma once

#include <cstdint>
#include <string>

class CommandLineParser;

namespace gamehost {

// The client's own version and its form in captions.
inline constexpr double kProgramVersion = 9.02;
inline constexpr const char* kProgramVersionText = "9.02";

// The start-up values the event routing passes on, copied once from the command line. The
// password is kept in memory only.
struct ProgramSettings {
    static constexpr size_t kMaxValueBytes = 50;

    std::string user_name;
    std::string password;
    std::string server_address;
    std::string partner_name;
    // "RoomT" (tournament room) or "RoomS", then the room's name ("1" when none was given).
    std::string room_name;
    // Replaced by every event of the room or desk that opens a table.
    uint16_t room_flags = 0;
    int32_t player_mode = 1;
    std::string offered_version;
    int16_t o = 1280;
    int16_t i = 120;
    int16_t c = 3;
    bool z = false;
    // The flags as the command line gives them, both games included: the room and the table
    // take each.
    bool spades = false;
    bool vugraph = false;
    bool hearts = false;

    static ProgramSettings FromParser(const CommandLineParser& parser);
    // A value cut to its first 50 bytes of Windows-1252 (50 characters).
    static std::string Cut(const std::string& value);
};

inline constexpr uint16_t kTournamentRoomFlag = 0x0001;
inline constexpr uint16_t kDirectorFlag = 0x0002;
inline constexpr int32_t kKibitzerMode = 2;

// The desk is shown to a tournament room's player who is no director; everybody else sees the
// room.
bool UsesDesk(uint16_t room_flags, int32_t player_mode);

// Whether the version the web site offers is newer than the program's (0 for no number).
bool OfferedVersionIsNewer(const std::string& offered);

// The frame's title: the spades edition's name, else the hearts edition's, else the bridge's.
std::string EditionTitle(const ProgramSettings& settings);

// The first action of the command line (option c).
struct FirstAction {
    enum class Kind { None, Join, Watch, Open, Other };
    Kind kind = Kind::None;
    std::string table_name;
    int16_t seat = 0;

    // "J" or "K" (either case), the seat's letter and the table's name ("1" when empty), each a
    // character however many bytes it takes; "O" opens a table; any other text opens nothing.
    static FirstAction Parse(const std::string& action);
};

}  // namespace gamehost
