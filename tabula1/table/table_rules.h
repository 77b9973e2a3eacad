#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/edition.h"

class Playing;

// Small rules about seats and names that the table's reactions share. Directions are 0 North
// to 3 West.
namespace table {

// A name of at least 6 characters that begins with "R" or "r" and goes on with "obot".
bool IsRobotName(const std::string& name);
// The name a seat's player gives the bidding history's column: at a money table only a robot
// names it, as "Robot"; none there for a human.
std::optional<std::string> HistoryColumnName(bool money, bool robot, const std::string& name);
// The direction a kibitzer of mode 1 to 4 watches; engine::kNoSeat for any other mode.
Direction WatchDirection(int mode);

// What the board panel takes for a board: its own dealer place (the dealer's screen position
// bottom, left, top, right gives 2, 3, 0, 1) and the vulnerability (0 none, 1 North-South, 2
// East-West, 3 both) with 1 and 2 exchanged when North sits at the left or the right; outside
// bridge the vulnerability is 0.
struct BoardPanel {
    int16_t dealer;
    int16_t vulnerability;
};
BoardPanel BoardPanelOf(int dealer_position, int north_position, int vulnerability,
                        engine::Edition::Game game);

// The suit order of the dummy's hand for the trump strain (1 clubs to 4 spades) and the dummy's
// screen position; "" (left as dealt) for no trump or no contract.
std::string DummySuitOrder(int strain, int position);

// A call as the explanation dialog shows it: "Pass", "X", "XX", or the level, a blank and "C",
// "D", "H", "S" or "NT".
std::string CallText(int bid, int level);

// A spades bet as the seat shows it: "?" before the bet, "N" for nil, "DN" for double nil (14 or
// more), else the number.
std::string BetText(int bet);

// The game clock: minutes and seconds, each with a leading 0 below 10 ("00:00", "100:00").
std::string ClockText(int seconds);

// What a legal card depends on beside the hand: the suit led (engine::kNoSuit when the card
// leads), the game, and whether spades (in spades) or hearts (in hearts) are broken and, in
// hearts, the first trick is under way.
struct TrickState {
    int lead_suit;
    engine::Edition::Game game;
    bool broken;
    bool first_trick;
};

// The card automatic play takes from a hand (control card numbers 0 to 51 by slot, -1 for an
// empty slot): with a suit led the first card of that suit; with none led in spades the first
// card that is not a spade. In hearts the first card the rules allow: the two of clubs leads
// the first trick, no heart or queen of spades in the first trick while the hand holds another
// card, no heart led before hearts are broken while the hand holds another suit. Otherwise, or
// when there is none, the first card held. The card's value 1 to 52; 0 for an empty hand.
int AutomaticCard(const std::array<int16_t, 13>& held, const TrickState& trick);

// The cards played in the deal so far, the current trick's included.
int CardsPlayed(const Playing& play);

}  // namespace table
