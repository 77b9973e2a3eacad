#pragma once

#include <string>

#include "tabula1/engine/rules/direction.h"

// The texts the table paints about itself: its title, the round counter and the minutes left.
namespace table {

// The table part of a title: a name "round-table" reads "<table> in Round: <round>"; for the
// director with a section name the section takes the table's place.
std::string TablePart(const std::string& table_name, bool director,
                      const std::string& section_name);

struct TitleFacts {
    std::string table_name;
    bool director = false;
    std::string section_name;
    // The table kind of the options: 3 a teams table.
    int kind = 0;
    bool rated = false;
    std::string other_table;
    int boards = 0;
};

// The title line painted at the top of the table.
std::string Title(const TitleFacts& facts);
// The title of a teams match as ShowTeamInfo paints it.
std::string TeamTitle(const TitleFacts& facts);

// The round counter of a tournament table of round `own_round`; empty when no case fits.
std::string RoundCounter(int own_round, int current_round, int rounds, int seconds);

// Minutes left of a round of `round_kind` (2 to 4) after `seconds`; false for another kind.
bool MinutesLeft(int round_kind, bool money_room, int seconds, int& minutes);

// The direction shown at the bottom for a watcher of kibitz mode `mode`.
Direction WatchedBottom(int mode);

}  // namespace table
