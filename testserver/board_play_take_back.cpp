/*
 * Works out how many recorded actions an undo removes, then rebuilds the Game from the deal with
 * the actions left; CheckTakeBack runs the same count without changing anything. A claim is priced
 * by replaying the actions on a separate copy and letting the robots play it out. A claim is
 * settled by fixing the tricks on Playing and setting claimed_ns, which Finished reads.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tabula1/engine/rules/direction.h"
#include "testserver/board_play.h"
#include "testserver/board_play_game.h"

// What an undo takes back, and the tricks a claim is measured by and settles.

namespace testserver {

// Counted from actions_, so the hearts passing adds nothing to it.
int32_t BoardPlay::CardsPlayed() const {
    return static_cast<int32_t>(
        std::count_if(actions_.begin(), actions_.end(),
                      [](const Action& a) { return a.kind == Action::Kind::kCard; }));
}

std::string BoardPlay::CountTakenBack(int32_t seat, bool call, int32_t trick_number,
                                      int32_t& count) const {
    if (Finished()) {
        return "the board is over";
    }
    if (call) {
        if (edition_ == engine::Edition::Game::kHearts || CardsPlayed() > 0) {
            return "no call can be taken back now";
        }
        // The client takes back the calls from the seat's own to the seat due next.
        const int32_t next = RotateDirection(dealer(), CallCount());
        count = SeatsBetween(seat, next) == 0 ? 4 : SeatsBetween(seat, next);
        // Fewer calls than the count means the seat has not called yet.
        if (count > CallCount()) {
            return std::string(DirectionName(seat)) + " has no call to take back";
        }
        return {};
    }
    const Playing& playing = game_->playing;
    if (CardsPlayed() == 0) {
        return "no card has been played";
    }
    if (trick_number != playing.GetTrickNumber()) {
        return "trick " + std::to_string(trick_number) + " is not the trick under way, " +
               std::to_string(playing.GetTrickNumber());
    }
    if (playing.IsTrickEmpty()) {
        // The seat's card completed the trick before: back to it and the cards after it.
        const Trick* previous = playing.GetTrick(playing.GetTrickNumber() - 1);
        // The last card of the trick before came from the seat before its leader. Example: North
        // led, so West played last; for East the count is 1+2=3 cards, those of East, South and
        // West.
        count = 1 + SeatsBetween(seat, RotateDirection(previous->GetLeader(), 3));
        return {};
    }
    // In the trick under way, the count is the cards from the seat up to the seat due. A count of
    // 0 means the seat itself is due, and a count above the cards in the trick means the seat has
    // not played in it.
    count = SeatsBetween(seat, playing.GetNextPlayer());
    if (count == 0 || count > playing.GetTrick(playing.GetTrickNumber())->GetCardCount()) {
        return std::string(DirectionName(seat)) + " has no card in the trick";
    }
    return {};
}

std::string BoardPlay::CheckTakeBack(int32_t seat, bool call, int32_t trick_number) const {
    int32_t count = 0;
    return CountTakenBack(seat, call, trick_number, count);
}

std::string BoardPlay::TakeBack(int32_t seat, bool call, int32_t trick_number) {
    int32_t count = 0;
    if (std::string problem = CountTakenBack(seat, call, trick_number, count); !problem.empty()) {
        return problem;
    }
    // The last count actions are dropped, and the board is rebuilt from the ones before them.
    std::vector<Action> kept(actions_.begin(), actions_.end() - count);
    Rebuild(kept);
    return {};
}

int32_t BoardPlay::SideTricks(int32_t seat) const {
    return IsNorthSouth(seat) ? game_->playing.GetTricksNS() : game_->playing.GetTricksEW();
}

int32_t BoardPlay::PlayedOnByRobots(int32_t seat) const {
    // A separate BoardPlay, so the real board is not touched; the copy keeps dummy_plays_ but not
    // taken_over_.
    BoardPlay copy(dealt_, dummy_plays_, edition_);
    copy.Rebuild(actions_);
    // Stops when the copy finishes or when a robot card is refused.
    while (!copy.Finished() && !copy.InAuction() && !copy.Passing()) {
        if (!copy.Play(copy.SeatDue(), copy.RobotCard()).empty()) {
            break;
        }
    }
    return copy.SideTricks(seat);
}

void BoardPlay::SettleByClaim(int32_t seat, int32_t total) {
    // Always stored as North-South tricks. Example: East-West claim 4, so 9 is stored.
    game_->claimed_ns = IsNorthSouth(seat) ? total : Playing::kTricks - total;
    if (IsNorthSouth(seat)) {
        game_->playing.SetNSTricksByClaim(total);
    } else {
        game_->playing.SetEWTricksByClaim(total);
    }
}

}  // namespace testserver
