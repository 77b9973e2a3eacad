#pragma once

#include <array>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/options_dialogs.h"

// Which options the Options button opens for the user's role at the table.
namespace table {

enum class OptionsRole { kNothing, kKibitzer, kDirector, kTeacherMenu, kHost, kPlayer };

// What the choice reads of the table. A kibitz mode is 0 seated, 1 to 4 watching North to West,
// 5 all, 6 neither yet.
struct RoleFacts {
    int kibitz_mode = 0;
    bool tournament = false;
    bool director = false;
    bool money = false;
    bool teacher = false;
    // The player mode given to the table when it opened.
    int player_mode = 0;
    // The user is seated at North; North's seat holds a player, and that player is a robot.
    bool seated_north = false;
    bool north_taken = false;
    bool robot_at_north = false;
};

// The first matching rule decides: a watcher who is neither director nor teacher gets the
// kibitzer's options (in a tournament room only with player mode 2); the director of a
// tournament room the director's; the teacher the teacher's menu; outside tournament, teaching
// and money rooms the user at North, or anyone while North is empty, the host's; anyone while a
// robot sits at North the host's; everyone else the player's.
OptionsRole OptionsRoleOf(const RoleFacts& facts);

// The removal list of the host's dialog: each kibitzer by name, then each seated player but the
// host, who sits at `own` (North, or any seat while North is empty), as "<direction> - <name>".
// Empty names are left out.
std::vector<dialogs::RemovalEntry> HostRemovalEntries(const std::vector<std::string>& kibitzers,
                                                      const std::array<std::string, 4>& players,
                                                      Direction own);
// The director's list: the seated players of North to West, as above.
std::vector<dialogs::RemovalEntry> DirectorRemovalEntries(
    const std::array<std::string, 4>& players);

}  // namespace table
