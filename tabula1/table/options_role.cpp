#include "tabula1/table/options_role.h"

namespace options_role {

namespace {

constexpr int kSeated = 0;
// The player mode of a tournament kibitzer who may open the options.
constexpr int kWatchingPlayerMode = 2;

}  // namespace

OptionsRole OptionsRoleOf(const RoleFacts& facts) {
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
    if (!facts.tournament && !facts.money && (facts.seated_north || !facts.north_taken)) {
        return OptionsRole::kHost;
    }
    if (facts.robot_at_north) {
        return OptionsRole::kHost;
    }
    return OptionsRole::kPlayer;
}

}  // namespace options_role
