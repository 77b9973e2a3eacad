/*
 * Checks OptionsRoleOf, which picks the dialog the Options button opens from a RoleFacts record,
 * against a table of setups, each row naming itself for failure messages. The rows show that the
 * rules are ordered: a director in a tournament and a teacher win even while watching, and
 * kibitzing wins over being host with North empty. A tournament watcher gets the kibitzer dialog
 * only at player mode 2 of the modes tried.
 */
#include "tabula1/table/options_role.h"

#include <gtest/gtest.h>

namespace {

using table::OptionsRole;
using table::OptionsRoleOf;
using table::RoleFacts;

// Setups of a table and the dialog the Options button opens there.
TEST(OptionsRoleTest, TheFirstMatchingRuleDecides) {
    struct Case {
        const char* what;
        RoleFacts facts;
        OptionsRole role;
    };
    // Shorthands: seated at North, seated elsewhere with North taken, by a human or a robot.
    const RoleFacts at_north{.seated_north = true, .north_taken = true};
    const RoleFacts human_north{.north_taken = true};
    const RoleFacts robot_north{.north_taken = true, .robot_at_north = true};
    // Changes and returns a copy of a shorthand, so a row can add flags without altering the
    // shorthand for the rows after it.
    const auto with = [](RoleFacts facts, auto change) {
        change(facts);
        return facts;
    };
    // In these rows a robot at North makes anyone but a tournament director the host. A money room
    // with no robot gives the player dialog even with North empty. A director flag counts only in
    // a tournament room.
    const Case cases[] = {
        {"kibitzer", {.kibitz_mode = 3, .north_taken = true}, OptionsRole::kKibitzer},
        {"kibitzer of all hands, North empty", {.kibitz_mode = 5}, OptionsRole::kKibitzer},
        {"kibitzer in a money room", {.kibitz_mode = 1, .money = true}, OptionsRole::kKibitzer},
        {"tournament kibitzer, player mode 2",
         {.kibitz_mode = 3, .tournament = true, .player_mode = 2},
         OptionsRole::kKibitzer},
        {"tournament kibitzer, player mode 3",
         {.kibitz_mode = 3, .tournament = true, .player_mode = 3},
         OptionsRole::kNothing},
        {"tournament kibitzer, player mode 0",
         {.kibitz_mode = 5, .tournament = true},
         OptionsRole::kNothing},
        {"director watching",
         {.kibitz_mode = 5, .tournament = true, .director = true},
         OptionsRole::kDirector},
        {"director seated, robot at North",
         with(robot_north, [](RoleFacts& f) { f.tournament = f.director = true; }),
         OptionsRole::kDirector},
        {"teacher watching", {.kibitz_mode = 5, .teacher = true}, OptionsRole::kTeacherMenu},
        {"teacher seated at North", with(at_north, [](RoleFacts& f) { f.teacher = true; }),
         OptionsRole::kTeacherMenu},
        {"host at North", at_north, OptionsRole::kHost},
        {"nobody at North", {}, OptionsRole::kHost},
        {"player, human at North", human_north, OptionsRole::kPlayer},
        {"player, robot at North", robot_north, OptionsRole::kHost},
        {"tournament, robot at North", with(robot_north, [](RoleFacts& f) { f.tournament = true; }),
         OptionsRole::kHost},
        {"money room, robot at North", with(robot_north, [](RoleFacts& f) { f.money = true; }),
         OptionsRole::kHost},
        {"tournament, at North", with(at_north, [](RoleFacts& f) { f.tournament = true; }),
         OptionsRole::kPlayer},
        {"money room, at North", with(at_north, [](RoleFacts& f) { f.money = true; }),
         OptionsRole::kPlayer},
        {"money room, nobody at North", {.money = true}, OptionsRole::kPlayer},
        {"director flag outside a tournament room",
         with(human_north, [](RoleFacts& f) { f.director = true; }), OptionsRole::kPlayer},
    };
    // Each row is checked on its own, and a mismatch prints the row's name without stopping the
    // loop.
    for (const Case& c : cases) {
        EXPECT_EQ(OptionsRoleOf(c.facts), c.role) << c.what;
    }
}

}  // namespace
