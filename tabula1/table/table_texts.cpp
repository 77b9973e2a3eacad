/*
 * Builds the table's texts from plain facts: titles from the table name and TitleFacts, the
 * tournament round counter, the minutes left in a round and the direction a kibitzer sees at the
 * bottom. Title and TeamTitle share TablePart and OtherTablePart, so both split a table name into
 * table and round the same way.
 */
#include "tabula1/table/table_texts.h"

#include <sstream>

namespace table {

namespace {

constexpr int kTeamsTable = 3;

std::string OtherTablePart(const TitleFacts& facts) {
    std::ostringstream out;
    if (facts.other_table.empty()) {
        out << ", No Other Table yet";
    } else {
        out << ", Other Table - " << facts.other_table;
    }
    out << ", Number of boards in match: " << facts.boards;
    return out.str();
}

}  // namespace

std::string TablePart(const std::string& table_name, bool director,
                      const std::string& section_name) {
    // Splits at the first dash: "3-12" gives "12 in Round: 3", and for the director with section
    // "East" it gives "East in Round: 3". A name with no dash is used whole.
    const size_t dash = table_name.find('-');
    if (director && !section_name.empty()) {
        if (dash == std::string::npos) {
            return section_name;
        }
        return section_name + " in Round: " + table_name.substr(0, dash);
    }
    if (dash == std::string::npos) {
        return table_name;
    }
    return table_name.substr(dash + 1) + " in Round: " + table_name.substr(0, dash);
}

std::string Title(const TitleFacts& facts) {
    std::ostringstream out;
    // A teams table always reads unrated, whatever facts.rated holds, and adds the other table and
    // the board count.
    if (facts.kind == kTeamsTable) {
        out << "Team ";
    }
    out << "Table: " << TablePart(facts.table_name, facts.director, facts.section_name);
    if (facts.kind == kTeamsTable) {
        out << " (unrated)" << OtherTablePart(facts);
    } else {
        out << (facts.rated ? " (rated)" : " (unrated)");
    }
    return out.str();
}

std::string TeamTitle(const TitleFacts& facts) {
    // Unlike Title, this ignores the director's section and writes "Unrated" with a capital.
    return "Team Table: " + TablePart(facts.table_name, false, "") + " (Unrated)" +
           OtherTablePart(facts);
}

std::string RoundCounter(int own_round, int current_round, int rounds, int seconds) {
    // One minute is no "minutes".
    const std::string minutes = seconds > 119  ? std::to_string(seconds / 60) + " minutes ago"
                                : seconds > 59 ? "1 minute ago"
                                               : std::string();
    // Cases are checked in order: no current round yet, the table on the current round within the
    // round count, then a table behind the current round. A table ahead of the current round, or
    // past the round count, gets "".
    if (current_round == 0) {
        return "Tournament has not yet started.";
    }
    // Under 60 seconds minutes is empty, so the text ends in "started "; 150 seconds gives "2
    // minutes ago".
    if (current_round == own_round && rounds >= current_round) {
        return "Round " + std::to_string(current_round) + " of " + std::to_string(rounds) +
               " started " + minutes;
    }
    if (own_round < current_round) {
        return "You are playing in round " + std::to_string(own_round) +
               " and running late, round " + std::to_string(current_round) + " started " + minutes;
    }
    return "";
}

bool MinutesLeft(int round_kind, bool money_room, int seconds, int& minutes) {
    int length = 0;
    switch (round_kind) {
        case 2:
            length = money_room ? 13 : 14;
            break;
        case 3:
            length = money_room ? 19 : 21;
            break;
        case 4:
            length = money_room ? 24 : 25;
            break;
        default:
            return false;
    }
    // Kind 3 in a money room after 300 seconds gives 19 - 5 = 14. Only whole elapsed minutes
    // count, so 359 seconds also gives 14.
    minutes = length - seconds / 60;
    return true;
}

Direction WatchedBottom(int mode) {
    // Mode 3 and every unlisted mode keep South at the bottom.
    switch (mode) {
        case 1:
            return North;
        case 2:
            return East;
        case 4:
            return West;
        default:
            return South;
    }
}

}  // namespace table
