#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logging/logging.h"

// Turns the client's command line, or the launch file it names, into the start-up values:
// user, password, server, room, edition, first action and the room flags. Values are never
// logged.
class CommandLineParser {
  public:
    // A launch file counts up to this many bytes.
    static constexpr size_t kMaxFileBytes = 199;

    explicit CommandLineParser(const Logging& log);

    // Sets every value to its default.
    void Reset();
    // Resets, then reads the launch file named by the first argument when that argument has a
    // file name's shape (longer than four characters, '.' fourth from the end) and names a file
    // that can be opened; otherwise reads the arguments as options. `arguments` begins with the
    // program's name.
    void Parser(const std::vector<std::string>& arguments);
    // Applies every argument after the program's name that begins with '-' or '/'.
    void ParseCmdLine(const std::vector<std::string>& arguments);
    // Applies the tokens of the launch file `path`: its first 199 bytes split at each blank.
    void ParseFile(const std::string& path);
    // Applies one option: its second character is the letter, the rest the value. 0, or -1 for
    // a letter that is no option (and a token of fewer than two characters).
    int ParseArgument(std::string token);

    bool hearts() const { return hearts_ != 0; }
    bool z() const { return z_ != 0; }
    bool spades() const { return spades_ != 0; }
    bool vugraph() const { return vugraph_ != 0; }
    std::string user_name() const { return user_name_; }
    std::string password() const { return password_; }
    std::string server_address() const { return server_address_; }
    std::string first_action() const { return first_action_; }
    uint16_t room_flags() const { return room_flags_; }
    int32_t player_mode() const { return player_mode_; }
    std::string partner_name() const { return partner_name_; }
    std::string offered_version() const { return offered_version_; }
    std::string room_name() const { return room_name_; }
    int16_t o() const { return o_; }
    int16_t i() const { return i_; }
    int16_t c() const { return c_; }
    bool no_single_instance() const { return no_single_instance_ != 0; }

  private:
    uint8_t hearts_ = 0;
    uint8_t z_ = 0;
    uint8_t spades_ = 0;
    uint8_t vugraph_ = 0;
    std::string user_name_;
    std::string password_;
    std::string server_address_;
    std::string first_action_;
    uint16_t room_flags_ = 0;
    int32_t player_mode_ = 1;
    std::string partner_name_;
    std::string offered_version_;
    std::string room_name_;
    int16_t o_ = 1280;
    int16_t i_ = 120;
    int16_t c_ = 3;
    int32_t no_single_instance_ = 0;
    Logging log_;
};

namespace gamehost {

// Whether `argument` has the shape of a launch file's name: longer than four characters with
// '.' fourth from the end.
bool HasLaunchFileShape(const std::string& argument);

}  // namespace gamehost
