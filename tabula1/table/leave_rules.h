#pragma once

#include <string>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/edition.h"

// The texts and rules of players and kibitzers coming and going. Directions are 0 North to 3
// West; a kibitz mode is 0 seated, 1 to 4 watching North to West, 5 all, 6 neither yet.
namespace table {

inline constexpr int kDeclarerGoneTimer = 80;

// The box of a refused join by its reason: 1 the player asked refused, 3 the table closed.
std::string JoinRejectedText(const std::string& refusing_player, int reason);

// What the table says when a player other than the user leaves.
struct LeaveFacts {
    bool money = false;
    bool tournament = false;
    bool robot = false;
    // The player's user name and, at money tables, the seat's name ("You", "LHO", ...).
    std::string name;
    std::string seat_name;
    // 0 left, 1 disconnected, 2 ejected, 4 to 6 the end of a money session.
    int reason = 0;
};
std::string LeaveNotice(const LeaveFacts& facts);

// "Kibitzer <name> entered table", or as director or teacher.
std::string KibitzerEnteredNotice(const std::string& name, bool director, bool teacher);
// A kibitzer who has gone; `director_name` is the director who last entered.
std::string KibitzerLeftNotice(const std::string& name, const std::string& director_name,
                               bool teacher, bool money, bool ejected);

// Whether a kibitzer in `mode` is offered the seat at `left` that a player left, with the
// dummy of the deal (engine::kNoSeat for none).
bool OffersSeat(int mode, Direction left, Direction dummy);

// Whether the user loses the table chat when the player at `left` goes: `left` sits beside the
// user's reference seat (the own direction when seated or not yet watching, the watched one
// otherwise; none when watching all) and its partner's seat is empty or a robot's.
bool BlocksChat(int mode, Direction own_direction, Direction left,
                bool partner_seat_empty_or_robot);

// The milliseconds of timer 80 after the declarer left a bridge table; 0 for none.
int DeclarerGoneDelay(const engine::Edition& edition);

// The exit page of a money session ended with `reason` 4, 5 or 6; "" for another reason.
std::string ExitPagePath(engine::Edition::Game game, int reason);

}  // namespace table
