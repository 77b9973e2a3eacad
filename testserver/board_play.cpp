/*
 * Holds one board as a Game built from the dealt cards and then the recorded actions replayed on
 * it, and answers every question about phase, seat due and roles from that Game. The constructor
 * fixes the hearts pass direction and then rebuilds with no actions, so game_ exists before any
 * query. Rebuild replays each action through Record, so actions_ ends up holding only the actions
 * that applied again. The phase queries build on each other in order: first the auction, then the
 * hearts passing, then the play, and most later queries test the earlier phases first.
 */
#include "testserver/board_play.h"

#include <algorithm>

#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/board_play_game.h"
#include "testserver/robot_rules.h"

// The deal as dealt, and what it tells of the auction, the passing and the play so far.

namespace testserver {

BoardPlay::BoardPlay(const BoardInfoSt& deal, bool dummy_plays, engine::Edition::Game edition)
    : dealt_(deal), dummy_plays_(dummy_plays), edition_(edition) {
    if (edition == engine::Edition::Game::kHearts) {
        // Board 1 gives 0 (left), board 2 gives 1 (right), board 3 gives 2 (across), board 4 gives
        // 3 (kNoPass), and board 5 starts the cycle again at left.
        pass_direction_ = (deal.board_number - 1) % 4;
    }
    Rebuild({});
}

BoardPlay::~BoardPlay() = default;

void BoardPlay::Rebuild(const std::vector<Action>& actions) {
    // A fresh Game drops every earlier call, trick, passed card and claim, and it starts from
    // dealt_ rather than from the exchanged hearts hands, so a pass only counts again if its
    // action is replayed.
    game_ = std::make_unique<Game>(dealt_);
    game_->auction.SetSpadesMode(edition_ == engine::Edition::Game::kSpades);
    game_->auction.SetHeartsMode(edition_ == engine::Edition::Game::kHearts);
    // Every Hand is made from the cards as dealt, and all of them write to the shared hand_log.
    for (size_t seat = 0; seat < game_->hands.size(); ++seat) {
        game_->hands[seat] =
            std::make_unique<Hand>(game_->hand_log, dealt_.hands[seat], Hand::kDefaultSuitOrder);
    }
    // With no passing, hearts play starts at once, led by the holder of the two of clubs with no
    // trump; otherwise TakePassedCards starts the play once every seat has passed.
    if (edition_ == engine::Edition::Game::kHearts && pass_direction_ == kNoPass) {
        game_->playing.Init(dealer(), engine::kNoSuit);
    }
    // Cleared before the replay because Record appends each action that applies again, and an
    // action that now returns a reason is not kept.
    actions_.clear();
    for (const Action& action : actions) {
        Record(action);
    }
}

const BoardInfoSt& BoardPlay::board() const {
    return game_->board;
}

Direction BoardPlay::dealer() const {
    if (edition_ == engine::Edition::Game::kHearts) {
        for (Direction seat : {North, East, South, West}) {
            // Reads game_->board, which after the passing holds the exchanged hands, so the leader
            // is the seat holding the two of clubs once the pass is done.
            if (Holds(game_->board.hands[seat], Card::kTwoOfClubs)) {
                return seat;
            }
        }
    }
    // Board 1 is dealt by North, each next board by the next seat.
    return RotateDirection(dealt_.board_number, -1);
}

bool BoardPlay::InAuction() const {
    return !game_->auction.IsComplete();
}

bool BoardPlay::Passing() const {
    // A seat counts as not yet passed while the first slot of its entry is 0, which is the same
    // test HasPassed uses; the entries start all zero.
    return edition_ == engine::Edition::Game::kHearts && pass_direction_ != kNoPass &&
           !std::all_of(game_->passed.begin(), game_->passed.end(),
                        [](const std::array<int32_t, 3>& cards) { return cards[0] != 0; });
}

bool BoardPlay::Finished() const {
    if (InAuction() || Passing()) {
        return false;
    }
    // In bridge, a completed auction with no declarer (a passed-out board) ends the board without
    // any play; otherwise it ends on an accepted claim or when the play is finished.
    return (edition_ == engine::Edition::Game::kBridge && game_->declarer < 0) ||
           game_->claimed_ns.has_value() || game_->playing.IsFinished();
}

bool BoardPlay::UnderWay() const {
    // In hearts there are no calls, so the board is under way only once the play has left the
    // before-first-card state.
    return CallCount() > 0 || (!InAuction() && !Passing() && !BeforeFirstCard());
}

bool BoardPlay::BeforeFirstCard() const {
    return game_->playing.IsBeforeFirstCard();
}

int32_t BoardPlay::SeatDue() const {
    if (Finished() || Passing()) {
        return -1;
    }
    return InAuction() ? game_->auction.GetNextBidder(dealer()) : game_->playing.GetNextPlayer();
}

int32_t BoardPlay::Dummy() const {
    // The dummy is the declarer's partner, two seats round the table; this also holds in spades,
    // where the declarer is set.
    return game_->declarer < 0 || edition_ == engine::Edition::Game::kHearts
               ? -1
               : RotateDirection(game_->declarer, 2);
}

int32_t BoardPlay::Declarer() const {
    return game_->declarer;
}

int32_t BoardPlay::ActingSeat(int32_t seat) const {
    if (edition_ != engine::Edition::Game::kBridge || InAuction() || game_->declarer < 0) {
        return seat;
    }
    // The silent seat is the one whose cards its partner plays. Example: South declares and North
    // is dummy, so North's cards go to South; where the dummy plays, South's cards go to North.
    const int32_t silent = DummyPlays() ? game_->declarer : Dummy();
    return seat == silent ? RotateDirection(seat, 2) : seat;
}

bool BoardPlay::AsksNextBoard(int32_t seat) const {
    // Before there is a declarer, North stands in as the dummy. Example: East declares, so West is
    // excluded, or East is excluded where the dummy plays.
    const int32_t dummy = game_->declarer < 0 ? North : RotateDirection(game_->declarer, 2);
    return seat != (DummyPlays() ? RotateDirection(dummy, 2) : dummy);
}

int32_t BoardPlay::CallCount() const {
    return game_->auction.GetCallCount();
}

bool BoardPlay::HasPassed(int32_t seat) const {
    // Any value that is not one of the four directions counts as not passed.
    return engine::IsDirection(seat) && game_->passed[static_cast<size_t>(seat)][0] != 0;
}

HeartsGameAdditionalInfoSt BoardPlay::PassedCards() const {
    HeartsGameAdditionalInfoSt record;
    record.value = pass_direction_;
    for (int32_t seat = North; seat <= West; ++seat) {
        record.passed[static_cast<size_t>(seat)] = {game_->passed[static_cast<size_t>(seat)], seat};
    }
    return record;
}

bool BoardPlay::Broken() const {
    return game_->broken;
}

int32_t BoardPlay::BetOf(int32_t seat) const {
    BidSeq bet;
    if (edition_ != engine::Edition::Game::kSpades ||
        !game_->auction.GetBid(SeatsBetween(dealer(), seat), bet)) {
        return -1;
    }
    return bet.GetLevel() == testserver::kDoubleNil ? testserver::kNil : bet.GetLevel();
}

}  // namespace testserver
