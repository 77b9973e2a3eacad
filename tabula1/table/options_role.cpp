/*
 * Chooses which options the Options button offers from a RoleFacts snapshot, and builds the
 * removal lists of the host's and director's dialogs. OptionsRoleOf tests its rules in a fixed
 * order, so a fact counts only when no earlier rule matched. The list builders turn the names from
 * OptionsPart::SeatedNames into entries whose direction is what ApplyRemoval ejects by.
 */
#include "tabula1/table/options_role.h"

#include "tabula1/engine/rules/direction.h"

namespace table {

namespace {

constexpr int kSeated = 0;
// The player mode of a tournament kibitzer who may open the options.
constexpr int kWatchingPlayerMode = 2;

// "East - bob": a seat's entry in the removal lists.
dialogs::RemovalEntry SeatEntry(Direction direction, const std::string& name) {
    // Label, seat and an empty kibitzer name: the seat, not the label, identifies a player.
    return {std::string(DirectionName(direction)) + " - " + name, direction, ""};
}

}  // namespace

OptionsRole OptionsRoleOf(const RoleFacts& facts) {
    // Example: a watcher in kibitz mode 3 in a tournament room gets kNothing with player mode 1
    // and kKibitzer with player mode 2; a watching director or teacher falls through to the rules
    // below.
    if (facts.kibitz_mode != kSeated && !facts.director && !facts.teacher) {
        if (facts.tournament && facts.player_mode != kWatchingPlayerMode) {
            return OptionsRole::kNothing;
        }
        return OptionsRole::kKibitzer;
    }
    if (facts.tournament && facts.director) {
        return OptionsRole::kDirector;
    }
    if (facts.teacher) {
        return OptionsRole::kTeacherMenu;
    }
    // Example: a user seated at East in a casual room with North empty is the host; with North
    // taken by a person, East is a player.
    if (!facts.tournament && !facts.money && (facts.seated_north || !facts.north_taken)) {
        return OptionsRole::kHost;
    }
    // Reached also in tournament and money rooms, so a robot at North makes a non-director the
    // host there too.
    if (facts.robot_at_north) {
        return OptionsRole::kHost;
    }
    return OptionsRole::kPlayer;
}

std::vector<dialogs::RemovalEntry> HostRemovalEntries(const std::vector<std::string>& kibitzers,
                                                      const std::array<std::string, 4>& players,
                                                      Direction own) {
    std::vector<dialogs::RemovalEntry> entries;
    for (const std::string& kibitzer : kibitzers) {
        if (!kibitzer.empty()) {
            // A kibitzer's label and name are both the kibitzer's own name, with no seat.
            entries.push_back({kibitzer, engine::kNoSeat, kibitzer});
        }
    }
    for (const Direction direction : {North, East, South, West}) {
        // The host's own seat is skipped even if its name is filled in.
        if (direction != own && !players[direction].empty()) {
            entries.push_back(SeatEntry(direction, players[direction]));
        }
    }
    return entries;
}

std::vector<dialogs::RemovalEntry> DirectorRemovalEntries(
    const std::array<std::string, 4>& players) {
    std::vector<dialogs::RemovalEntry> entries;
    for (const Direction direction : {North, East, South, West}) {
        if (!players[direction].empty()) {
            entries.push_back(SeatEntry(direction, players[direction]));
        }
    }
    return entries;
}

}  // namespace table
