/*
 * Builds table and seat records for room tests. Seat and EmptySeat make single seats, Table fills
 * four seats through Seat, and Room reworks twenty such tables with values that cycle with the
 * table's index, so each call gives the same room.
 */
#include "controls/testing/room_fixtures.h"

#include <algorithm>

namespace room_fixtures {

namespace {

template <std::size_t N>
void SetField(char (&field)[N], const std::string& text) {
    // Zeroing the whole field first leaves no old bytes after the text; at most N-1 characters are
    // copied, so the field always ends in a zero and a longer text is cut.
    std::fill(field, field + N, '\0');
    std::copy_n(text.begin(), std::min(text.size(), N - 1), field);
}

}  // namespace

tagPlayer Seat(const std::string& name, int gender, const std::string& country) {
    tagPlayer seat{};
    SetField(seat.zsName, name);
    seat.nGender = gender;
    SetField(seat.szCountry, country);
    return seat;
}

tagPlayer EmptySeat() {
    tagPlayer seat{};
    seat.bIsEmptySeat = 1;
    return seat;
}

tagTABLEINFO Table(int table, int round) {
    tagTABLEINFO item{};
    item.nTableID = table;
    item.nRoundID = round;
    item.nBoardID = 1;
    const char* letters = "NESW";
    for (int seat = 0; seat < 4; ++seat) {
        item.Players[seat] = Seat(std::string(1, letters[seat]) + std::to_string(table));
    }
    item.nNoPlayers = 4;
    return item;
}

std::vector<tagTABLEINFO> Room() {
    const char* names[] = {"alice",  "bernard", "chen",   "dorota", "emile",   "fatima",
                           "gustav", "hanna",   "ivo",    "jasmin", "kofi",    "lucia",
                           "marek",  "nadia",   "oskar",  "priya",  "quentin", "rosa",
                           "sven",   "tamar",   "ulrich", "vera",   "wendell", "xenia"};
    const char* countries[] = {"Norway", "Poland", "Chile", "Kenya"};
    std::vector<tagTABLEINFO> room;
    for (int n = 0; n < 20; ++n) {
        tagTABLEINFO item = Table(n + 1);
        // Overwrites Table's board 1, cycling 0 to 4.
        item.nBoardID = n % 5;
        item.nGameState = n % 3;
        // Example: n = 3 gives 21 % 13 = 8 kibitzers.
        item.nNoKibitzers = (n * 7) % 13;
        item.bIsRated = n % 3 == 0;
        item.bRubber = n % 7 == 2;
        item.bTeams = n % 9 == 4;
        item.bIsTDCalled = n == 6;
        int players = 0;
        for (int seat = 0; seat < 4; ++seat) {
            // Steps 4 names a table and 5 a seat, wrapping at 24: table n = 0 picks 0, 5, 10 and
            // 15, that is alice, fatima, kofi and priya.
            const int pick = (n * 4 + seat * 5) % 24;
            // The four seats of a table cover four consecutive values of n + seat, so at most one
            // of them is empty; tables 0, 1, 6 and 7 have none.
            if ((n + seat) % 6 == 5) {
                item.Players[seat] = EmptySeat();
                continue;
            }
            tagPlayer& player = item.Players[seat] =
                Seat(names[pick], pick % 7 == 3 ? 3 : pick % 2, countries[(n + seat) % 4]);
            player.bIsTeacher = pick == 2;
            player.bIsHelper = pick == 9;
            player.bIsQLWorker = pick == 13;
            player.bIsFriend = pick == 5 || pick == 16;
            player.bIsUndesirable = pick == 21;
            player.bIsTopPlayer = pick % 8 == 7;
            player.bIsNewComer = pick == 11;
            ++players;
        }
        // Counts only the seated players, replacing Table's 4.
        item.nNoPlayers = players;
        // Only n = 4 and n = 13 are team tables.
        if (item.bTeams) {
            SetField(item.zsTeamName, "Kestrels");
            SetField(item.zsTableNote, "A");
        } else if (n == 11) {
            SetField(item.zsTableNote, "slow play");
        }
        room.push_back(item);
    }
    return room;
}

}  // namespace room_fixtures
